#pragma once
// A line segment of a chart: its ends are mapped from the data ranges into the
// chart rectangle (y grows downward on the chart) and clipped to it. The chart's
// owner sets the static size and ranges before making lines.

class Line {
public:
    Line(double x1, double y1, double x2, double y2);

    // Maps both ends from the data ranges into chart pixels.
    void ToLocalPoint();
    // Inside the chart, edges included.
    bool CheckInside(double x, double y) const;
    // Clips the mapped segment to the chart; makes it invisible when nothing shows.
    void CheckBounds();

    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool starInside = false;
    bool endInside = false;
    bool visible = true;

    static double chartWidth;
    static double chartHeight;
    static double xRange1;
    static double xRange2;
    static double yRange1;
    static double yRange2;
    // Back to a 100 x 100 chart of the unit ranges (tests).
    static void resetStatics();
};
