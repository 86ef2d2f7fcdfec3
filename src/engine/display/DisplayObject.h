#pragma once
// Base of everything on the display list: a transform (position, pivot, scale,
// rotation), alpha multiplied down the tree, visibility, touchability, a blend
// mode, an optional stencil mask, and events that bubble to the parent.
#include <limits>
#include <memory>
#include <string>

#include "engine/anim/TweenTarget.h"
#include "engine/events/EventDispatcher.h"
#include "engine/geom/Matrix.h"
#include "engine/rendering/BlendMode.h"
#include "engine/rendering/Drawable.h"

namespace engine {

class DisplayObjectContainer;
class FragmentFilter;
class Stage;
class Painter;

class DisplayObject : public EventDispatcher,
                      public TweenTarget,
                      public Drawable,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Transform.
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { if (v != x_) { x_ = v; dirty_ = true; } }
    void setY(double v) { if (v != y_) { y_ = v; dirty_ = true; } }
    void setPosition(double px, double py) { setX(px); setY(py); }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v) { if (v != pivotX_) { pivotX_ = v; dirty_ = true; } }
    void setPivotY(double v) { if (v != pivotY_) { pivotY_ = v; dirty_ = true; } }
    void alignPivot(double hAlign = 0.5, double vAlign = 0.5);  // 0 left/top, 0.5 centre, 1 right/bottom
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { if (v != scaleX_) { scaleX_ = v; dirty_ = true; } }
    void setScaleY(double v) { if (v != scaleY_) { scaleY_ = v; dirty_ = true; } }
    double scale() const { return scaleX_; }
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    double rotation() const { return rotation_; }
    void setRotation(double radians);   // kept within -pi..pi
    // Size in the parent's space; setting it changes the scale.
    double width();
    double height();
    void setWidth(double w);
    void setHeight(double h);

    double alpha() const { return alpha_; }
    void setAlpha(double a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m) { blendMode_ = m; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // A mask is drawn into the stencil buffer; only the parts of this object inside
    // it show (outside it when inverted). A mask that is not on the display list
    // is placed in this object's own space.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m, bool inverted = false);
    bool maskInverted() const { return maskInverted_; }
    // Whether some object uses this one as its mask: a mask on the display list
    // is not drawn as a picture of its own.
    bool isMask() const { return maskUses_ > 0; }

    // A filter draws the object into a texture and shows that texture through
    // its fragment program. The object owns it: disposing the object disposes it.
    const std::shared_ptr<FragmentFilter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<FragmentFilter> f);

    // Tree.
    DisplayObjectContainer* parent() const { return parent_; }
    DisplayObject* root();
    Stage* stage();
    // The stage itself when this is one.
    virtual Stage* asStage() { return nullptr; }
    // The container itself when this is one (a dynamic_cast without its cost:
    // the tree walks of every frame ask it of every object).
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    // Whether this object and every parent are visible with some alpha: drawn
    // where it stands (on a stage or not).
    bool shownWithParents() const;
    // Whether it is visible itself and stands on a stage.
    bool visibleOnStage() { return visible_ && stage(); }
    // Takes this object off its parent; with dispose it is also disposed.
    void removeFromParent(bool dispose = false);

    // Transforms.
    const Matrix& transformationMatrix();
    // The matrix from this object's space into targetSpace (nullptr: the root's space).
    Matrix getTransformationMatrix(DisplayObject* targetSpace);
    virtual Rectangle getBounds(DisplayObject* targetSpace);
    Point localToGlobal(const Point& p);
    Point globalToLocal(const Point& p);

    // The object under the point (given in this object's space), honouring
    // visible and touchable; nullptr when none.
    virtual DisplayObject* hitTest(const Point& localPoint);

    void render(Painter& painter) override {}
    void renderAlone(Painter& painter, const Matrix* transform, double alpha) override;
    Rectangle visibleBounds() override;

    // Multiplies this object's transform, alpha and blend mode into the
    // painter's state, and begins its filter's pass (ended by the painter at
    // the matching popState).
    void setupPainter(Painter& painter);
    // Draws this object's mask into the stencil before its drawing, and takes
    // it out again after.
    void drawMask(Painter& painter);
    void eraseMask(Painter& painter);
    // Releases GPU resources and listeners; the object should not be used afterwards.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // Tweens animate these by name: x, y, scaleX, scaleY, scale, rotation, alpha,
    // pivotX, pivotY, width, height (and color on meshes).
    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

    // Reports whether this object or a descendant listens for the type.
    virtual bool hasListenerInTree(const std::string& type) const { return hasEventListener(type); }

    // The size this object had before a control first stretched it as its
    // skin (NaN until then): a control measures itself by it, not by the size
    // of its last layout, so it can shrink again.
    double skinNaturalWidth() const { return skinNaturalW_; }
    double skinNaturalHeight() const { return skinNaturalH_; }
    void setSkinNaturalSize(double w, double h) { skinNaturalW_ = w; skinNaturalH_ = h; }

protected:
    EventDispatcher* bubbleParent() const override;
    std::shared_ptr<const void> holdWhileDispatching() const override;
    bool hitTestMask(const Point& localPoint);

private:
    friend class DisplayObjectContainer;
    void setParent(DisplayObjectContainer* p) { parent_ = p; }
    void beginFilter(Painter& painter);
    Matrix maskTransform();

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true, touchable_ = true;
    int maskUses_ = 0;
    BlendMode blendMode_ = BlendMode::Auto;
    std::string name_;
    std::shared_ptr<DisplayObject> mask_;
    bool maskInverted_ = false;
    std::shared_ptr<FragmentFilter> filter_;
    DisplayObjectContainer* parent_ = nullptr;
    Matrix matrix_;
    bool dirty_ = true;
    bool disposed_ = false;
    double skinNaturalW_ = std::numeric_limits<double>::quiet_NaN();
    double skinNaturalH_ = std::numeric_limits<double>::quiet_NaN();
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace engine
