/*
 * Gathers lit meshes on the CPU and draws them in one call with a shader that lights each pixel
 * from a normal map. add() transforms the vertices and appends them, and flushes first when the
 * new mesh cannot share the pending draw. flushBatch() asks the lights source for the current
 * lights, uploads everything and empties the batch. What differs per mesh travels in the vertices;
 * textures, smoothing and blend mode are held once for the whole batch.
 */
#include "engine/lighting/LitBatch.h"

#include <epoxy/gl.h>

#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/rendering/GlProgram.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"

namespace engine {

namespace {
// The colour is multiplied by its alpha here, so the fragment stage works with premultiplied
// colours throughout. uProjection holds the scale in xy and the offset in zw.
constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec2 aNormalUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTurn;       // the object's 2 x 2 transform, columns (a, b), (c, d)
layout(location = 5) in vec4 aMaterial;   // ambient, diffuse, specular ratios, shininess
uniform vec4 uProjection;
out vec2 vUV;
out vec2 vNormalUV;
out vec4 vColor;
out vec4 vTurn;
out vec4 vMaterial;
void main() {
    vUV = aUV;
    vNormalUV = aNormalUV;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vTurn = aTurn;
    vMaterial = aMaterial;
    gl_Position = vec4(aPos * uProjection.xy + uProjection.zw, 0.0, 1.0);
}
)";

// Dividing by alpha undoes the normal map's premultiplication; where the map is empty, (0.5, 0.5,
// 1) decodes to (0, 0, 1), a surface facing the viewer. Highlights use the half vector between the
// light and a viewer at +z. The final min keeps the colour at or below its alpha, as premultiplied
// blending needs. The array sizes and the loop bound of 8 must change together with kMaxLights.
constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
in vec2 vUV;
in vec2 vNormalUV;
in vec4 vColor;
in vec4 vTurn;
in vec4 vMaterial;
uniform sampler2D uTexture;
uniform sampler2D uNormals;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDir[8];
uniform vec3 uLightColor[8];
out vec4 fragColor;
void main() {
    vec4 tex = texture(uTexture, vUV) * vColor;
    vec4 nm = texture(uNormals, vNormalUV);
    vec3 n = nm.a > 0.0 ? nm.rgb / nm.a : vec3(0.5, 0.5, 1.0);
    n = n * 2.0 - 1.0;
    n.y = -n.y;   // green points up the screen
    n.xy = mat2(vTurn.xy, vTurn.zw) * n.xy;
    n = length(n) > 0.0 ? normalize(n) : vec3(0.0, 0.0, 1.0);
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= uLightCount) break;
        vec3 l = uLightDir[i];
        diffuse += uLightColor[i] * max(dot(n, l), 0.0);
        vec3 h = normalize(l + vec3(0.0, 0.0, 1.0));
        specular += uLightColor[i] * pow(max(dot(n, h), 0.0), vMaterial.w);
    }
    vec3 rgb = tex.rgb * (vMaterial.x * uAmbient + vMaterial.y * diffuse) + vMaterial.z * specular * tex.a;
    fragColor = vec4(min(rgb, vec3(tex.a)), tex.a);
}
)";

// The constructor describes this layout to GL through offsetof, so a changed field needs its
// attribute pointer changed too. turn and material are repeated on each vertex of a mesh, which
// lets meshes with different transforms and styles share one draw.
struct LitVertex {
    float x, y, u, v, nu, nv;
    uint8_t r, g, b, a;
    float turn[4];
    float material[4];
};


// The first test is negated so that NaN gives 0 as well. 0.5 becomes 127.5 and rounds to 128.
uint8_t litToByte(double v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0));
}

// Only the address of this constant is used, as the key of the batch's slot in the painter.
const int kPainterKey = 0;
// While this is null a flush draws with no lights at all, so surfaces come out black but keep
// their alpha.
LitBatch::LightsSource g_lights = nullptr;
} // namespace

void LitBatch::setLightsSource(LightsSource source) { g_lights = source; }

// The GL objects and the geometry waiting to be drawn. The shared pointers keep both textures
// alive from add() until the flush.
struct LitBatch::Impl {
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
    GLint projLoc = -1, texLoc = -1, normLoc = -1, ambLoc = -1, countLoc = -1, dirLoc = -1, colLoc = -1;
    std::vector<LitVertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<GlTexture> texture, normals;
    TextureSmoothing smoothing = TextureSmoothing::Bilinear;
    BlendMode blend = BlendMode::Normal;
};

