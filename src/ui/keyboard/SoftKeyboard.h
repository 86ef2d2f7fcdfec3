#pragma once
// The game's own touch keyboard (made on iOS only): holds the key layouts,
// shows one, switches between them, keeps a caps-lock flag per layout, opens
// a callout with variant keys after a long press and passes key presses and
// releases on as KeyEvents from itself. It never edits a text field: the game
// root turns key releases into "TEXTINPUT" bus events.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/FeathersControl.h"

namespace engine {
class Callout;
class Event;
class Sprite;
class Texture;
class TextureAtlas;
}
class Key;
class KeyRow;
class Layout;
struct LayoutClass;

class SoftKeyboard : public engine::FeathersControl {
public:
    static constexpr const char* VERSION = "2.0-beta";
    static constexpr const char* NO_ROWS_ERROR = "SoftKeyboard error: no rows have been defined in the specified layout.";
    static constexpr const char* BAD_INDEX_ERROR = "Requested layout index is invalid.";

    SoftKeyboard();
    ~SoftKeyboard() override;
    const char* styleClassName() const override { return "SoftKeyboard"; }

    std::shared_ptr<engine::DisplayObject> backgroundSkin;
    double padding = 0;

    const std::vector<std::shared_ptr<Layout>>& layouts() const { return _layouts; }
    void layouts(std::vector<std::shared_ptr<Layout>> value) { _layouts = std::move(value); }
    uint32_t layoutIndex() const { return _currentLayoutIndex; }
    // False (logged, nothing changed) for an index not below the number of
    // layouts or before the keyboard is first drawn.
    bool layoutIndex(uint32_t value);
    bool capsLock() const;
    void capsLock(bool value);

    // The built configurations (one per layout, after the first draw) and the shown one.
    const std::vector<std::shared_ptr<engine::Sprite>>& configurations() const { return _configurations; }
    engine::Sprite* currentConfiguration() const;
    // The last variants callout opened.
    engine::Callout* callout() const { return _callout; }
    // Unit key size of the shown layout, as the last layout pass computed it.
    double unitWidth() const { return unitWidth_; }
    double unitHeight() const { return unitHeight_; }

    // The nine skins of a key from the keyboard art; the keyboard gives them to
    // the keys of its layouts, variants included, as it builds them.
    static void setKeyStyles(Key& key);
    static void setSoftKeyboardStyles(SoftKeyboard& keyboard);
    static std::shared_ptr<engine::Texture> getTexture(const std::string& name);

protected:
    void initialize() override;
    void draw() override;

private:
    void _addKeyListenersToConfiguration(engine::Sprite& configuration);
    void _removeKeyListenersFromConfiguration(engine::Sprite& configuration);
    void _onShowVariants(engine::Event& e);
    std::shared_ptr<engine::Sprite> _buildConfiguration(const Layout& layout);
    void _onKeyDown(engine::Event& e);
    void _onKeyUp(engine::Event& e);
    uint32_t _getLayoutIndex(const LayoutClass* cls) const;
    KeyRow* _getWidestRow(engine::Sprite& configuration) const;
    void _changeCapsLockKeyStatus(bool value);
    void _changeKeyCase(const std::string& word);
    void layOut();
    template <class F> void forEachKey(engine::Sprite& configuration, F&& f);

    std::vector<std::shared_ptr<engine::Sprite>> _configurations;
    std::vector<std::shared_ptr<Layout>> _layouts;
    uint32_t _currentLayoutIndex = 0;
    engine::Callout* _callout = nullptr;
    std::weak_ptr<engine::DisplayObject> calloutRef_;
    bool built_ = false;
    double unitWidth_ = 0, unitHeight_ = 0;
};
