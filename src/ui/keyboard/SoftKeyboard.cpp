/*
 * Builds one sprite of key rows per layout on the first draw and from then on shows one of them at
 * a time. _layouts and _configurations run in parallel and _currentLayoutIndex selects from both,
 * so the layouts must be set before that first draw. The shown keys report to the listeners
 * attached here: presses are passed on, while releases may also flip caps lock or change the
 * layout. Changing the layout only swaps sprites and listeners and invalidates the state; the draw
 * that follows sizes the keys through layOut.
 */
#include "ui/keyboard/SoftKeyboard.h"

#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/Callout.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "system/Save/SettingsSave.h"
#include "ui/keyboard/CharCode.h"
#include "ui/keyboard/Key.h"
#include "ui/keyboard/KeyEvent.h"
#include "ui/keyboard/KeyRow.h"
#include "ui/keyboard/Layout.h"


namespace {
// Gives null when the atlas or the region is missing, so the skins set from it may be null. The
// grid square starts `grid` in from the top left corner: with 5 and 40 the first 5 pixels keep
// their size and the next 40 stretch.
std::shared_ptr<engine::DisplayObject> skinOf(const char* region, double grid, double size) {
    auto tex = SoftKeyboard::getTexture(region);
    if (!tex) return nullptr;
    auto img = std::make_shared<engine::Image>(tex);
    img->setScale9Grid(engine::Rectangle{grid, grid, size, size});
    return img;
}
} // namespace

SoftKeyboard::SoftKeyboard() {
    setWidth(screen::width - Platform::_SHIFT_LEFT - Platform::_SHIFT_RIGHT);
    // Landscape is assumed while no settings are loaded. A screen 460 high then gives a keyboard
    // of 200; in portrait the height follows the width, so 480 wide gives 300.
    bool landscape = GameGlobals::save_settings ? GameGlobals::save_settings->_settings2.landscape : true;
    setHeight(landscape ? screen::height / 2.3 : screen::width / 1.6);
    setSoftKeyboardStyles(*this);
}

SoftKeyboard::~SoftKeyboard() = default;

std::shared_ptr<engine::Texture> SoftKeyboard::getTexture(const std::string& name) {
    const auto atlas = GameAtlases::AM ? GameAtlases::AM->getTextureAtlas("keyboard") : nullptr;
    if (!atlas) {
        // Asked for nine times per key, so a missing atlas is reported once instead of once per
        // skin.
        engine::Log::errorOnce("keyboard art is not loaded: keys fall back to plain skins");
        return nullptr;
    }
    return atlas->getTexture(name);
}

void SoftKeyboard::setSoftKeyboardStyles(SoftKeyboard& keyboard) {
    keyboard.backgroundSkin = skinOf("SoftKeyboardGlobalBackground", 15, 0);
    keyboard.padding = 10;
}

// Each call makes new images, because a display object can have only one parent and keys therefore
// cannot share a skin object.
void SoftKeyboard::setKeyStyles(Key& key) {
    key.regularKeyUpSkin = skinOf("SoftKeyboardKeySkinRegularUp", 5, 40);
    key.regularKeyHoverSkin = skinOf("SoftKeyboardKeySkinRegularHover", 5, 40);
    key.regularKeyDownSkin = skinOf("SoftKeyboardKeySkinRegularDown", 5, 40);
    key.specialKeyUpSkin = skinOf("SoftKeyboardKeySkinSpecialUp", 5, 40);
    key.specialKeyHoverSkin = skinOf("SoftKeyboardKeySkinSpecialHover", 5, 40);
    key.specialKeyDownSkin = skinOf("SoftKeyboardKeySkinSpecialDown", 5, 40);
    key.hasVariantsKeyUpSkin = skinOf("SoftKeyboardKeySkinHasVariantsUp", 5, 40);
    key.hasVariantsKeyHoverSkin = skinOf("SoftKeyboardKeySkinHasVariantsHover", 5, 40);
    key.hasVariantsKeyDownSkin = skinOf("SoftKeyboardKeySkinHasVariantsDown", 5, 40);
}

