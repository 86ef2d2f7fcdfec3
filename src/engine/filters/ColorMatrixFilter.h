#pragma once
// Changes colours through a 4 x 5 matrix, as the runtime defines it: each output
// channel (R, G, B, A) is a weighted sum of the input channels plus an offset in
// 0..255 units, on straight (not premultiplied) colours. The helpers concatenate
// their adjustment onto the current matrix.
#include <array>
#include <cstdint>

#include "engine/filters/FragmentFilter.h"

namespace engine {

class ColorMatrixFilter : public FragmentFilter {
public:
    using Matrix20 = std::array<double, 20>;

    ColorMatrixFilter();
    explicit ColorMatrixFilter(const Matrix20& matrix);

    const Matrix20& matrix() const { return matrix_; }
    void setMatrix(const Matrix20& m) { matrix_ = m; }
    static Matrix20 identity();

    void reset() { matrix_ = identity(); }
    // Applies other after the current matrix.
    void concat(const Matrix20& other);
    void invert();                                   // negative image
    void adjustSaturation(double saturation);        // -1 (grey) .. 0 (unchanged) .. 1
    void adjustContrast(double value);               // -1 .. 1
    void adjustBrightness(double value);             // -1 .. 1
    void adjustHue(double value);                    // -1 .. 1, a half turn either way
    void tint(uint32_t rgb, double amount = 1.0);    // 0 .. 1

    // The matrix applied to one straight ARGB colour on the CPU (the shader's twin).
    uint32_t apply(uint32_t argb) const;

protected:
    std::unique_ptr<FilterEffect> createEffect() override;

private:
    class Effect;
    Matrix20 matrix_;
};

} // namespace engine