// Makes the batch on first use and leaves it to the painter's slot to own. The shared void pointer
// remembers the real type for deletion, and the cast back must name LitBatch itself, because that
// is the type that was stored.
LitBatch& LitBatch::forPainter(Painter& painter) {
    std::shared_ptr<void>& slot = painter.attachment(&kPainterKey);
    if (!slot) slot = std::make_shared<LitBatch>();
    return *static_cast<LitBatch*>(slot.get());
}

// Needs a current GL context, as does the destructor.
LitBatch::LitBatch() : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.program = GlProgram::build(kLitVertex, kLitFragment, "lit sprite");
    // When the build fails the program stays 0, and add() then ignores every mesh.
    if (d.program) {
        d.projLoc = glGetUniformLocation(d.program, "uProjection");
        d.texLoc = glGetUniformLocation(d.program, "uTexture");
        d.normLoc = glGetUniformLocation(d.program, "uNormals");
        d.ambLoc = glGetUniformLocation(d.program, "uAmbient");
        d.countLoc = glGetUniformLocation(d.program, "uLightCount");
        d.dirLoc = glGetUniformLocation(d.program, "uLightDir");
        d.colLoc = glGetUniformLocation(d.program, "uLightColor");
    }
    glGenVertexArrays(1, &d.vao);
    glBindVertexArray(d.vao);
    glGenBuffers(1, &d.vbo);
    glGenBuffers(1, &d.ibo);
    glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
    // The vertex array records this binding, so it must be made while the array is bound;
    // flushBatch() can then draw by binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
    const GLsizei stride = sizeof(LitVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LitVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LitVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LitVertex, nu)));
    glEnableVertexAttribArray(3);
    // GL_TRUE scales the bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(LitVertex, r)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LitVertex, turn)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LitVertex, material)));
    glBindVertexArray(0);
}

LitBatch::~LitBatch() {
    Impl& d = *impl_;
    if (d.program) glDeleteProgram(d.program);
    glDeleteBuffers(1, &d.vbo);
    glDeleteBuffers(1, &d.ibo);
    glDeleteVertexArrays(1, &d.vao);
}

// Appends a mesh to the pending draw. The blend mode, transform and alpha are read from the
// painter's state now, so later changes to that state do not touch meshes already added.
void LitBatch::add(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices, const Texture& tex,
                   const Texture& nrm, TextureSmoothing smoothing, const Material& style, Painter& painter) {
    Impl& d = *impl_;
    if (indices.empty() || !d.program) return;
    BlendMode blend = painter.state().blendMode == BlendMode::Auto ? BlendMode::Normal : painter.state().blendMode;
    // One draw can use only one texture pair, smoothing and blend mode, so a difference in any of
    // them sends the pending meshes out first. The size is tested before the new mesh goes in, so
    // a batch may pass 60000 vertices; the 32-bit indices allow for that.
    if (painter.foreignBatch() == this && !d.indices.empty() &&
        (tex.base() != d.texture || nrm.base() != d.normals || blend != d.blend ||
         smoothing != d.smoothing || d.vertices.size() > 60000))
        flushBatch(painter);
    painter.useForeignBatch(this);   // flushes the painter's own batch first
    // The first mesh after a flush sets the shared state that later ones are compared with.
    if (d.indices.empty()) {
        d.texture = tex.base();
        d.normals = nrm.base();
        d.blend = blend;
        d.smoothing = smoothing;
    }
    const Matrix& m = painter.state().modelview;
    // The turn of the normals: the transform's columns, made unit length.
    double la = std::hypot(m.a, m.b), lc = std::hypot(m.c, m.d);
    // Scale is divided out and the sign kept: a column (2, 0) becomes (1, 0), and a mirrored (-1,
    // 0) stays, so the normals are mirrored too. A column of length zero falls back to the
    // unturned axis instead of dividing by zero.
    float turn[4] = {la > 0 ? float(m.a / la) : 1.f, la > 0 ? float(m.b / la) : 0.f, lc > 0 ? float(m.c / lc) : 0.f,
                     lc > 0 ? float(m.d / lc) : 1.f};
    // GLSL leaves pow(0, y) undefined for y <= 0, so the shininess is kept above zero.
    float material[4] = {float(style.ambient), float(style.diffuse), float(style.specular),
                         float(style.shininess > 0 ? style.shininess : 1e-3)};
    double alpha = painter.state().alpha;
    // Mesh indices count from the mesh's own first vertex: with 4 vertices already waiting, index
    // 2 is stored as 6.
    uint32_t base = static_cast<uint32_t>(d.vertices.size());
    for (const MeshVertex& v : vertices) {
        LitVertex o;
        o.x = static_cast<float>(m.a * v.x + m.c * v.y + m.tx);
        o.y = static_cast<float>(m.b * v.x + m.d * v.y + m.ty);
        // The same local coordinates go through each texture's own mapping, so the image and its
        // normal map may sit at different places in their base textures.
        tex.localToUV(v.u, v.v, o.u, o.v);
        nrm.localToUV(v.u, v.v, o.nu, o.nv);
        o.r = (v.color >> 16) & 0xFF;
        o.g = (v.color >> 8) & 0xFF;
        o.b = v.color & 0xFF;
        o.a = litToByte(v.alpha * alpha);
        for (int i = 0; i < 4; ++i) { o.turn[i] = turn[i]; o.material[i] = material[i]; }
        d.vertices.push_back(o);
    }
    for (uint32_t i : indices) d.indices.push_back(base + i);
}