void SoftKeyboard::initialize() {
    // Index 0 keeps the background behind the rows, which are added later on top.
    if (backgroundSkin) addChildAt(backgroundSkin, 0);
}

template <class F> void SoftKeyboard::forEachKey(engine::Sprite& configuration, F&& f) {
    for (int r = 0; r < configuration.numChildren(); ++r) {
        auto* row = dynamic_cast<KeyRow*>(configuration.getChildAt(r));
        if (!row) continue;
        for (auto& key : row->keys)
            if (key) f(*key);
    }
}

engine::Sprite* SoftKeyboard::currentConfiguration() const {
    // Null until the build has succeeded, because _configurations stays empty up to then; callers
    // use this as their test for being built.
    return _currentLayoutIndex < _configurations.size() ? _configurations[_currentLayoutIndex].get() : nullptr;
}

// Null means the layout has no rows, which draw treats as a failure of the whole build.
std::shared_ptr<engine::Sprite> SoftKeyboard::_buildConfiguration(const Layout& layout) {
    if (!layout.rows || layout.rows->empty()) return nullptr;
    auto configuration = std::make_shared<engine::Sprite>();
    for (const auto& keys : *layout.rows) {
        // The keyboard gives the keys of its layouts (and their variants) their
        // skins before any of them is first shown.
        for (const auto& key : keys) {
            if (!key) continue;
            setKeyStyles(*key);
            if (key->variants())
                for (const auto& variant : *key->variants())
                    if (variant) setKeyStyles(*variant);
        }
        // The row copies the pointers, not the keys: the layout and its row share the same Key
        // objects.
        configuration->addChild(std::make_shared<KeyRow>(keys, layout.horizontalGap));
    }
    return configuration;
}

void SoftKeyboard::draw() {
    // The size given at construction stands.
    const double ew = explicitWidth(), eh = explicitHeight();
    // A value differs from itself only when it is NaN, so a size that was never set counts as 0
    // here.
    saveMeasurements(ew == ew ? ew : 0, eh == eh ? eh : 0);
    if (isInvalid(INVALIDATION_FLAG_DATA) && !built_) {
        // Set before the work starts, so a failed build is neither repeated nor logged again on
        // later draws.
        built_ = true;
        std::vector<std::shared_ptr<engine::Sprite>> built;
        for (const auto& layout : _layouts) {
            auto configuration = layout ? _buildConfiguration(*layout) : nullptr;
            if (!configuration) {
                // A layout without rows leaves the keyboard empty rather than half built.
                engine::Log::error(NO_ROWS_ERROR);
                return;
            }
            built.push_back(configuration);
        }
        // Reached only when all layouts were built, so the configurations are complete or absent;
        // layoutIndex refuses every index while they are absent.
        _configurations = std::move(built);
        if (auto* current = currentConfiguration()) {
            addChild(_configurations[_currentLayoutIndex]);
            _addKeyListenersToConfiguration(*current);
            // Setting the flag to its own value looks redundant but brings the case of the letters
            // and the CAPSLOCK key in line with it.
            capsLock(_layouts[_currentLayoutIndex]->capsLock);
        }
    }
    layOut();
    if (backgroundSkin) sizeObject(backgroundSkin.get(), actualWidth(), actualHeight());
}

KeyRow* SoftKeyboard::_getWidestRow(engine::Sprite& configuration) const {
    KeyRow* widest = nullptr;
    for (int r = 0; r < configuration.numChildren(); ++r) {
        auto* row = dynamic_cast<KeyRow*>(configuration.getChildAt(r));
        // The strict comparison lets the upper row win among equally wide ones.
        if (row && (!widest || row->relativeWidth > widest->relativeWidth)) widest = row;
    }
    return widest;
}

