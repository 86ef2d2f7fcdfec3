/*
 * Shifts the pixels of the pass texture by amounts read from two channels of a map texture. The
 * shader does the work per pixel, while beforeDraw() turns the filter's current settings into
 * uniforms and binds the map beside the input. The effect refers to its filter, which must outlive
 * it. Without a usable map the draw still happens, with both scales at zero.
 */
#include "engine/filters/DisplacementMapFilter.h"

#include <epoxy/gl.h>

#include "engine/filters/FilterEffect.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"

namespace engine {

namespace {
// Turns a channel bit into a mask for the shader's dot product: Blue (4) gives 0, 0, 1, 0. Red |
// Blue (5) is cut down to red by the loop below.
void channelVector(unsigned c, float out[4]) {
    out[0] = (c & DisplacementMapFilter::Red) ? 1.f : 0.f;
    out[1] = (c & DisplacementMapFilter::Green) ? 1.f : 0.f;
    out[2] = (c & DisplacementMapFilter::Blue) ? 1.f : 0.f;
    out[3] = (c & DisplacementMapFilter::Alpha) ? 1.f : 0.f;
    // More than one bit: the first one counts, as the runtime reads a single channel.
    bool seen = false;
    for (int i = 0; i < 4; ++i) {
        if (out[i] != 0 && seen) out[i] = 0;
        if (out[i] != 0) seen = true;
    }
}
} // namespace

class DisplacementMapFilter::Effect : public FilterEffect {
public:
    explicit Effect(DisplacementMapFilter& f) : filter_(f) {}

protected:
    void createShaders() override {
        vertexShader = standardVertexShader();
        // A channel byte of 128 means no shift, 0 means -0.5 and 255 about 0.496 of the scale, so
        // with a scale of 20 a byte of 255 reads the object 9.9 points further on. The inside
        // factor cancels the shift off the map unless it repeats, and within clears pixels read
        // from outside the pass. A clear map pixel counts as 0.5, which is almost no shift in the
        // colour channels.
        fragmentShader = R"(
uniform sampler2D uMap;
uniform vec2 uMapOrigin;  // the map's region on its GPU texture: its top-left corner,
uniform vec2 uMapU;       // the step along its width
uniform vec2 uMapV;       // and the step along its height (turned for a rotated region)
uniform vec4 uMapPlace;   // x, y, width, height of the map in pass points
uniform vec4 uCompX;
uniform vec4 uCompY;
uniform vec2 uScale;
uniform float uRepeat;
vec4 filterColor() {
    vec2 p = vUV * uTexSize;
    vec2 m = (p - uMapPlace.xy) / uMapPlace.zw;
    float inside = step(0.0, m.x) * step(m.x, 1.0) * step(0.0, m.y) * step(m.y, 1.0);
    inside = max(inside, uRepeat);
    m = mix(m, fract(m), uRepeat);
    vec2 mc = clamp(m, 0.0, 1.0);
    vec4 c = texture(uMap, uMapOrigin + mc.x * uMapU + mc.y * uMapV);
    // Maps are stored premultiplied: read the straight colour.
    c.rgb = c.a > 0.0 ? c.rgb / c.a : vec3(0.5);
    vec2 d = vec2((dot(c, uCompX) * 255.0 - 128.0) / 256.0, (dot(c, uCompY) * 255.0 - 128.0) / 256.0);
    vec2 uv = (p + d * uScale * inside) / uTexSize;
    float within = step(0.0, uv.x) * step(uv.x, 1.0) * step(0.0, uv.y) * step(uv.y, 1.0);
    return texture(uTexture, uv) * within;
}
)";
    }

    bool beforeDraw(unsigned program, double texWidth, double texHeight) override {
        const std::shared_ptr<Texture>& map = filter_.map_;
        bool usable = map && map->base() && !map->base()->disposed() && map->width() > 0 && map->height() > 0;
        float cx[4], cy[4];
        channelVector(filter_.componentX_, cx);
        channelVector(filter_.componentY_, cy);
        glUniform4fv(uniform(program, "uCompX"), 1, cx);
        glUniform4fv(uniform(program, "uCompY"), 1, cy);
        // Without a map nothing moves.
        glUniform2f(uniform(program, "uScale"), usable ? float(filter_.scaleX_) : 0.f,
                    usable ? float(filter_.scaleY_) : 0.f);
        glUniform1f(uniform(program, "uRepeat"), filter_.mapRepeat_ ? 1.f : 0.f);
        float u0 = 0, v0 = 0, ux = 1, uy = 0, vx = 0, vy = 1;
        double mw = 1, mh = 1;
        if (usable) {
            // Three corners describe the region even when it lies turned on its base texture.
            // Corners at u 0.25 and 0.5 with equal v give an origin of 0.25 and a width step of
            // (0.25, 0).
            map->localToUV(0, 0, u0, v0);
            map->localToUV(1, 0, ux, uy);
            map->localToUV(0, 1, vx, vy);
            ux -= u0;
            uy -= v0;
            vx -= u0;
            vy -= v0;
            mw = map->width() * filter_.mapScaleX_;
            mh = map->height() * filter_.mapScaleY_;
        }
        // The shader divides by this size, so a map scale of 0 must not reach it as zero. A
        // negative size passes through and mirrors the map.
        if (mw == 0) mw = 1e-6;
        if (mh == 0) mh = 1e-6;
        glUniform2f(uniform(program, "uMapOrigin"), u0, v0);
        glUniform2f(uniform(program, "uMapU"), ux, uy);
        glUniform2f(uniform(program, "uMapV"), vx, vy);
        // The map lies in the object's whole area; a pass cut to the target begins further in.
        glUniform4f(uniform(program, "uMapPlace"), float(filter_.mapX_ - filter_.passOffsetX()),
                    float(filter_.mapY_ - filter_.passOffsetY()), float(mw), float(mh));
        // Unit 0 already holds the input picture. Unit 1 is left active on return, and render()
        // switches back to unit 0.
        glActiveTexture(GL_TEXTURE1);
        // The flag is held back for a sub-texture, whose neighbours on the base texture are not
        // part of the map; fract() in the shader repeats the map either way.
        if (usable) map->base()->bind(TextureSmoothing::Bilinear, filter_.mapRepeat_ && !map->isSubTexture());
        glUniform1i(uniform(program, "uMap"), 1);
        return true;
    }

private:
    DisplacementMapFilter& filter_;
};

DisplacementMapFilter::DisplacementMapFilter(std::shared_ptr<Texture> map, unsigned componentX, unsigned componentY,
                                             double scaleX, double scaleY)
    : map_(std::move(map)), componentX_(componentX), componentY_(componentY), scaleX_(scaleX), scaleY_(scaleY) {}

std::unique_ptr<FilterEffect> DisplacementMapFilter::createEffect() { return std::make_unique<Effect>(*this); }

} // namespace engine