void LitBatch::flushBatch(Painter& painter) {
    Impl& d = *impl_;
    // With nothing to draw, leftover vertices are still dropped, so that the next mesh starts from
    // index 0.
    if (d.indices.empty() || !d.texture || !d.normals) {
        d.vertices.clear();
        d.indices.clear();
        return;
    }
    // The lights of the stage.
    float ambient[3] = {0, 0, 0};
    float dirs[kMaxLights * 3] = {0}, colors[kMaxLights * 3] = {0};
    int count = 0;
    // Ambient lights add up without a limit, while directional ones past kMaxLights are skipped.
    // Colour 0xFF8000 at brightness 0.5 gives about (0.5, 0.25, 0).
    for (const Light& l : g_lights ? g_lights() : std::vector<Light>()) {
        uint32_t c = l.color;
        double k = l.brightness;
        float rgb[3] = {float(((c >> 16) & 0xFF) / 255.0 * k), float(((c >> 8) & 0xFF) / 255.0 * k),
                        float((c & 0xFF) / 255.0 * k)};
        if (l.ambient) {
            for (int i = 0; i < 3; ++i) ambient[i] += rgb[i];
        } else if (count < kMaxLights) {
            dirs[count * 3] = float(l.towardsX);
            dirs[count * 3 + 1] = float(l.towardsY);
            dirs[count * 3 + 2] = float(l.towardsZ);
            for (int i = 0; i < 3; ++i) colors[count * 3 + i] = rgb[i];
            ++count;
        }
    }
    glUseProgram(d.program);
    float proj[4];
    painter.projection(proj);
    glUniform4f(d.projLoc, proj[0], proj[1], proj[2], proj[3]);
    glUniform3fv(d.ambLoc, 1, ambient);
    glUniform1i(d.countLoc, count);
    glUniform3fv(d.dirLoc, kMaxLights, dirs);
    glUniform3fv(d.colLoc, kMaxLights, colors);
    // The normal map is bound first, so that unit 0 is the active one when this is done.
    glActiveTexture(GL_TEXTURE1);
    d.normals->bind(d.smoothing, false);
    glUniform1i(d.normLoc, 1);
    glActiveTexture(GL_TEXTURE0);
    d.texture->bind(d.smoothing, false);
    glUniform1i(d.texLoc, 0);
    painter.setBlendFunction(d.blend);
    glBindVertexArray(d.vao);
    glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(LitVertex)), d.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * sizeof(uint32_t)),
                 d.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indices.size()), GL_UNSIGNED_INT, nullptr);
    // Unbound so that a later element buffer binding elsewhere does not change this vertex array.
    glBindVertexArray(0);
    // clear() empties the vectors but leaves their capacity for the next batch; the resets give up
    // the shares in the textures.
    d.vertices.clear();
    d.indices.clear();
    d.texture.reset();
    d.normals.reset();
}

} // namespace engine
