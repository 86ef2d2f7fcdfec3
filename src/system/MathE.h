#pragma once
// Angle helpers used by every heading, aiming and steering computation, and the
// error function of the shield formula. Angles are radians, 0 along +x and
// PI/2 along +y (screen y points down).

class MathE {
public:
    // Direction of the vector from (x1, y1) to (x2, y2), in (0, 2PI]: both x
    // values come first. A vector straight along +x gives exactly 2PI; equal
    // points give PI.
    static double CalcAngle(double x1, double x2, double y1, double y2);
    // Smallest of |d|, |d + 2PI|, |d - 2PI| with d = b - a.
    static double TwoAngles2(double a, double b);
    // The one of d, d + 2PI, d - 2PI (d = b - a) with the smallest magnitude.
    static double TwoAnglesSign(double a, double b);
    // Signed smallest difference a - b after bringing both angles into [0, 2PI].
    // A non-finite angle gives NaN.
    static double TwoAngles(double a, double b);
    // Error function (Abramowitz-Stegun 7.1.26); erf(0) is about 1e-9.
    static double erf(double x);
};
