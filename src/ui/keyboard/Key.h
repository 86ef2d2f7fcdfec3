/*
 * Declares what a key is given and what it works out for itself. The constructor takes its
 * identity, the public fields take its looks and delay, and the private members hold what is
 * currently on display. Icon and skins should be set before the key is initialized, because that
 * is when the first ones are picked up.
 */
#pragma once
// One key of the on-screen keyboard: a skin per state ("Up", "Down", "Hover")
// by kind (special, with variants, regular), a label, and optional variant
// keys shown side by side after a long press. Raises KeyEvents from itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/FeathersControl.h"

namespace engine {
class DelayedCall;
class Event;
class Label;
class Sprite;
}
// Key only stores and hands out a pointer to this, so the declaration is enough and the layout
// must outlive its use.
struct LayoutClass;

class Key : public engine::FeathersControl {
public:
    using Variants = std::optional<std::vector<std::shared_ptr<Key>>>;

    static constexpr const char* SOFTKEYBOARD_KEY_LABEL = "softkeyboard-key-label";
    static constexpr const char* UP_STATE = "Up";
    static constexpr const char* DOWN_STATE = "Down";
    static constexpr const char* HOVER_STATE = "Hover";
    static const std::vector<std::string> AVAILABLE_STATES;
    // Only the character and numeric keypad types are told apart by Key's code; the others all
    // behave as special keys.
    static constexpr const char* CHARACTER_KEY = "characterKey";
    static constexpr const char* MODIFIER_KEY = "modifierKey";
    static constexpr const char* EDITING_KEY = "editingKey";
    static constexpr const char* SYSTEM_KEY = "systemKey";
    static constexpr const char* NAVIGATION_KEY = "navigationKey";
    static constexpr const char* FUNCTION_KEY = "functionKey";
    static constexpr const char* NUMERIC_KEYPAD_KEY = "numericKeypadKey";
    static constexpr const char* LOCK_KEY = "lockKey";

    // Key(97) alone makes a plain "a" key. An empty label is still a label: it shows nothing and
    // yields the style name "SPACE", while nullopt derives the text from the code.
    explicit Key(int32_t code, Variants variants = std::nullopt, std::string type = CHARACTER_KEY,
                 std::optional<std::string> label = std::nullopt, double relativeWidth = 1, double relativeHeight = 1,
                 const LayoutClass* switchTo = nullptr);
    ~Key() override;
    const char* styleClassName() const override { return "Key"; }

    const LayoutClass* switchToLayoutClass = nullptr;
    // Milliseconds of holding before the variants open.
    uint32_t keyVariantsDelay = 150;
    // The icon is read at initialize and hides the label; later the two are swapped by isSelected,
    // where a null one leaves the current icon in place.
    std::shared_ptr<engine::DisplayObject> icon, selectedIcon;
    // The skins by kind and state, given by the keyboard that builds the key's
    // layout (null: a plain grey skin).
    std::shared_ptr<engine::DisplayObject> regularKeyUpSkin, regularKeyHoverSkin, regularKeyDownSkin;
    // For every type but characterKey, even if the key has variants.
    std::shared_ptr<engine::DisplayObject> specialKeyUpSkin, specialKeyHoverSkin, specialKeyDownSkin;
    // For character keys that have variants.
    std::shared_ptr<engine::DisplayObject> hasVariantsKeyUpSkin, hasVariantsKeyHoverSkin, hasVariantsKeyDownSkin;

    void changeState(const std::string& state);
    void changeCase(const std::string& word);
    void uppercase();
    void lowercase();

    // The key only carries its relative size; draw works from the actual one.
    double relativeWidth() const { return _relativeWidth; }
    double relativeHeight() const { return _relativeHeight; }
    const std::string& type() const { return _type; }
    const Variants& variants() const { return _variants; }
    // Unset for keys built with a label.
    const std::optional<std::string>& character() const { return _character; }
    // Changes with the letter case, so it should be read afresh rather than kept.
    int32_t charCode() const { return _charCode; }
    bool isPrintable() const;
    bool isVisible() const;
    bool isSpecial() const { return _type != CHARACTER_KEY; }
    // True for an empty list too, as only the optional is tested.
    bool hasVariants() const { return _variants.has_value(); }
    bool isSelected() const { return _isSelected; }
    void isSelected(bool value);
    bool isVariant() const { return _isVariant; }
    // Set by the constructor of the key that owns the variant.
    void isVariant(bool value) { _isVariant = value; }
    // Null until initialize, and afterwards too for a key without variants.
    const std::shared_ptr<engine::Sprite>& variantsContainer() const { return _variantsContainer; }
    std::string label() const;
    void label(const std::string& text);
    // Empty until initialize sets "Up".
    const std::string& state() const { return _state; }
    engine::DisplayObject* skin() const { return _skin.get(); }
    // Whether the long-press timer runs.
    bool variantsTimerRunning() const;

    void dispose() override;
    // The key itself takes the touch (its skins come and go with the state).
    engine::DisplayObject* hitTest(const engine::Point& localPoint) override;

protected:
    void initialize() override;
    void draw() override;

private:
    void _onRemovedFromStage();
    void _onTouch(engine::Event& e);
    void _triggerEvent(const Key& key, const char* type);
    void _onShowAlternates();
    void setLetterCase(bool upper);
    std::shared_ptr<engine::DisplayObject> _buildGenericSkin();
    void startTimer();
    void resetTimer();
    bool touchOn(Key& key, double globalX, double globalY);

    std::optional<std::string> _character;
    int32_t _charCode = 0;
    // The icon now on display, one of the two public ones; null before initialize.
    std::shared_ptr<engine::DisplayObject> _icon;
    bool _isSelected = false;
    bool _isVariant = false;
    std::shared_ptr<engine::Label> _label;
    double _relativeWidth = 1, _relativeHeight = 1;
    // Shares ownership with the public skin field it came from, or is the sole owner of a generic
    // skin.
    std::shared_ptr<engine::DisplayObject> _skin;
    std::string _state;
    std::string _type;
    Variants _variants;
    std::shared_ptr<engine::DelayedCall> _variantsTimer;
    // True from the start of a press until release, removal or dispose; the timer's callback does
    // nothing without it.
    bool _showAlternatesAttached = false;
    std::shared_ptr<engine::Sprite> _variantsContainer;
};
