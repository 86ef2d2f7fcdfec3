/*
 * Recolours a picture by a 4 x 5 matrix, on the GPU through the nested effect and on the CPU
 * through apply(). The adjustments each build a small matrix and hand it to concat(), so their
 * order matters and repeated calls add up. The effect reads the filter's matrix by reference at
 * each draw, so a change needs no new shader, but the filter must outlive its effect.
 */
#include "engine/filters/ColorMatrixFilter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/filters/FilterEffect.h"

namespace engine {

namespace {
constexpr double kLumaR = 0.299, kLumaG = 0.587, kLumaB = 0.114;
}

class ColorMatrixFilter::Effect : public FilterEffect {
public:
    explicit Effect(ColorMatrixFilter& f) : filter_(f) {}

protected:
    void createShaders() override {
        vertexShader = standardVertexShader();
        // The input is premultiplied, so the colour is divided by alpha before the matrix and
        // multiplied by the new alpha after it. Clear pixels count as black, which avoids a
        // division by zero.
        fragmentShader = R"(
uniform mat4 uMatrix;
uniform vec4 uOffset;
vec4 filterColor() {
    vec4 c = texture(uTexture, vUV);
    c.rgb = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
    c = clamp(uMatrix * c + uOffset, 0.0, 1.0);
    return vec4(c.rgb * c.a, c.a);
}
)";
    }
    bool beforeDraw(unsigned program, double, double) override {
        const Matrix20& m = filter_.matrix_;
        float mat[16];
        // Column-major: column j holds the weights of input channel j.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) mat[col * 4 + row] = static_cast<float>(m[row * 5 + col]);
        glUniformMatrix4fv(uniform(program, "uMatrix"), 1, GL_FALSE, mat);
        // Offsets are kept in 0..255 units while shader channels run 0..1: an offset of 51 becomes
        // 0.2.
        glUniform4f(uniform(program, "uOffset"), float(m[4] / 255.0), float(m[9] / 255.0), float(m[14] / 255.0),
                    float(m[19] / 255.0));
        return true;
    }

private:
    ColorMatrixFilter& filter_;
};

ColorMatrixFilter::ColorMatrixFilter() : matrix_(identity()) {}
ColorMatrixFilter::ColorMatrixFilter(const Matrix20& m) : matrix_(m) {}

ColorMatrixFilter::Matrix20 ColorMatrixFilter::identity() {
    return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}

void ColorMatrixFilter::concat(const Matrix20& o) {
    // Result = other x current, treating each as a 5 x 5 affine matrix.
    Matrix20 r{};
    // The implied fifth row is 0 0 0 0 1, so the other matrix's own offset enters only in column
    // 4. Brightness 0.1 and then invert gives a red offset of -1 * 25.5 + 255 = 229.5. The result
    // is built apart because matrix_ is read until the last cell.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            double v = 0;
            for (int k = 0; k < 4; ++k) v += o[row * 5 + k] * matrix_[k * 5 + col];
            if (col == 4) v += o[row * 5 + 4];
            r[row * 5 + col] = v;
        }
    }
    matrix_ = r;
}

void ColorMatrixFilter::invert() {
    concat({-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustSaturation(double sat) {
    // Each row sums to 1, so greys keep their value. At -1, s is 0 and all three rows become the
    // luma weights; at 1, red's own weight is 2 - 0.299 = 1.701.
    double s = sat + 1, inv = 1 - s;
    double r = inv * kLumaR, g = inv * kLumaG, b = inv * kLumaB;
    concat({r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustContrast(double value) {
    // The offset keeps 128 fixed: for 0.5, s is 1.5 and o is -64, so 128 stays 128 and 200 becomes
    // 236.
    double s = value + 1, o = 128 * (1 - s);
    concat({s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustBrightness(double value) {
    double o = value * 255;
    concat({1, 0, 0, 0, o, 0, 1, 0, 0, o, 0, 0, 1, 0, o, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustHue(double value) {
    // At 0 the cosine terms restore the identity. In each row the sine factors cancel out, as
    // 0.143 + 0.140 - 0.283 does, so greys stay unchanged at any angle.
    double a = value * M_PI, c = std::cos(a), s = std::sin(a);
    concat({kLumaR + c * (1 - kLumaR) + s * -kLumaR, kLumaG + c * -kLumaG + s * -kLumaG,
            kLumaB + c * -kLumaB + s * (1 - kLumaB), 0, 0,
            kLumaR + c * -kLumaR + s * 0.143, kLumaG + c * (1 - kLumaG) + s * 0.140, kLumaB + c * -kLumaB + s * -0.283,
            0, 0,
            kLumaR + c * -kLumaR + s * -(1 - kLumaR), kLumaG + c * -kLumaG + s * kLumaG,
            kLumaB + c * (1 - kLumaB) + s * kLumaB, 0, 0,
            0, 0, 0, 1, 0});
}

void ColorMatrixFilter::tint(uint32_t rgb, double amount) {
    // Blends the colour with its luma times the tint. With 0xFF0000 and amount 1, white becomes
    // pure red; amount 0 gives the identity.
    double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    double q = 1 - amount, ra = amount * r, ga = amount * g, ba = amount * b;
    concat({q + ra * kLumaR, ra * kLumaG, ra * kLumaB, 0, 0,
            ga * kLumaR, q + ga * kLumaG, ga * kLumaB, 0, 0,
            ba * kLumaR, ba * kLumaG, q + ba * kLumaB, 0, 0,
            0, 0, 0, 1, 0});
}

uint32_t ColorMatrixFilter::apply(uint32_t argb) const {
    double in[4] = {double((argb >> 16) & 0xFF), double((argb >> 8) & 0xFF), double(argb & 0xFF),
                    double((argb >> 24) & 0xFF)};
    uint32_t out[4];
    for (int row = 0; row < 4; ++row) {
        double v = matrix_[row * 5 + 4];
        for (int k = 0; k < 4; ++k) v += matrix_[row * 5 + k] * in[k];
        // Clamped before the conversion, so a negative sum cannot wrap and a large one cannot
        // spill into the neighbouring channel.
        out[row] = static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0)));
    }
    return (out[3] << 24) | (out[0] << 16) | (out[1] << 8) | out[2];
}

std::unique_ptr<FilterEffect> ColorMatrixFilter::createEffect() { return std::make_unique<Effect>(*this); }

} // namespace engine
