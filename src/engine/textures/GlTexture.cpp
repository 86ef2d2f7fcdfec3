#include "engine/textures/GlTexture.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/textures/Bitmap.h"

namespace engine {

GlTexture::GlTexture(int width, int height, bool mipmaps)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), mipmaps_(mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    id_ = id;
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() { dispose(); }

void GlTexture::dispose() {
    if (id_) {
        GLuint id = id_;
        glDeleteTextures(1, &id);
        id_ = 0;
    }
}

void GlTexture::upload(const Bitmap& bitmap) {
    if (!id_ || bitmap.empty()) return;
    std::vector<uint8_t> pm(bitmap.data(), bitmap.data() + static_cast<size_t>(bitmap.width()) * bitmap.height() * 4);
    for (size_t i = 0; i < pm.size(); i += 4) {
        unsigned a = pm[i + 3];
        pm[i] = static_cast<uint8_t>((pm[i] * a + 127) / 255);
        pm[i + 1] = static_cast<uint8_t>((pm[i + 1] * a + 127) / 255);
        pm[i + 2] = static_cast<uint8_t>((pm[i + 2] * a + 127) / 255);
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int w = bitmap.width() < width_ ? bitmap.width() : width_;
    int h = bitmap.height() < height_ ? bitmap.height() : height_;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pm.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    filterState_ = -1;
}

void GlTexture::bind(TextureSmoothing smoothing, bool repeat) {
    glBindTexture(GL_TEXTURE_2D, id_);
    int f = static_cast<int>(smoothing);
    if (f != filterState_) {
        GLint mag = smoothing == TextureSmoothing::None ? GL_NEAREST : GL_LINEAR;
        GLint min = mag;
        if (mipmaps_) {
            min = smoothing == TextureSmoothing::None      ? GL_NEAREST_MIPMAP_NEAREST
                  : smoothing == TextureSmoothing::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                            : GL_LINEAR_MIPMAP_LINEAR;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        filterState_ = f;
    }
    int w = repeat ? 1 : 0;
    if (w != wrapState_) {
        GLint mode = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
        wrapState_ = w;
    }
}

} // namespace engine