void SoftKeyboard::layOut() {
    engine::Sprite* configuration = currentConfiguration();
    if (!configuration || _currentLayoutIndex >= _layouts.size()) return;
    const Layout& layout = *_layouts[_currentLayoutIndex];
    KeyRow* widest = _getWidestRow(*configuration);
    const double P = padding, W = actualWidth(), H = actualHeight();
    const int R = configuration->numChildren();
    // Guards the divisions below against a zero row count or width.
    if (!widest || R == 0 || widest->relativeWidth <= 0) return;
    // Rows and the gaps between them share the height inside the padding: 235 high with padding
    // 10, 4 rows and a gap of 0.1 gives 215 / 4.3 = 50 per row.
    const double uH = (H - 2 * P) / (R + (R - 1) * layout.verticalGap);
    // The widest row fills the width exactly and sets the unit for the others: 1090 inside the
    // padding over 10.9 units makes 100.
    const double uW = (W - 2 * P) / widest->relativeWidth;
    unitWidth_ = uW;
    unitHeight_ = uH;
    double h = uH;
    for (int j = 0; j < R; ++j) {
        auto* row = dynamic_cast<KeyRow*>(configuration->getChildAt(j));
        if (!row) continue;
        double x = 0;
        for (auto& key : row->keys) {
            if (!key) continue;
            double kw = uW * key->relativeWidth();
            h = uH * key->relativeHeight();
            key->setSize(kw, h);
            key->setX(x);
            key->setY(0);
            // Validating at once makes the key take on its new size in this pass.
            key->validate();
            x += kw + uW * layout.horizontalGap;
        }
        double rowWidth = uW * row->relativeWidth;
        // Narrower rows are centred: a row of 900 in 1090 with padding 10 starts at 10 + 95 = 105.
        row->setX(P + (W - 2 * P - rowWidth) * 0.5);
        row->setY(P + j * (h + uH * layout.verticalGap));
    }
}

// `this` is handed over as the owner of each listener, which is what the removal below finds them
// by.
void SoftKeyboard::_addKeyListenersToConfiguration(engine::Sprite& configuration) {
    forEachKey(configuration, [this](Key& key) {
        key.addEventListener(KeyEvent::KEY_DOWN, this, [this](engine::Event& e) { _onKeyDown(e); });
        key.addEventListener(KeyEvent::KEY_UP, this, [this](engine::Event& e) { _onKeyUp(e); });
        key.addEventListener(KeyEvent::SHOW_VARIANTS, this, [this](engine::Event& e) { _onShowVariants(e); });
    });
}

void SoftKeyboard::_removeKeyListenersFromConfiguration(engine::Sprite& configuration) {
    forEachKey(configuration, [this](Key& key) {
        key.removeEventListener(KeyEvent::KEY_DOWN, this);
        key.removeEventListener(KeyEvent::KEY_UP, this);
        key.removeEventListener(KeyEvent::SHOW_VARIANTS, this);
    });
}

// Presses of switch keys go out too, whereas their releases are swallowed in _onKeyUp.
void SoftKeyboard::_onKeyDown(engine::Event& e) { dispatchEvent(e); }

void SoftKeyboard::_onKeyUp(engine::Event& e) {
    auto& ke = static_cast<KeyEvent&>(e);
    auto* key = dynamic_cast<Key*>(e.currentTarget());
    if (ke.charCode() == static_cast<uint32_t>(CharCode::SWITCH_LAYOUT)) {
        if (key && key->switchToLayoutClass)
            layoutIndex(_getLayoutIndex(key->switchToLayoutClass));
        else
            layoutIndex(_currentLayoutIndex + 1 < _layouts.size() ? _currentLayoutIndex + 1 : 0);
        return;
    }
    // Flipped before the event goes out, so listeners asking for capsLock already get the new
    // state.
    if (ke.charCode() == static_cast<uint32_t>(CharCode::CAPS_LOCK)) capsLock(!capsLock());
    // Read before the dispatch and used after it, so listeners still see the layout the key
    // belongs to, whatever they do to the key.
    const LayoutClass* target = key ? key->switchToLayoutClass : nullptr;
    dispatchEvent(e);
    if (target) layoutIndex(_getLayoutIndex(target));
}

