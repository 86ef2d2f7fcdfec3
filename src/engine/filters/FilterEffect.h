#pragma once
// The GPU program of a filter: draws a pass texture over a rectangle through a
// fragment program. Subclasses give the program's body and upload its constants.
//
// The fragment source is a GLSL ES 3 body that defines `vec4 filterColor()`; it
// can use `vUV` (0..1 over the pass texture), `uTexture` (the pass texture,
// premultiplied alpha) and `uTexSize` (the pass texture's size in points). The
// result is premultiplied and is multiplied by the object's alpha.
#include <memory>
#include <string>

#include "engine/rendering/BlendMode.h"
#include "engine/geom/Matrix.h"
#include "engine/geom/Rectangle.h"

namespace engine {

class Painter;
class Texture;

class FilterEffect {
public:
    FilterEffect();
    virtual ~FilterEffect();
    FilterEffect(const FilterEffect&) = delete;
    FilterEffect& operator=(const FilterEffect&) = delete;

    // Draws the texture over rect (in the space of modelview) into the painter's target.
    void render(Painter& painter, const Texture& input, const Rectangle& rect, const Matrix& modelview, double alpha,
                BlendMode blend);
    // False when the program did not build (the log says why).
    bool programOk() const { return program_ != 0; }
    // The GL program (0 before the first draw); effects of the same sources share one.
    unsigned program() const { return program_; }
    void releaseProgram();

    // Program sources; createShaders fills them (the default shows the texture as it is).
    std::string vertexShader;
    std::string fragmentShader;
    static const char* standardVertexShader();

protected:
    virtual void createShaders();
    // Called with the program in use before each draw, to upload constants. The pass
    // texture is texWidth x texHeight points. Returning false draws nothing.
    virtual bool beforeDraw(unsigned program, double texWidth, double texHeight) { return true; }
    // Location of a uniform of the program.
    static int uniform(unsigned program, const char* name);

private:
    bool buildProgram(Painter& painter);
    unsigned program_ = 0, vao_ = 0, vbo_ = 0;
    // The painter's cache the program is borrowed from: an effect of the same
    // sources shares one program (and the driver's code for it).
    std::weak_ptr<void> programCache_;
    bool tried_ = false;
};

} // namespace engine
