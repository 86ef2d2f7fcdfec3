/*
 * Routes a stage's key presses to whichever control holds the keyboard focus. One process-wide
 * state keeps the switched-on stages, a weak reference to the focused control and the game's key
 * callback. Each key-down runs through onKey, which drops keys that belong to a text field or the
 * game, answers cancel keys, and otherwise calls moveFocus or activateFocus. The walking order is
 * not stored: it is collected afresh from the display tree on each move, so controls may come and
 * go between key presses.
 */
#include "engine/ui/FocusManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/input/Keyboard.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/ui/Alert.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/TextInput.h"

namespace engine {

namespace {

struct State {
    std::vector<Stage*> stages;
    // Weak, so holding the focus never keeps a control alive; read it through focus(), which also
    // checks that the control is still usable.
    std::weak_ptr<FeathersControl> focused;
    std::function<bool()> gameKeys;
};

State& state() {
    static State s;
    return s;
}

// Only its address matters: it is the key under which the listener is added and removed again.
const char kOwner = 0;  // owns the stages' key listeners

// Walks depth first, a parent before its children. A hidden or fully transparent object cuts off
// its whole subtree, while a disabled or untouchable control is only left out itself and its
// children are still visited.
void collect(DisplayObject* o, std::vector<FeathersControl*>& out) {
    if (!o->visible() || o->alpha() <= 0) return;
    auto* c = dynamic_cast<FeathersControl*>(o);
    if (c && c->isFocusEnabled() && c->isEnabled() && c->touchable()) out.push_back(c);
    if (auto* box = dynamic_cast<DisplayObjectContainer*>(o))
        for (int i = 0; i < box->numChildren(); ++i) collect(box->getChildAt(i), out);
}

// The controls that may take the focus now, in display order.
std::vector<FeathersControl*> candidates(Stage& stage) {
    std::vector<FeathersControl*> out;
    // A modal pop-up on another stage does not narrow this one: the whole stage is collected then.
    DisplayObject* top = PopUpManager::topModalPopUp();
    if (top && top->stage() == &stage) collect(top, out);
    else collect(&stage, out);
    return out;
}

bool walkOrPress(uint32_t key) {
    return key == Keyboard::LEFT || key == Keyboard::RIGHT || key == Keyboard::UP || key == Keyboard::DOWN ||
           key == Keyboard::SPACE || key == Keyboard::ENTER;
}

bool modalOn(const Stage& stage) {
    DisplayObject* top = PopUpManager::topModalPopUp();
    return top && top->stage() == &stage;
}

bool cancelKey(uint32_t key) { return key == Keyboard::ESCAPE || key == Keyboard::BACK; }

// The alert on top of the stage's pop-ups when it has a cancel button.
Alert* cancellableAlert(const Stage& stage) {
    auto* alert = dynamic_cast<Alert*>(PopUpManager::topModalPopUp());
    if (!alert || alert->stage() != &stage || alert->isDisposed()) return nullptr;
    return alert->cancelButtonIndex() >= 0 ? alert : nullptr;
}

void onKey(Stage& stage, Event& e) {
    auto* ke = dynamic_cast<KeyboardEvent*>(&e);
    // While a text field has the input, only Tab and the cancel keys get past here, so Enter,
    // Space and the arrows do not move or press the focus.
    if (!ke || (stage.textFocus().focused() && ke->keyCode() != Keyboard::TAB && !cancelKey(ke->keyCode()))) return;
    // Escape answers an alert with its cancel button, as a tap on that button would.
    if (cancelKey(ke->keyCode())) {
        if (Alert* alert = cancellableAlert(stage)) {
            // Holds the alert through the press, in case answering it drops the last other
            // reference.
            auto keep = alert->weak().lock();
            alert->pressButton(alert->cancelButtonIndex());
        }
        // Cancel keys end here even without an alert to answer.
        return;
    }
    // In flight the arrows steer and Space fires: they are the focus's only on a modal pop-up.
    const uint32_t key = ke->keyCode();
    // walkOrPress also accepts Enter, so it is excepted here. The callback is tested before the
    // call because it may be unset.
    if (key != Keyboard::ENTER && walkOrPress(key) && state().gameKeys && state().gameKeys() && !modalOn(stage))
        return;
    FeathersControl* f = FocusManager::focus();
    switch (ke->keyCode()) {
    case Keyboard::TAB: FocusManager::moveFocus(stage, ke->shiftKey() ? -1 : 1); break;
    case Keyboard::RIGHT:
    case Keyboard::DOWN:
        if (f) FocusManager::moveFocus(stage, 1);
        break;
    case Keyboard::LEFT:
    case Keyboard::UP:
        if (f) FocusManager::moveFocus(stage, -1);
        break;
    case Keyboard::ENTER:
    case Keyboard::SPACE: FocusManager::activateFocus(); break;
    default: break;
    }
}

}  // namespace

void FocusManager::setEnabledForStage(Stage& stage, bool enabled) {
    auto& list = state().stages;
    // Removing the stage and its listener first makes repeated calls harmless: enabling twice
    // still leaves one entry and one listener, so a key press moves the focus once.
    list.erase(std::remove(list.begin(), list.end(), &stage), list.end());
    stage.removeEventListener(EventType::KEY_DOWN, &kOwner);
    if (enabled) {
        list.push_back(&stage);
        Stage* s = &stage;
        stage.addEventListener(EventType::KEY_DOWN, &kOwner, [s](Event& e) { onKey(*s, e); });
    } else if (FeathersControl* f = focus(); f && f->stage() == &stage) {
        setFocus(nullptr);
    }
}

bool FocusManager::isEnabledForStage(const Stage& stage) {
    const auto& list = state().stages;
    return std::find(list.begin(), list.end(), &stage) != list.end();
}

// Not a plain getter: a control that no longer qualifies is dropped on the way. The returned
// pointer does not own the control, so don't store it.
FeathersControl* FocusManager::focus() {
    auto f = state().focused.lock();
    if (f && !f->isDisposed() && f->stage() && f->shownWithParents() && f->isEnabled()) return f.get();
    // A control that left the screen, or was switched off, loses the focus.
    if (f) f->hideFocus();
    state().focused.reset();
    return nullptr;
}

void FocusManager::setFocus(FeathersControl* control) {
    if (auto old = state().focused.lock(); old && old.get() != control) old->hideFocus();
    state().focused = control ? control->weak() : std::weak_ptr<FeathersControl>();
    // For a null control the reference is empty and counts as expired, so control is not
    // dereferenced.
    if (!state().focused.expired()) control->showFocus();
}

void FocusManager::moveFocus(Stage& stage, int step) {
    const auto list = candidates(stage);
    if (list.empty() || step == 0) return setFocus(nullptr);
    const int n = static_cast<int>(list.size());
    const auto at = std::find(list.begin(), list.end(), focus());
    int i;
    // With no focus, or one outside the candidates (behind a modal pop-up, say), the walk starts
    // at an end: with 4 candidates, step 1 gives 0 and step -1 gives 3.
    if (at == list.end()) i = step > 0 ? step - 1 : n + step;
    else i = static_cast<int>(at - list.begin()) + step;
    // C++ remainders keep the sign, hence the second addition: from place 0 of 4, step -1 gives
    // -1, then -1 + 4 = 3.
    setFocus(list[static_cast<size_t>(((i % n) + n) % n)]);
}

bool FocusManager::activateFocus() {
    FeathersControl* f = focus();
    return f && f->isEnabled() && f->activateFromFocus();
}

void FocusManager::setGameKeys(std::function<bool()> taken) { state().gameKeys = std::move(taken); }

bool FocusManager::takesKey(const Stage& stage, uint32_t keyCode) {
    if (!isEnabledForStage(stage)) return false;
    // Uses the same test as onKey, so a cancel key is claimed exactly when there is an alert to
    // answer.
    if (cancelKey(keyCode)) return cancellableAlert(stage) != nullptr;
    return walkOrPress(keyCode) && modalOn(stage);
}

void FocusManager::reset() {
    // The stages may be gone already: their listeners went with them.
    state().stages.clear();
    state().gameKeys = nullptr;
    setFocus(nullptr);
}

}  // namespace engine