// The first layout whose class or base class matches wins. Without a match the current index comes
// back, so the caller ends up showing the same layout again.
uint32_t SoftKeyboard::_getLayoutIndex(const LayoutClass* cls) const {
    for (size_t i = 0; i < _layouts.size(); ++i)
        if (_layouts[i] && _layouts[i]->isInstanceOf(cls)) return static_cast<uint32_t>(i);
    return _currentLayoutIndex;
}

bool SoftKeyboard::layoutIndex(uint32_t value) {
    if (value >= _layouts.size() || value >= _configurations.size()) {
        engine::Log::error(BAD_INDEX_ERROR);
        return false;
    }
    // The old configuration must be detached while _currentLayoutIndex still points at it; once
    // the index changes, currentConfiguration returns the new one.
    if (auto* current = currentConfiguration()) {
        _removeKeyListenersFromConfiguration(*current);
        // The release that switched is still being dispatched by one of these keys.
        engine::FeathersControl::releaseLater(_configurations[_currentLayoutIndex]);
        removeChild(current);
    }
    _currentLayoutIndex = value;
    addChild(_configurations[value]);
    _addKeyListenersToConfiguration(*_configurations[value]);
    // Each layout remembers its own caps lock, so the new keys are set from their layout's flag
    // and not from the one just left.
    capsLock(_layouts[value]->capsLock);
    // The state flag is enough to get the new rows laid out, since draw calls layOut regardless of
    // the flag.
    invalidate(INVALIDATION_FLAG_STATE);
    return true;
}

bool SoftKeyboard::capsLock() const {
    return _currentLayoutIndex < _layouts.size() && _layouts[_currentLayoutIndex] &&
           _layouts[_currentLayoutIndex]->capsLock;
}

// Stores the flag in the current layout and then applies it to the shown keys. Before the build
// there are none, so just the flag changes and draw applies it later.
void SoftKeyboard::capsLock(bool value) {
    if (_currentLayoutIndex >= _layouts.size() || !_layouts[_currentLayoutIndex]) return;
    _layouts[_currentLayoutIndex]->capsLock = value;
    _changeKeyCase(value ? "uppercase" : "lowercase");
    _changeCapsLockKeyStatus(value);
}

void SoftKeyboard::_changeKeyCase(const std::string& word) {
    if (auto* current = currentConfiguration()) forEachKey(*current, [&](Key& key) { key.changeCase(word); });
}

void SoftKeyboard::_changeCapsLockKeyStatus(bool value) {
    if (auto* current = currentConfiguration())
        forEachKey(*current, [&](Key& key) {
            if (key.charCode() == CharCode::CAPS_LOCK) key.isSelected(value);
        });
}

void SoftKeyboard::_onShowVariants(engine::Event& e) {
    // The weak reference is tested first because _callout is a raw pointer that may outlive its
    // object. A callout still on stage blocks a second one.
    if (calloutRef_.lock() && _callout && _callout->stage()) return;
    auto* key = dynamic_cast<Key*>(e.currentTarget());
    if (!key || !key->variantsContainer() || !key->parent()) return;
    // The key's position is relative to its row, so the row has to convert it.
    engine::Point corner = key->parent()->localToGlobal(engine::Point{key->x(), key->y()});
    // A key too near the top gets its callout below: at a height of 50 that is any key starting
    // above 75.
    auto position = corner.y < 1.5 * key->height() ? engine::RelativePosition::BOTTOM : engine::RelativePosition::TOP;
    _callout = engine::Callout::show(key->variantsContainer(), key, {position}, true);
    if (!_callout) return;
    calloutRef_ = _callout->weak();
    const double n = key->variants() ? static_cast<double>(key->variants()->size()) : 0;
    engine::DisplayObject* arrow = _callout->arrowSkin(engine::RelativePosition::TOP);
    const double arrowH = arrow ? objectHeight(arrow) : 0;
    _callout->setHeight(key->height() + 2 * _callout->padding() + arrowH + _callout->arrowGap());
    // Room for the variants at the key's own width with 5 between them: three of 40 take 120 + 10,
    // plus padding.
    _callout->setWidth(key->width() * n + 5 * (n - 1) + 2 * _callout->padding());
}
