/*
 * Keeps a 2D transform as six doubles and combines, inverts and applies it. The changing methods
 * work in place, and translate, scale, rotate and concat add their step after the present
 * transform, while prepend puts it before. The order matters: scaling by 2 and then translating by
 * 10 takes x = 3 to 16, the other way round to 26.
 */
#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include <cmath>

#include "engine/geom/Point.h"
#include "engine/geom/Rectangle.h"

namespace engine {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    void identity() { *this = Matrix(); }
    Point transformPoint(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point transformPoint(const Point& p) const { return transformPoint(p.x, p.y); }

    // this = this followed by m (m applied after this).
    void concat(const Matrix& m) {
        Matrix r(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
                 tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
        *this = r;
    }
    // this = m followed by this.
    void prepend(const Matrix& m) {
        Matrix r = m;
        r.concat(*this);
        *this = r;
    }
    void translate(double dx, double dy) { tx += dx; ty += dy; }
    void scale(double sx, double sy) { a *= sx; b *= sy; c *= sx; d *= sy; tx *= sx; ty *= sy; }
    // The angle is in radians; a positive one turns the x axis towards the y axis.
    void rotate(double angle) {
        double cs = std::cos(angle), sn = std::sin(angle);
        concat(Matrix(cs, sn, -sn, cs, 0, 0));
    }
    double determinant() const { return a * d - b * c; }
    void invert() {
        double det = determinant();
        // A transform that flattens the plane has no inverse; this avoids dividing by zero and
        // sends every point to (-tx, -ty).
        if (det == 0) { *this = Matrix(0, 0, 0, 0, -tx, -ty); return; }
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is undone through the inverted linear part: for scale 2 and tx 10, ia is 0.5
        // and itx is -5, so 16 goes back to 3.
        double itx = -(ia * tx + ic * ty), ity = -(ib * tx + id * ty);
        *this = Matrix(ia, ib, ic, id, itx, ity);
    }
    Matrix inverted() const { Matrix m = *this; m.invert(); return m; }

    // Bounds of a rectangle after this transform.
    Rectangle transformRect(const Rectangle& r) const {
        Point p[4] = {transformPoint(r.x, r.y), transformPoint(r.right(), r.y),
                      transformPoint(r.x, r.bottom()), transformPoint(r.right(), r.bottom())};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        // After a turn any corner may be the outermost, so all four are compared.
        for (auto& q : p) {
            l = std::fmin(l, q.x); rr = std::fmax(rr, q.x);
            t = std::fmin(t, q.y); bb = std::fmax(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

} // namespace engine
