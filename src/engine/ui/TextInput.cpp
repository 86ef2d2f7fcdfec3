/*
 * Keeps a line of UTF-8 text that grows and shrinks at its end, and draws it with a prompt, caret,
 * icon and background. The stage's TextFocus hands text, compositions and keys to the focused
 * input; edits run through setText, which applies the length limit and sends CHANGE. Focus is not
 * stored here but asked from TextFocus, so a change of focus must invalidate for draw to pick the
 * matching skin and caret. The stage's touch listener captures this, so it is removed when the
 * input leaves the stage or is disposed.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/input/Keyboard.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/ui/Label.h"
#include "engine/ui/SkinHelper.h"

namespace engine {

namespace {
// The text focus of the stage the controls stand on, when there is one.
TextFocus* textFocus() {
    Stage* stage = FeathersControl::hostStage();
    return stage ? &stage->textFocus() : nullptr;
}
// Counts characters by skipping continuation bytes (10xxxxxx): the two bytes C3 A9 count as 1.
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

TextInput::TextInput() {
    fontStyles_.horizontalAlign = Align::Left;
    fontStyles_.verticalAlign = Align::Top;
    fontStyles_.color = 0xFFFFFF;
}

TextInput::~TextInput() {
    // Sends no EVENT_FOCUS_OUT, unlike clearFocus; it only keeps the stage from holding on to a
    // destroyed field.
    if (TextFocus* typing = textFocus()) typing->release(this);
}

bool TextInput::receiveKey(const KeyboardEvent& key) {
    // A field on show takes the presses that type or edit in it, so that what
    // is typed here is no command of the stage as well (an M typed into a map
    // search closing the map). Releases, presses with Ctrl or Alt, the keys
    // that type nothing here and every key while the field's page is hidden
    // go on to the stage.
    if (key.type() != EventType::KEY_DOWN || !stage() || !shownWithParents() || key.ctrlKey() || key.altKey())
        return false;
    const uint32_t code = key.keyCode();
    if (code == Keyboard::BACKSPACE) deleteBackward();
    else if (code == Keyboard::ENTER) submit();
    // DELETE is consumed though it edits nothing, and so is BACKSPACE on a field that is not
    // editable. Other keys are consumed only when they type a character, which is inserted by
    // receiveText and not here.
    if (code == Keyboard::BACKSPACE || code == Keyboard::ENTER || code == Keyboard::DELETE) return true;
    return key.charCode() != 0;
}

void TextInput::receiveText(const std::string& utf8) {
    // The final text replaces the composition; left in place, draw would show both.
    setComposition({});
    insertText(utf8);
}

bool TextInput::hasFocus() const {
    const TextFocus* typing = textFocus();
    return typing && typing->focused() == static_cast<const TextFocus::Receiver*>(this);
}

void TextInput::setFocus() {
    if (!editable_ || !isEnabled() || isDisposed() || hasFocus()) return;
    TextFocus* typing = textFocus();
    if (!typing) return;
    // The field before loses the focus (focusTaken); the platform's typed text
    // comes here (unless something over the field takes it).
    typing->focus(this);
    invalidate(INVALIDATION_FLAG_STATE);
    dispatchEventWith(EVENT_FOCUS_IN);
}

void TextInput::clearFocus() {
    if (!hasFocus()) return;
    // hasFocus has just shown that textFocus() is not null.
    textFocus()->release(this);
    focusTaken();
}

void TextInput::focusTaken() {
    composition_.clear();
    invalidate(INVALIDATION_FLAG_STATE);
    dispatchEventWith(EVENT_FOCUS_OUT);
}

void TextInput::initialize() {
    auto tf = std::make_shared<TextField>(1, 1, "", fontStyles_);
    tf->setTouchable(false);
    tf->setWordWrap(false);
    field_ = addChild(tf);
    addEventListener(EventType::TOUCH, this, [this](Event& e) {
        auto* te = dynamic_cast<TouchEvent*>(&e);
        if (te && te->getTouch(this, TouchPhase::Ended)) setFocus();
    });
    addEventListener(EventType::ADDED_TO_STAGE, this, [this](Event&) { listenToStage(); });
    addEventListener(EventType::REMOVED_FROM_STAGE, this, [this](Event&) {
        if (Stage* s = stage()) s->removeListenersOf(this);
        clearFocus();
    });
    // The input may already stand on the stage when it is initialized, too late for
    // ADDED_TO_STAGE.
    listenToStage();
}

void TextInput::listenToStage() {
    {
        Stage* s = stage();
        // Both initialize and ADDED_TO_STAGE lead here, so a second listener has to be ruled out.
        if (!s || s->hasEventListener(EventType::TOUCH, this)) return;
        // A touch somewhere else takes the focus away.
        s->addEventListener(EventType::TOUCH, this, [this](Event& e) {
            auto* te = dynamic_cast<TouchEvent*>(&e);
            if (!te || !hasFocus()) return;
            for (const Touch& t : te->touches()) {
                if (t.phase != TouchPhase::Began) continue;
                bool inside = false;
                // A touch on the input or on anything inside it keeps the focus, so the walk
                // climbs from the target through its parents.
                for (DisplayObject* o = t.target; o; o = o->parent()) if (o == this) inside = true;
                if (!inside) clearFocus();
            }
        });
    }
}

// Cuts whole characters off the end until the limit holds; a limit of 0 or less means none. With
// maxChars_ 3, the text abc followed by C3 A9 has 5 bytes and 4 characters: i steps back over A9
// to C3 at index 3, and erase leaves abc. Typing into a full field thus yields the old text again
// and sends no CHANGE.
void TextInput::setText(std::string t) {
    if (maxChars_ > 0) {
        while (utf8Length(t) > size_t(maxChars_)) {
            size_t i = t.size();
            while (i > 0 && (static_cast<unsigned char>(t[--i]) & 0xC0) == 0x80) {}
            t.erase(i);
        }
    }
    if (t == text_) return;
    text_ = std::move(t);
    invalidate(INVALIDATION_FLAG_DATA);
    dispatchEventWith(EventType::CHANGE);
}

void TextInput::insertText(const std::string& s) {
    if (!editable_) return;
    setText(text_ + s);
}

void TextInput::deleteBackward() {
    if (!editable_ || text_.empty()) return;
    size_t i = text_.size();
    // Steps back to the first byte of the last character, so that no part of a multi-byte
    // character is left behind.
    while (i > 0 && (static_cast<unsigned char>(text_[--i]) & 0xC0) == 0x80) {}
    setText(text_.substr(0, i));
}

void TextInput::setFontStyles(const TextFormat& f) { if (canSetStyle("fontStyles")) { fontStyles_ = f; invalidate(INVALIDATION_FLAG_STYLES); } }
void TextInput::setPromptFontStyles(const TextFormat& f) { if (canSetStyle("promptFontStyles")) { promptFontStyles_ = f; invalidate(INVALIDATION_FLAG_STYLES); } }

void TextInput::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundSkin") || skin == background_) return;
    // shownBackground_ is a raw pointer, perhaps to the very skin released below, so it is
    // detached first; the next draw puts the right skin back.
    if (shownBackground_) { removeChild(shownBackground_, false); shownBackground_ = nullptr; }
    SkinHelper::release(background_);
    background_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void TextInput::setBackgroundFocusedSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundFocusedSkin") || skin == focusedBackground_) return;
    if (shownBackground_) { removeChild(shownBackground_, false); shownBackground_ = nullptr; }
    SkinHelper::release(focusedBackground_);
    focusedBackground_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void TextInput::setDefaultIcon(std::shared_ptr<DisplayObject> icon) {
    if (!canSetStyle("defaultIcon")) return;
    SkinHelper::release(icon_);
    icon_ = std::move(icon);
    if (icon_) { icon_->setTouchable(false); addChild(icon_); }
    invalidate(INVALIDATION_FLAG_SKIN);
}

// The order is the priority: a focused field with an error string reports ERROR, though draw still
// picks the focused skin by hasFocus alone.
const char* TextInput::currentState() const {
    if (!isEnabled()) return TextInputState::DISABLED;
    if (!error_.empty()) return TextInputState::ERROR;
    if (hasFocus()) return TextInputState::FOCUSED;
    return TextInputState::ENABLED;
}

void TextInput::draw() {
    auto bg = (hasFocus() && focusedBackground_) ? focusedBackground_ : background_;
    SkinHelper::show(*this, shownBackground_, bg, 0);
    shownBackground_ = bg.get();
    SkinHelper::setState(shownBackground_, currentState(), false);
    SkinHelper::setState(icon_.get(), currentState(), false);
    bool showPrompt = text_.empty() && composition_.empty();
    const bool off = !isEnabled();
    // Styles fall back in steps: a disabled field showing its prompt uses the disabled prompt
    // style, else the prompt style, else fontStyles_.
    const TextFormat* fp = &fontStyles_;
    if (showPrompt && promptFontStyles_) fp = &*promptFontStyles_;
    if (off && showPrompt && promptDisabledFontStyles_) fp = &*promptDisabledFontStyles_;
    else if (off && !showPrompt && disabledFontStyles_) fp = &*disabledFontStyles_;
    const TextFormat& f = *fp;
    // The bar is the caret and follows text or a composition, so a focused field with neither
    // shows its prompt without one.
    std::string shown = showPrompt ? prompt_ : text_ + composition_ + (hasFocus() ? "|" : "");
    // With nothing to show, a sample string is measured so that the line keeps its height.
    auto size = Label::measureText(shown.empty() ? std::string("Wy") : shown, f, -1);
    double iconW = icon_ ? icon_->width() + gap_ : 0, iconH = icon_ ? icon_->height() : 0;
    double bw = SkinHelper::naturalWidth(shownBackground_), bh = SkinHelper::naturalHeight(shownBackground_);
    // Text 20 high beside an icon 24 high, with paddings of 6, needs 24 + 12 = 36.
    double contentH = std::max(size.second, iconH) + padTop_ + padBottom_;
    saveMeasurements(std::max(160.0, bw), std::max(contentH, bh));
    if (shownBackground_) SkinHelper::setSize(shownBackground_, actualWidth(), actualHeight());
    double innerH = actualHeight() - padTop_ - padBottom_;
    if (icon_) icon_->setPosition(padLeft_, padTop_ + (innerH - iconH) / 2);
    field_->setText(shown);
    field_->setFormat(f);
    field_->setAutoSize(TextFieldAutoSize::None);
    // At a width of 160 with paddings of 6, an icon 16 wide and a gap of 6, the box gets 160 - 12
    // - 22 = 126. The floor of 1 keeps the width positive when paddings and icon use up the room.
    field_->setBoxSize(std::max(1.0, actualWidth() - padLeft_ - padRight_ - iconW), size.second);
    field_->setPosition(padLeft_ + iconW, padTop_ + (innerH - size.second) / 2);
}

void TextInput::dispose() {
    if (isDisposed()) return;
    // Comes before the base class disposes, so that EVENT_FOCUS_OUT is sent while the input is
    // still whole.
    clearFocus();
    if (Stage* s = stage()) s->removeListenersOf(this);
    shownBackground_ = nullptr;
    FeathersControl::dispose();
    SkinHelper::release(background_);
    SkinHelper::release(focusedBackground_);
    SkinHelper::release(icon_);
}

} // namespace engine
