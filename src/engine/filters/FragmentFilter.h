#pragma once
// A filter on a display object: the object is drawn into a pass texture that
// covers its bounds as they lie on the target (plus padding), and the texture is
// shown there through the filter's effect, a fragment program with constants.
// The effect is made on first need.
#include <memory>
#include <utility>

#include "engine/geom/Matrix.h"
#include "engine/geom/Rectangle.h"
#include "engine/rendering/BlendMode.h"
#include "engine/rendering/Painter.h"

namespace engine {

class Drawable;
class FilterEffect;
class RenderTexture;
class Texture;

class FragmentFilter : public Painter::Pass {
public:
    FragmentFilter();
    ~FragmentFilter() override;
    FragmentFilter(const FragmentFilter&) = delete;
    FragmentFilter& operator=(const FragmentFilter&) = delete;

    // Extra room around the object's bounds, in target points.
    void setPadding(double left, double right, double top, double bottom);
    void setPadding(double all) { setPadding(all, all, all, all); }
    // Pixels of the pass texture per point.
    double resolution() const { return resolution_; }
    void setResolution(double r) { resolution_ = r > 0 ? r : 1.0; }

    // Cuts the pass down to the part of the object that lies on the target,
    // widened by `margin` points on every side (room for what an effect moves in
    // from beyond the edge), and draws it pixel for pixel with the target. Meant
    // for objects far larger than the screen, whose whole bounds would need a pass
    // too big to draw at full detail. A negative margin turns the cut off (the default).
    void setClipToTarget(double margin) {
        clipMargin_ = margin;
        clipReach_ = -1;
    }
    // As setClipToTarget, for an effect that moves pixels only within `reach`
    // points of the target's middle: each axis is widened by the smaller of
    // `margin` and what that square sticks out beyond the target there.
    void setClipToTarget(double margin, double reach) {
        clipMargin_ = margin;
        clipReach_ = reach;
    }
    double clipToTarget() const { return clipMargin_; }
    // Where the pass's area begins within the object's whole area, in target
    // points: (0, 0) unless the pass was cut to the target.
    double passOffsetX() const { return passOffsetX_; }
    double passOffsetY() const { return passOffsetY_; }

    // The effect, made through createEffect when first asked for.
    FilterEffect* effect();
    bool hasEffect() const { return effect_ != nullptr; }
    // Passes are drawn anew every frame, so a changed value shows at the next one.
    void setRequiresRedraw() {}

    // Draws the object in its own space (its own transform left out), filtered, into
    // a new texture: the filter "baked" so that it need not run every frame. bounds
    // receives the area (in the object's points) the texture covers. nullptr when
    // nothing could be drawn.
    std::unique_ptr<RenderTexture> bake(Drawable& object, Rectangle* bounds = nullptr);

    // Releases the pass texture and the effect's program; both come back when needed.
    virtual void dispose();

    // With the cut to the target on: makes the pass ahead of the first
    // drawing, at the size it has when the object covers the whole target and
    // margin (a pass of another size is made at the drawing, as without). Its
    // texture is made on the painter's GPU worker when it has one (taken by
    // the first drawing, which waits for it if need be), else now.
    void preparePass(const Painter& painter);
    // The pass's size in pixels, made or being made (0 x 0: none).
    std::pair<int, int> passSize() const;

    // Around the drawing of the filtered object: the object begins the pass as
    // it sets up its drawing, and the painter ends it when it pops that state.
    bool beginPass(Painter& painter, Drawable& object);
    void endPass(Painter& painter, double alpha, BlendMode blend) override;
    bool isRendering() const { return rendering_; }

protected:
    virtual std::unique_ptr<FilterEffect> createEffect();

private:
    struct Pass;
    struct PassAhead;
    std::unique_ptr<PassAhead> passAhead_;
    std::unique_ptr<Pass> takePassAhead();
    void dropPassAhead();
    std::unique_ptr<FilterEffect> effect_;
    std::unique_ptr<Pass> pass_;
    Rectangle bounds_;
    double padL_ = 0, padR_ = 0, padT_ = 0, padB_ = 0;
    double resolution_ = 1.0;
    double clipMargin_ = -1;
    double clipReach_ = -1;   // < 0: the margin on every side
    // The area the pass is cut to: the target widened as set above.
    Rectangle clipArea(const Painter& painter) const;
    double passOffsetX_ = 0, passOffsetY_ = 0;
    bool rendering_ = false;
};

} // namespace engine
