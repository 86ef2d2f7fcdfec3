/*
 * Carries a key from construction through touches to the events it raises. The constructor settles
 * label, character and style names; initialize then builds the long-press timer, the variants'
 * container and the first skin, and starts listening for touches. From there _onTouch drives the
 * rest: it changes the state, which swaps the skin, starts and stops the timer, and raises key
 * events. The timer and _showAlternatesAttached together decide whether the variants open, so code
 * that ends a press must deal with both.
 */
#include "ui/keyboard/Key.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/DelayedCall.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "engine/textures/Texture.h"
#include "engine/ui/Label.h"
#include "base/Platform.h"
#include "ui/keyboard/CharCode.h"
#include "ui/keyboard/KeyEvent.h"

using engine::TouchPhase;

// changeState ignores a name that is not in this list, so a new state has to be added here as well
// as to its choice of skins.
const std::vector<std::string> Key::AVAILABLE_STATES = {UP_STATE, DOWN_STATE, HOVER_STATE};

namespace {
// Matches the whole label, case included: "RETURN" is small, "Return" is not.
bool smallLabel(const std::string& label) {
    static const char* const small[] = {"BACKSPACE", "CAPSLOCK", "123 &+$", "ABC", "RETURN", "TAB"};
    return std::any_of(std::begin(small), std::end(small), [&](const char* s) { return label == s; });
}

std::string changeLetters(std::string s, bool upper) {
    // The cast to unsigned char matters: toupper and tolower are undefined for negative values,
    // which bytes above 127 are where char is signed.
    for (char& c : s) c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                                  : std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

// No skin is chosen here, because the skin fields can only be filled once the object exists;
// initialize picks the first one.
Key::Key(int32_t code, Variants variants, std::string type, std::optional<std::string> label, double relativeWidth,
         double relativeHeight, const LayoutClass* switchTo)
    : switchToLayoutClass(switchTo), _charCode(code), _relativeWidth(relativeWidth),
      _relativeHeight(relativeHeight), _type(std::move(type)), _variants(std::move(variants)) {
    // Entries may be null, so each loop over the variants tests them.
    if (_variants)
        for (auto& v : *_variants)
            if (v) v->isVariant(true);

    _label = std::make_shared<engine::Label>();
    _label->setTouchable(false);
    engine::TextFormat format;
    format.font = Platform::Common_nameChina;
    format.size = Platform::ConsoleFontSizePlus + ((label && smallLabel(*label)) ? 4 : 7);
    format.color = 0xFFFFFF;
    format.horizontalAlign = engine::Align::Center;
    format.verticalAlign = engine::Align::Center;
    _label->setFontStyles(format);

    std::vector<std::string> styleNames;
    // Without a label the code supplies the text: 97 gives character "a", label "a" and the style
    // names "a" and "charCode97". Space and return get a character but no label text. With a
    // label, _character stays unset.
    if (!label) {
        // The range test keeps negative codes such as SPACER, which may have the default character
        // type, from being cast to a char.
        if (isPrintable() && code >= 0 && code < 128) {
            _character = std::string(1, static_cast<char>(code));
            if (isVisible()) {
                _label->setText(*_character);
                styleNames.push_back(*_character);
            }
        }
    } else {
        _label->setText(*label);
        std::string name = *label;
        if (name.empty()) {
            name = "SPACE";
        } else {
            // Only the first blank is replaced: "123 &+$" becomes "123_&+$".
            auto blank = name.find(' ');
            if (blank != std::string::npos) name[blank] = '_';
        }
        styleNames.push_back(name);
    }
    styleNames.push_back("charCode" + std::to_string(code));
    if (_variants) styleNames.push_back("hasVariants");
    for (const auto& n : styleNames) {
        addStyleName(n);
        _label->addStyleName(n);
    }
    // An invisible key also fails hitTest, so a spacer takes no touches.
    if (code == CharCode::SPACER) setVisible(false);
}

Key::~Key() = default;

// Return and tab count as printable whatever the key's type.
bool Key::isPrintable() const {
    return _type == CHARACTER_KEY || _type == NUMERIC_KEYPAD_KEY || _charCode == 13 || _charCode == 9;
}

// Tells whether the key stands for a character with a glyph, not whether it is displayed;
// setLetterCase relies on it.
bool Key::isVisible() const {
    return (_type == CHARACTER_KEY || _type == NUMERIC_KEYPAD_KEY) && _charCode != 13 && _charCode != 9 &&
           _charCode != 32;
}

std::string Key::label() const { return _label ? _label->text() : std::string(); }
// Changes the shown text only; the character and code that events report stay as they are.
void Key::label(const std::string& text) {
    if (_label) _label->setText(text);
}

void Key::isSelected(bool value) {
    if (value == _isSelected) return;
    _isSelected = value;
    const auto& next = value ? selectedIcon : icon;
    if (next && _icon) {
        // The index is read before the removal so the new icon takes the old one's depth; max
        // covers an icon that was not found.
        int index = getChildIndex(_icon.get());
        removeChild(_icon.get());
        _icon = next;
        addChildAt(_icon, std::max(index, 0));
        invalidate(INVALIDATION_FLAG_SKIN);
    }
}

void Key::initialize() {
    if (_variants) {
        // The empty callback is a placeholder that startTimer replaces. The delay is in
        // milliseconds and the timer takes seconds: 150 gives 0.15.
        _variantsTimer = std::make_shared<engine::DelayedCall>([] {}, keyVariantsDelay / 1000.0);
        _variantsContainer = std::make_shared<engine::Sprite>();
    }
    if (icon) _icon = icon;
    // _state is still empty, so this is a real change and puts the skin in before icon and label.
    changeState(UP_STATE);
    if (_icon) {
        addChild(_icon);
        _label->setVisible(false);
    }
    addChild(_label);
    addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { _onTouch(e); });
    addEventListener(engine::EventType::REMOVED_FROM_STAGE, this, [this](engine::Event&) { _onRemovedFromStage(); });
}

void Key::changeState(const std::string& state) {
    if (std::find(AVAILABLE_STATES.begin(), AVAILABLE_STATES.end(), state) == AVAILABLE_STATES.end()) return;
    if (state == _state) return;
    _state = state;
    // The skin is removed only while it is still this key's child; it may have been given another
    // parent since.
    if (_skin && _skin->parent() == this) removeChild(_skin.get());
    const std::shared_ptr<engine::DisplayObject>* field;
    bool down = state == DOWN_STATE, hover = state == HOVER_STATE;
    // Special is tested before variants, so a numeric keypad key with variants gets the special
    // skins.
    if (isSpecial())
        field = down ? &specialKeyDownSkin : hover ? &specialKeyHoverSkin : &specialKeyUpSkin;
    else if (hasVariants())
        field = down ? &hasVariantsKeyDownSkin : hover ? &hasVariantsKeyHoverSkin : &hasVariantsKeyUpSkin;
    else
        field = down ? &regularKeyDownSkin : hover ? &regularKeyHoverSkin : &regularKeyUpSkin;
    _skin = *field ? *field : _buildGenericSkin();
    // Index 0 keeps the skin beneath icon and label.
    addChildAt(_skin, 0);
    invalidate(INVALIDATION_FLAG_SKIN);
}

std::shared_ptr<engine::DisplayObject> Key::_buildGenericSkin() {
    return std::make_shared<engine::Image>(engine::Texture::fromColor(44, 52, 0xFF666666));
}

void Key::draw() {
    double skinW = _skin ? objectWidth(_skin.get()) : 0;
    double skinH = _skin ? objectHeight(_skin.get()) : 0;
    saveMeasurements(skinW, skinH);
    double w = actualWidth(), h = actualHeight();
    if (_skin) sizeObject(_skin.get(), w, h);
    if (_label) {
        _label->setWidth(w);
        // Validating applies the new width first, so the height read next is current. With h 52
        // and a label 20 high, y is 16.
        _label->validate();
        _label->setY(h * 0.5 - _label->height() * 0.5);
    }
    if (_icon) {
        _icon->setX(w * 0.5 - objectWidth(_icon.get()) * 0.5);
        _icon->setY(h * 0.5 - objectHeight(_icon.get()) * 0.5);
    }
}

void Key::changeCase(const std::string& word) {
    if (word == "uppercase") uppercase();
    else if (word == "lowercase") lowercase();
}

void Key::uppercase() { setLetterCase(true); }
void Key::lowercase() { setLetterCase(false); }

// Label, character and code follow the case; label keys (not visible in this
// sense) never change.
void Key::setLetterCase(bool upper) {
    if (!isVisible()) return;
    if (_label) _label->setText(changeLetters(_label->text(), upper));
    if (_character) _character = changeLetters(*_character, upper);
    // The code follows the character: "a" turned to "A" makes 97 into 65, and later events report
    // 65.
    if (_character && !_character->empty()) _charCode = static_cast<unsigned char>((*_character)[0]);
    if (_variants)
        for (auto& v : *_variants)
            if (v) v->setLetterCase(upper);
}

bool Key::variantsTimerRunning() const {
    return _variantsTimer && juggler().contains(_variantsTimer.get());
}

// Each start sets the full delay again, so a changed keyVariantsDelay counts from the next start.
// The callback holds a bare this, which is why removal from the stage and dispose both stop the
// timer.
void Key::startTimer() {
    if (!_variantsTimer) return;
    _variantsTimer->reset([this] {
        if (_showAlternatesAttached) _onShowAlternates();
    }, keyVariantsDelay / 1000.0);
    juggler().add(_variantsTimer);
}

void Key::resetTimer() {
    if (_variantsTimer) juggler().remove(_variantsTimer.get());
}

// Left and top edges count, right and bottom do not: at width 44, x 0 hits and x 44 misses, so
// keys laid edge to edge share no point.
engine::DisplayObject* Key::hitTest(const engine::Point& p) {
    if (!visible() || !touchable()) return nullptr;
    return p.x >= 0 && p.y >= 0 && p.x < actualWidth() && p.y < actualHeight() ? this : nullptr;
}

// Converts to the given key's own coordinates, so one test serves this key and variants that sit
// in another container.
bool Key::touchOn(Key& key, double globalX, double globalY) {
    engine::Point p = key.globalToLocal(engine::Point{globalX, globalY});
    return p.x >= 0 && p.y >= 0 && p.x < key.width() && p.y < key.height();
}

// The event is raised from this key even when it describes a variant, so listeners need only the
// main key. Negative codes wrap in the cast: -1 arrives as 4294967295.
void Key::_triggerEvent(const Key& key, const char* type) {
    KeyEvent ev(type, static_cast<uint32_t>(key.charCode()), key.character());
    dispatchEvent(ev);
}

void Key::_onTouch(engine::Event& e) {
    auto& te = static_cast<engine::TouchEvent&>(e);
    const engine::Touch* touch = te.getTouch(this);
    if (!touch) {
        changeState(UP_STATE);
        return;
    }
    const double gx = touch->globalX, gy = touch->globalY;
    switch (touch->phase) {
    case TouchPhase::Hover:
        changeState(HOVER_STATE);
        break;
    case TouchPhase::Began:
        changeState(DOWN_STATE);
        // A layout switch is reported on release only.
        if (_charCode != CharCode::SWITCH_LAYOUT) _triggerEvent(*this, KeyEvent::KEY_DOWN);
        if (hasVariants() && _variantsTimer) {
            startTimer();
            _showAlternatesAttached = true;
        }
        break;
    case TouchPhase::Moved: {
        if (touchOn(*this, gx, gy)) {
            changeState(DOWN_STATE);
            // A running timer is left alone; restarting it at each small movement would keep
            // putting off the variants. Sliding off stops it, and coming back starts the full
            // delay again.
            if (hasVariants() && !variantsTimerRunning()) startTimer();
        } else {
            changeState(UP_STATE);
            if (hasVariants()) resetTimer();
        }
        // Children in the container mean the variants are open; the one under the finger is shown
        // pressed.
        if (hasVariants() && _variantsContainer && _variantsContainer->numChildren() > 0)
            for (auto& v : *_variants)
                if (v) v->changeState(touchOn(*v, gx, gy) ? DOWN_STATE : UP_STATE);
        break;
    }
    case TouchPhase::Ended: {
        // Keep this key alive through the events it raises (a layout switch takes it off the stage).
        auto self = std::static_pointer_cast<Key>(shared_from_this());
        if (hasVariants()) {
            // Cleared before any event is raised, so the variants cannot open after the release.
            _showAlternatesAttached = false;
            resetTimer();
            if (_variantsContainer && _variantsContainer->numChildren() > 0) {
                // This has to run before the container is emptied, since touchOn needs the
                // variants' place on the stage. The first one hit wins.
                for (auto& v : *_variants) {
                    if (v && touchOn(*v, gx, gy)) {
                        _triggerEvent(*v, KeyEvent::KEY_UP);
                        v->changeState(UP_STATE);
                        break;
                    }
                }
            }
            if (_variantsContainer) _variantsContainer->removeChildren();
        }
        if (touchOn(*this, gx, gy)) {
            changeState(UP_STATE);
            _triggerEvent(*this, KeyEvent::KEY_UP);
        }
        break;
    }
    case TouchPhase::Stationary:
        break;
    }
}

// Lays the variants out from left to right at this key's size with a gap of 5: at width 44 they
// start at 0, 49 and 98. The container is not put on display here; the event, raised once it is
// filled, is the signal for that.
void Key::_onShowAlternates() {
    if (!_variants || !_variantsContainer) return;
    double x = 0;
    for (auto& v : *_variants) {
        if (!v) continue;
        _variantsContainer->addChild(v);
        v->setX(x);
        v->setSize(width(), height());
        x += v->width() + 5;
    }
    _triggerEvent(*this, KeyEvent::SHOW_VARIANTS);
}

// Ends a press cut short by removal, so a pending delay cannot open variants for a key that is
// gone.
void Key::_onRemovedFromStage() {
    resetTimer();
    _showAlternatesAttached = false;
}

void Key::dispose() {
    resetTimer();
    _showAlternatesAttached = false;
    removeEventListener(engine::EventType::TOUCH, this);
    removeEventListener(engine::EventType::REMOVED_FROM_STAGE, this);
    FeathersControl::dispose();
}
