#pragma once
// The story and event dialog board: a panel near the top of the screen with the
// speaker's portrait, the speaker's name, the line's text typed out at 15
// characters a second and up to three answer buttons. It slides in when a line
// is set and slides out when hidden; when fully out it sends DIALOG_PANEL_HIDE.
//
// Closing: a line without answers stays showTimeSec seconds after its text is
// complete, then hides by itself (showTimeSec -1 keeps it until the player
// touches it). A line with answers stays until one is pressed. A touch while
// the text is being typed shows all of it at once and adds 5 seconds.
//
// Its place is one for every layout of a window size: in flight, on the
// galaxy map and over a page it rests at the same spot, so nothing on it moves
// when a page opens or closes under it. The game hands it that place: just
// under the HUD's top row of buttons (which stay in view and take their taps)
// and left of the map's column of route buttons. A line without answers gets a
// shorter board than a line with them. It slides in from the left edge at the
// height it rests at, and out the same way, so it never passes over the top
// row: a tap on a button there reaches the button whenever a line comes, and a
// tap on the board, sliding or at rest, is the board's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/geom/Rectangle.h"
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
    static constexpr double HEIGHT = 112;          // a line with answers
    static constexpr double PLAIN_HEIGHT = 80;     // a line without: no row of answers
    // The slide's pace: a board comes in (and goes out) in the time it would
    // take to drop from above the screen to 4 points under its top edge at
    // this many points a second, counting the height of a board with answers
    // (about a fifth of a second), whatever its width, its kind and its place.
    static constexpr double SLIDE_SPEED = 600;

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

    // Where the board rests, in its parent's space: its left edge, its top
    // edge and its width (0: the screen's width). Read whenever a line is set
    // and each frame it is on show; with none it rests at the top of the
    // screen across its width.
    struct Place {
        double x = 0;
        double top = 4;
        double width = 0;
    };
    void setPlace(std::function<Place()> place) { place_ = std::move(place); }
    bool hasPlace() const { return static_cast<bool>(place_); }
    Place place() const;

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
    // Where the board rests on screen now: its top edge; and its left edge
    // while out of view (beside its place, off the screen's left edge).
    double shownY() const { return place().top; }
    double hiddenX() const;
    // The board's height for the line it shows: HEIGHT with answers,
    // PLAIN_HEIGHT without, or more for a line too long to fit even in the
    // smallest body size.
    double boardHeight() const { return height_; }
    // The board where it rests, in its parent's space, while any of it is on
    // the screen (sliding in, at rest or sliding out); empty while out of view.
    engine::Rectangle restingBounds() const;
    double restingBottom() const;
    // True once the board has come to rest at its place.
    bool atRest() const;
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
    // The height of a board of this kind before a long text grows it.
    double baseHeight() const { return hasOptions_ ? HEIGHT : PLAIN_HEIGHT; }
    // The board's height on the screen and its width from its place.
    void takePlace();
    // The slide's start (out of view) and end (at rest), in points of the drop
    // it keeps the pace of; and the board's left edge for the slide's progress.
    double slideOut() const;
    static constexpr double kSlideRest = 4;
    void placeAlongSlide();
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
    bool fullWidth_ = false;   // made without a width: the screen's, or its place's
    std::function<Place()> place_;
    double height_ = PLAIN_HEIGHT;
    double slide_ = -(HEIGHT + 8);   // from slideOut() to kSlideRest
};
