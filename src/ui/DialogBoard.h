#pragma once
// The story and event dialog board: a panel at the top of the screen with the
// speaker's portrait, the speaker's name, the line's text typed out at 15
// characters a second and up to three answer buttons. It slides in when a line
// is set and slides out when hidden; when fully out it sends DIALOG_PANEL_HIDE.
//
// Closing: a line without answers stays showTimeSec seconds after its text is
// complete, then hides by itself (showTimeSec -1 keeps it until the player
// touches it). A line with answers stays until one is pressed. A touch while
// the text is being typed shows all of it at once and adds 5 seconds.
//
// The board lies over everything, so it keeps clear of a page's header: while
// a menu page is open over the flight the board rests just under that page's
// header (its Back or Close stays in view and takes its taps), and moves up or
// down when a page opens or closes under it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "base/GameAtlases.h"
#include "universe/Managers/DialogView.h"

namespace engine {
class Event;
class Image;
class Quad;
class TextField;
class TextureAtlas;
}
class DialogButton;
class DialogText;

class DialogBoard : public engine::Sprite, public DialogView {
public:
    static constexpr double TYPE_SPEED = 15;      // characters a second
    static constexpr double TOUCH_EXTRA_SEC = 5;
    static constexpr int MAX_ANSWERS = 3;
    static constexpr double HEIGHT = 112;
    static constexpr double SLIDE_SPEED = 600;     // pixels a second

    // `width` 0 takes the screen's width. Portraits come from
    // GameAtlases::VECTOR_SPRITES_CHARS unless an atlas is given.
    explicit DialogBoard(double width = 0, std::shared_ptr<engine::TextureAtlas> portraits = nullptr);
    ~DialogBoard() override;

    // True while the board shows a line; false from the moment it starts to hide.
    static bool _isOpened;
    bool _isHiden = true;

    void SetDialog(const DialogText* line) override;
    void Hide() override;
    void Update(double dt) override;
    void Destroy() override;
    bool isOpen() const override { return _isOpened; }
    bool isHidden() const override { return _isHiden; }

    // A touch on the board (what a released touch does).
    void Touch();

    // The bottom edge of the header of the page open over the flight, in the
    // board's parent space; NaN when no page is open (the game root hands it in).
    void setPageHeaderBottom(std::function<double()> bottom) { pageHeaderBottom_ = std::move(bottom); }
    bool keepsClearOfPages() const { return static_cast<bool>(pageHeaderBottom_); }

    // The parsed answers of an option string: (id, label) of the first three
    // entries; an entry that does not split into exactly two parts at "="
    // leaves its place empty (id 0, empty label, `used` false).
    struct Answer {
        bool used = false;
        int32_t id = 0;
        std::string label;
    };
    static std::vector<Answer> ParseOptions(const std::string& options);

    // State, readable by tests and the dialog manager.
    bool hasOptions() const override { return hasOptions_; }
    bool typedAll() const override { return typed_ >= static_cast<double>(textLength_); }
    const std::string& header() const { return header_; }
    std::string shownText() const;
    double timeLeft() const { return timeLeft_; }
    const std::vector<DialogButton*>& buttons() const { return buttons_; }
    // Where the board rests on screen now: at the top, or under an open page's header.
    double shownY() const;
    double hiddenY() const { return hiddenY_; }
    // The board's height for the line it shows: HEIGHT, or more for a line too
    // long to fit even in the smallest body size.
    double boardHeight() const { return height_; }
    // The bottom edge of the board where it rests on screen, in its parent's
    // space, while it shows a line or slides in to show one; NaN while it is
    // out of view or leaving.
    double restingBottom() const;
    engine::TextField* textField() const { return textField_; }

private:
    void onTouch(engine::Event& e);
    void onAnswer(engine::Event& e);
    void setPortrait(const std::string& textureName);
    void finishHide();
    // Sizes the body text to the whole line (smaller type for a long line) and
    // grows the board when it still does not fit, so that the text never runs
    // under the answers or off the board.
    void fitText();
    void layoutBoard();
    // The answer buttons in a row under the text, as wide as the board allows.
    void placeButtons();
    // A board of another width: its text, buttons and edges follow.
    void setBoardWidth(double width);

    double width_;
    std::shared_ptr<engine::TextureAtlas> portraits_;
    engine::Quad* background_ = nullptr;
    engine::Quad* edge_ = nullptr;
    engine::Quad* portraitFrame_ = nullptr;
    engine::Image* portrait_ = nullptr;
    engine::TextField* headerField_ = nullptr;
    engine::TextField* textField_ = nullptr;
    std::vector<DialogButton*> buttons_;

    std::string header_;
    std::string text_;
    size_t textLength_ = 0;    // in characters (code points)
    double typed_ = 0;
    size_t shownChars_ = 0;
    double timeLeft_ = 0;
    int32_t showTimeSec_ = 0;
    bool hasOptions_ = false;
    bool closing_ = false;
    double shownY_ = 4;   // at the top of the screen, with no page open
    std::function<double()> pageHeaderBottom_;
    double height_ = HEIGHT;
    double hiddenY_ = -HEIGHT - 8;
};
