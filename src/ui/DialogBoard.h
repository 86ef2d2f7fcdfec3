#pragma once
// The story and event dialog board: a panel with the speaker's portrait, the
// speaker's name, the line's text typed out at 15 characters a second and up
// to three answer buttons. It slides in when a line is set and slides out when
// hidden; when fully out it sends DIALOG_PANEL_HIDE.
//
// Closing: a line without answers stays showTimeSec seconds after its text is
// complete, then hides by itself (showTimeSec -1 keeps it until the player
// touches it). A line with answers stays until one is pressed. A touch while
// the text is being typed shows all of it at once and adds 5 seconds.
//
// One height for every line: HEIGHT points tall, its answers in a column at
// its right end, so that the room the game keeps free for it holds whatever
// line comes. A text too long for its room even in the smallest body type
// scrolls up in it as it is typed, its newest line always in view. A board too
// narrow for the speaker's portrait beside the text leaves the portrait out.
//
// Its place is the game's (see BoardPlace): a room that nothing a player taps
// or reads shares. The board slides in from its place's left edge and out the
// same way, drawn and touched only within its place, so it passes over
// nothing else. While its place is away (no room is free), it leaves the
// screen at once and waits, its line and its time kept, and comes back when
// the room is free again. Where its place lets drags pass (over the galaxy
// map), a drag begun on the board moves what lies under it; a tap stays the
// board's.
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
class TouchEvent;
struct Touch;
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
    static constexpr double HEIGHT = 80;           // every line, with answers or without
    // The slide's pace: a board comes in (and goes out) in the time it would
    // take to drop from 120 points above the screen to 4 points under its top
    // edge at this many points a second (about a fifth of a second), whatever
    // its width and its place.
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
    // edge and its width (0: the screen's width); `away` while no room is free
    // for it (the board waits out of view); `passesDrags` where a drag begun on
    // it moves what lies under it; `room` names the room (for the probes and
    // the log). Read whenever a line is set and each frame it is on show;
    // with none it rests at the top of the screen across its width.
    struct Place {
        double x = 0;
        double top = 4;
        double width = 0;
        bool away = false;
        bool passesDrags = false;
        const char* room = "";
    };
    void setPlace(std::function<Place()> place) { place_ = std::move(place); }
    bool hasPlace() const { return static_cast<bool>(place_); }
    Place place() const;
    // What takes a drag begun on the board where its place lets drags pass:
    // the touches as they come, the first of them a Began at the press.
    void setDragThrough(std::function<void(const engine::TouchEvent&)> pass) { dragThrough_ = std::move(pass); }
    bool hasDragThrough() const { return static_cast<bool>(dragThrough_); }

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
    // The board's height: HEIGHT, whatever the line.
    double boardHeight() const { return HEIGHT; }
    // How far the body text is scrolled up in its room (0 while it fits).
    double textScroll() const;
    // The body's room on the board: its left edge, top, width and height.
    engine::Rectangle bodyRoom() const;
    // Whether the speaker's portrait stands beside the text (a board too
    // narrow for both shows the text alone).
    bool showsPortrait() const { return withPortrait_; }
    // The board where it rests, in its parent's space, while any of it is on
    // the screen (sliding in, at rest or sliding out); empty while out of view.
    engine::Rectangle restingBounds() const;
    double restingBottom() const;
    // True once the board has come to rest at its place.
    bool atRest() const;
    // True while the board waits out of view for its band to be free.
    bool isAway() const { return away_; }
    engine::TextField* textField() const { return textField_; }
    // The board's face as it is drawn: what scrolls in its body or waits
    // hidden on it never reaches past it, and while it slides only the part
    // within its place shows.
    engine::Rectangle getBounds(engine::DisplayObject* targetSpace) override;

private:
    void onTouch(engine::Event& e);
    // A touch on the board where its place lets drags pass: true when it is
    // (or becomes) a drag handed on, which is then no tap of the board's.
    bool passDrag(const engine::TouchEvent& e, const engine::Touch& t);
    void onAnswer(engine::Event& e);
    void setPortrait(const std::string& textureName);
    void finishHide();
    // Sizes the body text to the whole line (smaller type for a long line);
    // a text that does not fit even so scrolls in its room as it is typed.
    void fitText();
    // The body's room and the answers' column for the board's width and the
    // line's answers.
    void layoutBoard();
    // The answer buttons in a column at the board's right end.
    void placeButtons();
    // Keeps the newest typed line of the body in view.
    void scrollText();
    // The board's width from its place, its height on the screen.
    void takePlace(const Place& p);
    // The slide's start (out of view) and end (at rest), in points of the drop
    // it keeps the pace of; and the board's left edge for the slide's progress.
    static constexpr double kSlideOut = -(HEIGHT + 40);
    static constexpr double kSlideRest = 4;
    void placeAlongSlide(double rest);
    // Only the part within its place is drawn and touched.
    void clipToPlace(double rest);
    // A board of another width: its text, buttons and edges follow.
    void setBoardWidth(double width);
    // The width of the answers' column (0 for a line without answers).
    double answersWidth() const;

    double width_;
    std::shared_ptr<engine::TextureAtlas> portraits_;
    engine::Quad* background_ = nullptr;
    engine::Quad* edge_ = nullptr;
    engine::Quad* portraitFrame_ = nullptr;
    engine::Quad* portraitInner_ = nullptr;
    engine::Image* portrait_ = nullptr;
    engine::TextField* headerField_ = nullptr;
    engine::TextField* textField_ = nullptr;
    engine::Sprite* textClip_ = nullptr;    // the body's room: the text scrolls in it
    std::shared_ptr<engine::Quad> textMask_;
    std::shared_ptr<engine::Quad> placeMask_;   // the board's place, in its own space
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
    bool away_ = false;
    bool withPortrait_ = true;
    bool hasPortraitPicture_ = false;
    std::function<Place()> place_;
    std::function<void(const engine::TouchEvent&)> dragThrough_;
    // The finger that came down on the board: its id, where (in the parent's
    // space), and whether its drag is handed on.
    int pressId_ = -1;
    double pressX_ = 0, pressY_ = 0;
    bool dragging_ = false;
    double slide_ = kSlideOut;   // from kSlideOut to kSlideRest
};
