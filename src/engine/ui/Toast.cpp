/*
 * Shows notices in one shared pop-up container and takes them away after a timeout, on close or on
 * hideAll. The static show methods build a toast and pass it to showToast, which finds or makes
 * the container, adds the toast and schedules close. The toast then fades, sends EVENT_CLOSE and
 * leaves, and the last one takes the container with it. Delayed callbacks hold weak references, so
 * they do nothing for a toast that has already gone.
 */
#include "engine/ui/Toast.h"

#include "engine/anim/Juggler.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {

namespace {
std::function<std::shared_ptr<LayoutGroup>()>& factory() {
    static std::function<std::shared_ptr<LayoutGroup>()> f;
    return f;
}
// A weak reference does not keep the container alive; showToast makes a new one once it has gone.
std::weak_ptr<LayoutGroup>& container() {
    static std::weak_ptr<LayoutGroup> c;
    return c;
}
} // namespace

Toast::Toast() {
    auto l = std::make_shared<VerticalLayout>();
    l->setPadding(8);
    l->horizontalAlign = HorizontalAlign::JUSTIFY;
    setDefaultLayout(l);
}
Toast::~Toast() = default;

// Counts from the next container that is made; one already on show stays. An empty function brings
// back the default.
void Toast::setContainerFactory(std::function<std::shared_ptr<LayoutGroup>()> f) { factory() = std::move(f); }

std::shared_ptr<LayoutGroup> Toast::defaultContainerFactory() {
    auto g = std::make_shared<LayoutGroup>();
    g->setAutoSizeMode(AutoSizeMode::STAGE);
    auto l = std::make_shared<VerticalLayout>();
    l->verticalAlign = VerticalAlign::BOTTOM;
    l->horizontalAlign = HorizontalAlign::JUSTIFY;
    l->setPadding(8);
    l->gap = 8;
    g->setLayout(l);
    return g;
}

void Toast::initialize() {
    LayoutGroup::initialize();
    // Content wins over a message. A message or font style set before this runs is only stored,
    // and reaches the label here.
    if (content_) {
        addChild(content_);
    } else {
        auto l = std::make_shared<Label>();
        l->setWordWrap(true);
        l->setText(message_);
        label_ = addChild(l);
        if (fontStyles_) label_->setFontStyles(*fontStyles_);
    }
}

void Toast::setFontStyles(const TextFormat& f) {
    if (!canSetStyle("fontStyles")) return;
    fontStyles_ = f;
    if (label_) label_->setFontStyles(f);
}

void Toast::setPadding(double top, double right, double bottom, double left) {
    if (!canSetStyle("padding")) return;
    if (auto* l = dynamic_cast<LinearLayout*>(layout().get())) {
        l->paddingTop = top; l->paddingRight = right; l->paddingBottom = bottom; l->paddingLeft = left;
        invalidate(INVALIDATION_FLAG_LAYOUT);
    }
}

void Toast::setGap(double gap) {
    if (!canSetStyle("gap")) return;
    if (auto* l = dynamic_cast<LinearLayout*>(layout().get())) {
        l->gap = gap;
        invalidate(INVALIDATION_FLAG_LAYOUT);
    }
}

void Toast::setMessage(std::string m) {
    message_ = std::move(m);
    if (label_) label_->setText(message_);
}

Toast* Toast::showMessage(const std::string& message, double timeout) {
    auto t = std::make_shared<Toast>();
    t->message_ = message;
    t->setTouchable(false);   // a notice never blocks the screen under it
    return showToast(t, timeout);
}

Toast* Toast::showContent(std::shared_ptr<DisplayObject> content, double timeout) {
    auto t = std::make_shared<Toast>();
    t->content_ = std::move(content);
    return showToast(t, timeout);
}

Toast* Toast::showContent(std::shared_ptr<DisplayObject> content, double timeout,
                          const std::function<std::shared_ptr<Toast>()>& toastFactory) {
    // No factory and a factory that returns null both lead to a plain Toast.
    std::shared_ptr<Toast> t = toastFactory ? toastFactory() : nullptr;
    if (!t) t = std::make_shared<Toast>();
    t->content_ = std::move(content);
    return showToast(t, timeout);
}

Toast* Toast::showToast(std::shared_ptr<Toast> toast, double timeout) {
    auto c = container().lock();
    if (!c || c->isDisposed() || !c->parent()) {
        c = factory() ? factory()() : defaultContainerFactory();
        // The container itself takes no touch (it has no background): only a
        // toast's own content does, such as a card's button.
        container() = c;
        PopUpManager::addPopUp(c, false, false);
    }
    Toast* raw = c->addChild(toast);
    std::weak_ptr<DisplayObject> w = toast;
    // With a timeout of 0 or less the toast stays until close or hideAll.
    if (timeout > 0) {
        FeathersControl::juggler().delayCall([w]() {
            if (auto t = std::static_pointer_cast<Toast>(w.lock()); t && !t->isDisposed()) t->close();
        }, timeout);
    }
    return raw;
}

void Toast::close() {
    // A timeout that runs out during a fade already begun must not start a second one, which would
    // end in another onComplete.
    if (closing_ || isDisposed()) return;
    closing_ = true;
    std::weak_ptr<DisplayObject> w = weak_from_this();
    TweenOptions o;
    o.onComplete = [w]() {
        auto t = std::static_pointer_cast<Toast>(w.lock());
        if (!t || t->isDisposed()) return;
        // Read before removeFromParent, for the comparison with the container below.
        auto* parent = t->parent();
        t->dispatchEventWith(EVENT_CLOSE);
        t->removeFromParent(true);
        // The container goes when its last toast has gone.
        auto c = container().lock();
        // A toast shown during the fade is a child too and keeps the container. After hideAll the
        // current container may be a newer one, which the comparison with parent leaves alone.
        if (c && c.get() == parent && c->numChildren() == 0) PopUpManager::removePopUp(c.get(), true);
    };
    juggler().tween(this, FADE_DURATION, {{"alpha", 0.0}}, o);
}

// Starts no fade and sends no EVENT_CLOSE itself. The reset makes the next showToast build a new
// container.
void Toast::hideAll() {
    if (auto c = container().lock()) PopUpManager::removePopUp(c.get(), true);
    container().reset();
}

} // namespace engine
