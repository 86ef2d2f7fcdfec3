#pragma once
// The quick actions a HUD function button (FN1 to FN3) can be set to. The set
// is closed: the sixteen rows below are the only ones, kept in Enum in creation
// order, and the settings store the chosen row as its index in Enum.
#include <array>
#include <cstdint>
#include <string>

class BindButtons {
public:
    static BindButtons none;
    static BindButtons warp;
    static BindButtons modules;
    static BindButtons autopilot;
    static BindButtons flightAssist;
    static BindButtons systemMap;
    static BindButtons missions;
    static BindButtons silentMode;
    static BindButtons spectrum;
    static BindButtons shieldCells;
    static BindButtons chaffLauncher;
    static BindButtons heatSink;
    static BindButtons zoom;
    static BindButtons drones;
    static BindButtons objectMenu;
    static BindButtons brake;
    static const std::array<const BindButtons*, 16> Enum;

    // Reads every row's description from the language dictionary. The game root
    // calls it once the dictionary is filled; later calls keep the first texts,
    // so a change of language shows only after a restart.
    static void Init();
    // Forgets the descriptions so that Init reads them again (tests).
    static void reset();

    // The row at a stored index; nullptr when the index is past the end.
    static const BindButtons* At(uint32_t index);

    // A function button bound to row `index` was pressed: only `brake` acts on
    // press, sending BUTTON_START_TOUCH with its action name.
    static void SendPress(uint32_t index);
    // The button was released. `flightAssist` and `zoom` change settings rather
    // than send anything: their row is returned for the HUD to apply. Every
    // other row (`none` and `brake` included) sends BUTTON_END_TOUCH with its
    // action name and gives nullptr; an index past the end does nothing.
    static const BindButtons* SendRelease(uint32_t index);

    const char* const _button;       // action name on the button channel; "" for none
    std::string _description;        // picker text, read by Init
    const char* const _texture;      // HUD button icon; "" for none
    const char* const _descriptionKey;

    BindButtons(const BindButtons&) = delete;
    BindButtons& operator=(const BindButtons&) = delete;

private:
    // The set is closed: no further row can be made.
    BindButtons(const char* button, const char* descriptionKey, const char* texture)
        : _button(button), _texture(texture), _descriptionKey(descriptionKey) {}
    static bool initialised_;
};
