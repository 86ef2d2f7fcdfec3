/*
 * Draws a texture over a transformed rectangle with a filter's shader. The first render() builds
 * the program from createShaders() or takes it from the painter's cache; later ones set the common
 * uniforms, let beforeDraw() add its own and draw six vertices. The effect owns its vertex objects
 * but only watches the cache, whose expiry tells it that its GL names are no longer valid.
 * Building, rendering and releasing call GL, so the context must be current.
 */
#include "engine/filters/FilterEffect.h"

#include <epoxy/gl.h>

#include <map>
#include <memory>

#include "engine/Log.h"
#include "engine/rendering/GlProgram.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"

namespace engine {

namespace {
constexpr const char* kStandardVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
uniform vec4 uProjection;
out vec2 vUV;
void main() {
    vUV = aUV;
    gl_Position = vec4(aPos * uProjection.xy + uProjection.zw, 0.0, 1.0);
}
)";

// Put before each effect's source, which therefore holds only its own uniforms and filterColor(),
// with no version line or main().
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
in vec2 vUV;
uniform sampler2D uTexture;
uniform vec2 uTexSize;
uniform float uAlpha;
out vec4 fragColor;
)";

// The alpha scales all four components, so filterColor() must return a premultiplied colour.
constexpr const char* kFragmentMain = R"(
void main() {
    fragColor = filterColor() * uAlpha;
}
)";

// The linked programs of every filter effect of one painter, by source: an
// effect made anew (a filter per baked picture) takes the program already
// built, and the driver's compiled code for it, instead of building its own.
// They go with the painter and its context.
struct ProgramCache {
    std::map<std::string, GLuint> programs;
    ~ProgramCache() {
        for (const auto& [source, program] : programs)
            if (program) glDeleteProgram(program);
    }
};
// Its address, not its value, names the cache's slot among the painter's attachments.
const char kProgramCacheKey = 0;

std::shared_ptr<ProgramCache> programCacheOf(Painter& painter) {
    std::shared_ptr<void>& slot = painter.attachment(&kProgramCacheKey);
    // The void pointer still destroys a ProgramCache properly, because make_shared recorded the
    // real type.
    if (!slot) slot = std::make_shared<ProgramCache>();
    return std::static_pointer_cast<ProgramCache>(slot);
}
} // namespace

FilterEffect::FilterEffect() = default;
FilterEffect::~FilterEffect() { releaseProgram(); }

const char* FilterEffect::standardVertexShader() { return kStandardVertex; }

void FilterEffect::createShaders() {
    vertexShader = kStandardVertex;
    fragmentShader = "vec4 filterColor() { return texture(uTexture, vUV); }\n";
}

int FilterEffect::uniform(unsigned program, const char* name) {
    // A name the linked program does not use yields -1, which the glUniform calls ignore, so a
    // filter may set a uniform that was optimised away.
    return glGetUniformLocation(program, name);
}

void FilterEffect::releaseProgram() {
    // The program belongs to the painter's cache; only the vertex objects are the effect's.
    if (!programCache_.expired()) {
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
    }
    program_ = vao_ = vbo_ = 0;
    programCache_.reset();
    tried_ = false;
}

bool FilterEffect::buildProgram(Painter& painter) {
    // Set before the outcome is known, so a failed build leaves program_ at 0 and render() returns
    // early without building again each frame.
    tried_ = true;
    createShaders();
    if (vertexShader.empty()) vertexShader = kStandardVertex;
    const std::string fragment = std::string(kFragmentHead) + fragmentShader + kFragmentMain;
    std::shared_ptr<ProgramCache> cache = programCacheOf(painter);
    // The zero character marks where the vertex source ends, so two different pairs of sources
    // cannot join into the same key.
    const std::string key = vertexShader + '\0' + fragment;
    auto found = cache->programs.find(key);
    GLuint prog = 0;
    if (found != cache->programs.end()) {
        // May be 0, the stored mark of an earlier failure with the same sources.
        prog = found->second;
    } else {
        prog = GlProgram::build(vertexShader, fragment, "filter");
        cache->programs.emplace(key, prog);   // a failed build is not tried again
    }
    if (!prog) return false;
    program_ = prog;
    programCache_ = cache;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // Each vertex is four floats, 16 bytes: position at byte 0, texture coordinates at byte 8.
    // Locations 0 and 1 match the standard vertex shader, and a custom one must declare the same.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

void FilterEffect::render(Painter& painter, const Texture& input, const Rectangle& rect, const Matrix& m, double alpha,
                          BlendMode blend) {
    // A program of a painter that is gone (and its context with it) is built again.
    if (tried_ && program_ && programCache_.expired()) {
        // Only forgotten, not deleted: in a new context the same numbers could name other objects.
        program_ = vao_ = vbo_ = 0;
        tried_ = false;
    }
    if (!tried_) buildProgram(painter);
    if (!program_ || !input.base() || input.base()->disposed()) return;
    painter.flush();
    glUseProgram(program_);
    float proj[4];
    painter.projection(proj);
    glUniform4f(uniform(program_, "uProjection"), proj[0], proj[1], proj[2], proj[3]);
    glUniform1f(uniform(program_, "uAlpha"), static_cast<float>(alpha));
    // The size is the input's width and height, so a shader can turn vUV into the texture's own
    // units, as the displacement filter does.
    glUniform2f(uniform(program_, "uTexSize"), static_cast<float>(input.width()), static_cast<float>(input.height()));
    glActiveTexture(GL_TEXTURE0);
    input.base()->bind(TextureSmoothing::Bilinear, false);
    glUniform1i(uniform(program_, "uTexture"), 0);
    if (!beforeDraw(program_, input.width(), input.height())) {
        // A false result cancels the draw, but the texture unit is still put back, since
        // beforeDraw() may have left another one active.
        glActiveTexture(GL_TEXTURE0);
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    painter.setBlendFunction(blend);
    // Two triangles over the rectangle; v = 0 is the pass texture's top row.
    auto at = [&](double x, double y, float* out) {
        // Corners are transformed here, so the shader only has to project them: with a = 2, c = 0
        // and tx = 10, x = 5 lands at 20.
        out[0] = static_cast<float>(m.a * x + m.c * y + m.tx);
        out[1] = static_cast<float>(m.b * x + m.d * y + m.ty);
    };
    float v[6][4];
    const double xs[6] = {rect.x, rect.x + rect.width, rect.x, rect.x + rect.width, rect.x + rect.width, rect.x};
    const double ys[6] = {rect.y, rect.y, rect.y + rect.height, rect.y, rect.y + rect.height, rect.y + rect.height};
    const float us[6] = {0, 1, 0, 1, 1, 0}, vs[6] = {0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 6; ++i) {
        at(xs[i], ys[i], v[i]);
        v[i][2] = us[i];
        v[i][3] = vs[i];
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The six vertices are uploaded anew for each draw, so one effect can serve different
    // rectangles and matrices.
    glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
}

} // namespace engine
