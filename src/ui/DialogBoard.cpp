/*
 * Drives a sliding dialog panel step by step from Update. SetDialog fills in the name, answers,
 * text and portrait and opens the board; later Updates slide it in, type the text and count down
 * its time. A touch, an answer or the countdown leads to Hide, which only marks the board as
 * closing; Update then slides it out, and finishHide sends DIALOG_PANEL_HIDE. Layout depends on
 * order: the answers fix the column's width, that fixes the body's room, and the text is fitted to
 * that room last. The position is asked of place() again on each Update, so the board follows a
 * place that moves.
 */
#include "ui/DialogBoard.h"

#include <limits>

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/geom/Rectangle.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/input/TouchEvent.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/io/NumberFormat.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "data/CharacterType.h"
#include "data/DialogAnswer.h"
#include "ui/elements/DialogButton.h"

// Static, so one flag serves all DialogBoard objects: whichever board wrote it last decides what
// isOpen() says.
bool DialogBoard::_isOpened = false;

namespace {

constexpr double kPad = 8;
constexpr double kHeaderH = 18;
// The answers' column: up to three buttons, as tall as the board holds them.
constexpr double kButtonW = 132;
constexpr double kButtonMinW = 96;
constexpr double kButtonH = 20;
constexpr double kButtonGap = 4;
// The portrait's square: the board's height within its margins.
constexpr double kPortrait = DialogBoard::HEIGHT - 2 * kPad;
// 8 * 2 + 64 = 80: margin, portrait square, margin.
constexpr double kTextX = kPad * 2 + kPortrait;
// The least room a line's text keeps beside the portrait; a board narrower
// than that for the line shows the text alone.
constexpr double kMinBodyBesidePortrait = 110;
// How far a finger moves on the board before it is a drag, not a tap.
constexpr double kDragStart = 6;
// The body starts at 24 and is 46 tall, so it ends at 70, clear of the edge line drawn at 78.
constexpr double kBodyTop = kPad + 16;
// The body's room under the speaker's name, and its type sizes from the
// usual one down to the smallest still read on a phone.
constexpr double kBodyH = DialogBoard::HEIGHT - kPad * 2 - kHeaderH;
// Three buttons and two gaps take 3 * 20 + 2 * 4 = 68, exactly the 68 allowed, so a taller button,
// a wider gap or a fourth answer stops the build here.
static_assert(DialogBoard::MAX_ANSWERS * kButtonH + (DialogBoard::MAX_ANSWERS - 1) * kButtonGap <=
                  DialogBoard::HEIGHT - 2 * 6,
              "the answers' column fits the board");
// Keep these from largest to smallest: fitText stops at the first size that fits.
constexpr double kBodySizes[] = {12, 11, 10};

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once. The typing speed and shownChars_ are in this unit, not in bytes.
size_t codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `count` code points of a UTF-8 text.
std::string prefix(const std::string& s, size_t count) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The cut falls on the first byte of the next code point, so a letter is never split:
            // two code points of "aéb" give the three bytes of "aé".
            if (n == count) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

// Keeps empty parts, and an empty text gives one empty part. ParseOptions relies on this to hold
// an entry's slot.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

} // namespace

DialogBoard::DialogBoard(double width, std::shared_ptr<engine::TextureAtlas> portraits)
    : width_(width > 0 ? width : (screen::width > 0 ? screen::width : 480)), portraits_(std::move(portraits)) {
    // Must be set before hiddenX() below, since place() reads it to decide whether a missing width
    // means the screen's.
    fullWidth_ = width <= 0;
    const double side = kPortrait;
    background_ = addChild(std::make_shared<engine::Quad>(width_, HEIGHT, 0x0A1624));
    background_->setAlpha(1);
    edge_ = addChild(std::make_shared<engine::Quad>(width_, 2, 0x30B4FF));
    edge_->setY(HEIGHT - 2);
    portraitFrame_ = addChild(std::make_shared<engine::Quad>(side + 4, side + 4, 0x30B4FF));
    portraitFrame_->setPosition(kPad - 2, kPad - 2);
    portraitInner_ = addChild(std::make_shared<engine::Quad>(side, side, 0x12263A));
    portraitInner_->setPosition(kPad, kPad);

    const double textX = kTextX;
    const double textW = std::max(1.0, width_ - textX - kPad);
    engine::TextFormat head;
    head.font = "basis33";
    head.size = 16;
    head.color = 0x30B4FF;
    head.horizontalAlign = engine::Align::Left;
    head.verticalAlign = engine::Align::Top;
    headerField_ = addChild(std::make_shared<engine::TextField>(textW, kHeaderH, "", head));
    headerField_->setPosition(textX, kPad - 2);
    headerField_->setTouchable(false);

    engine::TextFormat body;
    body.font = "DejaVu Sans";
    body.size = kBodySizes[0];
    body.color = 0xFFFFFF;
    body.horizontalAlign = engine::Align::Left;
    body.verticalAlign = engine::Align::Top;
    // The body in its room: a text taller than the room scrolls in it.
    textClip_ = addChild(std::make_shared<engine::Sprite>());
    textClip_->setPosition(textX, kBodyTop);
    textClip_->setTouchable(false);
    textMask_ = std::make_shared<engine::Quad>(textW, kBodyH, 0xFFFFFF);
    // The mask is kept in textMask_ as well, because layoutBoard resizes it whenever the body's
    // room changes.
    textClip_->setMask(textMask_);
    textField_ = textClip_->addChild(std::make_shared<engine::TextField>(textW, kBodyH, "", body));
    textField_->setTouchable(false);

    // Answer buttons in a column at the right end; a narrow board narrows them.
    for (int i = 0; i < MAX_ANSWERS; ++i) {
        auto* b = addChild(std::make_shared<DialogButton>(kButtonW, kButtonH));
        b->setVisible(false);
        buttons_.push_back(b);
    }
    layoutBoard();
    // Drawn and touched only within its place, also while it slides.
    placeMask_ = std::make_shared<engine::Quad>(width_, HEIGHT, 0xFFFFFF);
    setMask(placeMask_);

    setPosition(hiddenX(), place().top);
    setVisible(false);
    addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouch(e); });
    engine::Bus::get().addEventListener(Events::DIALOG_BUTTON_END_TOUCH, this,
                                        [this](engine::Event& e) { onAnswer(e); });
    // A board of the screen's width takes a new screen's width.
    if (width <= 0)
        engine::Bus::get().addEventListener(engine::EventType::RESIZE, this, [this](engine::Event&) { takePlace(place()); });
}

// Replaces unusable values from the callback: a left edge or top that is not finite becomes 0 or
// 4. The width test is written as !(p.width > 0) so that NaN counts as missing too. A board made
// with its own width keeps 0 here, which takePlace reads as "leave the width alone".
DialogBoard::Place DialogBoard::place() const {
    Place p = place_ ? place_() : Place{};
    if (!std::isfinite(p.x)) p.x = 0;
    if (!std::isfinite(p.top)) p.top = Place{}.top;
    if (!(p.width > 0) && fullWidth_) p.width = screen::width > 0 ? screen::width : 480;
    return p;
}

void DialogBoard::takePlace(const Place& p) {
    if (p.width > 0) setBoardWidth(p.width);
    // A board on show gets only its width, height and mask from here; its x belongs to
    // placeAlongSlide, which works from the slide's progress.
    if (y() != p.top) setY(p.top);
    // Out of view it waits beside its place, ready to slide in.
    if (_isHiden) {
        slide_ = kSlideOut;
        const double hidden = p.x - width_ - 8;
        if (x() != hidden) setX(hidden);
    }
    clipToPlace(p.x);
}

double DialogBoard::hiddenX() const { return place().x - width_ - 8; }

// Turns slide_ into a share of the way out: 0 at kSlideRest (4), 1 at kSlideOut (-120). At -58 the
// share is 62 / 124 = 0.5, so a 480-wide board stands 244 left of its rest. The time taken is thus
// the same for every width, about 0.2 s.
void DialogBoard::placeAlongSlide(double rest) {
    const double out = (kSlideRest - slide_) / (kSlideRest - kSlideOut);
    setX(slide_ >= kSlideRest ? rest : rest - out * (width_ + 8));
    clipToPlace(rest);
}

void DialogBoard::clipToPlace(double rest) {
    if (!placeMask_) return;
    if (placeMask_->width() != width_ || placeMask_->height() != HEIGHT) placeMask_->readjustSize(width_, HEIGHT);
    // The mask lies in the board's own space, so it moves against the board to stay still in the
    // parent's. With rest 0 and x -244 it stands at 244, and just the board's right-hand part
    // shows.
    placeMask_->setPosition(rest - x(), 0);
}

// The exact comparison of doubles works because Update clamps slide_ to kSlideRest itself.
bool DialogBoard::atRest() const { return !_isHiden && !closing_ && !away_ && slide_ == kSlideRest; }

double DialogBoard::answersWidth() const {
    if (!hasOptions_) return 0;
    // A width of 360 gives 108; 480 would give 144 and is held to 132; 300 would give 90 and is
    // raised to 96.
    return std::clamp(width_ * 0.3, kButtonMinW, kButtonW);
}

engine::Rectangle DialogBoard::bodyRoom() const {
    const double answers = answersWidth();
    const double right = width_ - kPad - (answers > 0 ? answers + kPad : 0);
    const double left = withPortrait_ ? kTextX : kPad;
    // At least 1 wide, so the text field and its mask never get a zero or negative size on a very
    // narrow board.
    return engine::Rectangle(left, kBodyTop, std::max(1.0, right - left), kBodyH);
}

void DialogBoard::placeButtons() {
    const double w = answersWidth();
    int shown = 0;
    for (DialogButton* b : buttons_)
        if (b->visible()) ++shown;
    // The column stands at the right end, its buttons centred on the board's height.
    const double column = shown * kButtonH + std::max(0, shown - 1) * kButtonGap;
    // Three answers start at 6, two at 18, one at 30.
    const double top = (HEIGHT - column) / 2;
    double y = top;
    for (DialogButton* b : buttons_) {
        // Without answers the column's width is 0; the hidden buttons then take the full width
        // rather than none.
        const double bw = w > 0 ? w : kButtonW;
        if (b->width() != bw) b->setSize(bw, kButtonH);
        b->setX(width_ - kPad - bw);
        // A hidden one waits at the column's top, within the board.
        b->setY(b->visible() ? y : std::min(top, HEIGHT - kButtonH));
        // Hidden buttons take no space, so answers in the first and third slots close up and stand
        // at 18 and 42.
        if (b->visible()) y += kButtonH + kButtonGap;
    }
}

// Call this after the buttons' visibility and hasOptions_ are set, since both feed the column. It
// places things but does not fit the text again; callers follow it with fitText.
void DialogBoard::layoutBoard() {
    if (!background_) return;
    background_->readjustSize(width_, HEIGHT);
    edge_->readjustSize(width_, 2);
    edge_->setY(HEIGHT - 2);
    // The portrait beside the text where the board holds both.
    const double answers = answersWidth();
    const double besidePortrait = width_ - kPad - (answers > 0 ? answers + kPad : 0) - kTextX;
    // With answers, a board 320 wide leaves 320 - 8 - 104 - 80 = 128 and keeps the portrait; at
    // 300 it leaves 108, under 110, and the text moves left to the margin.
    withPortrait_ = besidePortrait >= kMinBodyBesidePortrait;
    portraitFrame_->setVisible(withPortrait_);
    portraitInner_->setVisible(withPortrait_);
    if (portrait_) portrait_->setVisible(withPortrait_ && hasPortraitPicture_);
    const engine::Rectangle room = bodyRoom();
    headerField_->setX(room.x);
    textClip_->setX(room.x);
    headerField_->setBoxSize(room.width, kHeaderH);
    textMask_->readjustSize(room.width, room.height);
    // Keeps a box that fitText made taller, so a long text is not cut before it is fitted again.
    textField_->setBoxSize(room.width, std::max(kBodyH, textField_->boxHeight()));
    placeButtons();
}

void DialogBoard::setBoardWidth(double width) {
    if (width <= 0 || width == width_ || !background_) return;
    width_ = width;
    layoutBoard();
    // The line on show wraps again in the new width.
    const std::string shown = textField_->text();
    fitText();
    textField_->setText(shown);
    scrollText();
}

DialogBoard::~DialogBoard() {
    // The bus holds callbacks that capture this board, so they have to go before it does.
    engine::Bus::get().removeEventListener(Events::DIALOG_BUTTON_END_TOUCH, this);
    engine::Bus::get().removeEventListener(engine::EventType::RESIZE, this);
    removeEventListener(engine::EventType::TOUCH, this);
}

std::vector<DialogBoard::Answer> DialogBoard::ParseOptions(const std::string& options) {
    std::vector<Answer> answers(MAX_ANSWERS);
    if (options.empty()) return answers;
    const std::vector<std::string> entries = split(options, ';');
    // An answer keeps the slot of its entry: "1=Yes;;2=No" fills slots 0 and 2 and leaves slot 1
    // unused. Entries past the third are ignored.
    for (size_t i = 0; i < entries.size() && i < static_cast<size_t>(MAX_ANSWERS); ++i) {
        const std::vector<std::string> parts = split(entries[i], '=');
        if (parts.size() != 2) continue;
        answers[i].used = true;
        answers[i].id = engine::toInt32(engine::NumberFormat::toNumber(parts[0]));
        answers[i].label = parts[1];
    }
    return answers;
}

// Shows a new line, also over one still on show or sliding out: slide_ is kept, so the board
// carries on from where it stands. Clearing closing_ drops the old line's hide, and no
// DIALOG_PANEL_HIDE is sent for it.
void DialogBoard::SetDialog(const DialogText* line) {
    if (!line || !line->character) {
        // With nothing to show, listeners get the same event as after a finished line, while the
        // board itself is left as it was.
        engine::Bus::get().dispatchEventWith(Events::DIALOG_PANEL_HIDE);
        return;
    }
    header_ = line->Name.empty() ? line->character->Name() : line->Name;
    headerField_->setText(header_);
    takePlace(place());   // out of view: beside its place, at its height
    hasOptions_ = false;
    const std::vector<Answer> answers = ParseOptions(line->options);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const Answer& a = answers[i];
        buttons_[i]->setVisible(a.used);
        buttons_[i]->setTouchable(a.used);
        if (a.used) {
            buttons_[i]->SetText(a.label, a.id, line->questID);
            hasOptions_ = true;
        }
    }
    // hasOptions_ is final only now, and the room that fitText wraps in depends on it.
    layoutBoard();
    text_ = line->text;
    textLength_ = codePoints(text_);
    typed_ = 0;
    shownChars_ = 0;
    fitText();
    // fitText has just put in the whole line to measure it; typing starts from nothing, and
    // scrollText then undoes the last line's scroll.
    textField_->setText("");
    scrollText();
    showTimeSec_ = line->showTimeSec;
    timeLeft_ = line->showTimeSec;
    setPortrait(line->character->_textureName.empty() ? std::string() : line->character->_textureName.front());
    closing_ = false;
    away_ = false;
    _isHiden = false;
    _isOpened = true;
    setVisible(true);
    // An empty text has nothing to type, so its countdown applies at once: with showTimeSec 0 it
    // starts to close right here, unless it has answers or its place is away.
    if (textLength_ == 0) Update(0);
}

// Tries each size on the whole line, not on the typed part, so the type does not shrink while it
// is typed. It leaves the full text in the field, and the caller must set what is to show.
void DialogBoard::fitText() {
    engine::TextFormat f = textField_->format();
    const double w = bodyRoom().width;
    double needed = 0;
    for (double size : kBodySizes) {
        f.size = size;
        textField_->setFormat(f);
        textField_->setBoxSize(w, kBodyH);
        textField_->setText(text_);
        const engine::Rectangle b = textField_->textBounds();
        needed = b.height > 0 ? b.bottom() + 2 : 0;
        if (needed <= kBodyH) break;
    }
    // Too long even so: the field holds it all and scrolls in the room.
    textField_->setBoxSize(w, std::max(kBodyH, std::ceil(needed)));
}

double DialogBoard::textScroll() const { return textField_ ? -textField_->y() : 0; }

void DialogBoard::scrollText() {
    if (!textField_) return;
    double up = 0;
    if (textField_->boxHeight() > kBodyH && !textField_->text().empty()) {
        const engine::Rectangle b = textField_->textBounds();
        // Measured on the text typed so far: with its bottom at 58 the field moves up 58 + 2 - 46
        // = 14, and before the text outgrows the room it stays at 0.
        up = std::max(0.0, std::ceil(b.bottom() + 2 - kBodyH));
    }
    if (textField_->y() != -up) textField_->setY(-up);
}

void DialogBoard::setPortrait(const std::string& textureName) {
    std::shared_ptr<engine::TextureAtlas> atlas = portraits_ ? portraits_ : GameAtlases::VECTOR_SPRITES_CHARS;
    std::shared_ptr<engine::Texture> tex;
    if (atlas && !textureName.empty()) {
        // A sheet child is stored under its name, or with frame numbers after it.
        tex = atlas->getTexture(textureName);
        if (!tex) {
            auto frames = atlas->getTextures(textureName);
            if (!frames.empty()) tex = frames.front();
        }
    }
    // Remembered for layoutBoard, which would otherwise bring back the previous speaker's picture
    // on the next change of width.
    hasPortraitPicture_ = static_cast<bool>(tex);
    if (!tex) {
        if (!textureName.empty()) engine::Log::errorOnce("DialogBoard: no portrait \"" + textureName + "\"");
        if (portrait_) portrait_->setVisible(false);
        return;
    }
    if (!portrait_) {
        // Frame and inner square were added one after the other, so + 2 puts the picture just
        // above them and below the texts and buttons.
        portrait_ = addChildAt(std::make_shared<engine::Image>(tex), getChildIndex(portraitFrame_) + 2);
    } else {
        portrait_->setTexture(tex);
        portrait_->readjustSize();
    }
    // Fit the portrait into its square, centred, keeping its proportions.
    const double side = kPortrait;
    // The last portrait's scale is cleared first, so the sizes read next are the new picture's
    // own. A 128 by 100 picture gets scale 0.5, becomes 64 by 50 and stands at (8, 15).
    portrait_->setScale(1);
    const double w = portrait_->width(), h = portrait_->height();
    const double s = (w > 0 && h > 0) ? std::min(side / w, side / h) : 1;
    portrait_->setScale(s);
    portrait_->setPosition(kPad + (side - w * s) / 2, kPad + (side - h * s) / 2);
    portrait_->setVisible(withPortrait_);
}

std::string DialogBoard::shownText() const { return prefix(text_, shownChars_); }

void DialogBoard::Update(double dt) {
    if (_isHiden) return;
    // At its place's height (which a new window size moves), sliding in from
    // the left edge to its place or out again.
    const Place p = place();
    takePlace(p);
    // Closing comes before the away check: a board told to hide while away is already fully out,
    // so it finishes in this Update and its event is still sent.
    if (closing_) {
        slide_ = std::max(kSlideOut, slide_ - SLIDE_SPEED * dt);
        placeAlongSlide(p.x);
        if (slide_ <= kSlideOut) finishHide();
        return;
    }
    // No room is free for it: out of view at once (whatever came over its
    // room takes the taps there), the line and its time kept, until the room
    // is free again.
    away_ = p.away;
    if (away_) {
        slide_ = kSlideOut;
        placeAlongSlide(p.x);
        setVisible(false);
        return;
    }
    setVisible(true);
    if (slide_ < kSlideRest)
        slide_ = std::min(kSlideRest, slide_ + SLIDE_SPEED * dt);
    else if (slide_ > kSlideRest)
        slide_ = std::max(kSlideRest, slide_ - SLIDE_SPEED * dt);
    placeAlongSlide(p.x);

    if (!typedAll()) {
        // Fractions add up across frames: at 0.1 s a frame the total runs 1.5, 3, 4.5, showing 1,
        // 3 and 4 characters. The frame that completes the text returns below, so the countdown
        // starts with the next one.
        typed_ += TYPE_SPEED * dt;
        const size_t n = std::min(textLength_, static_cast<size_t>(typed_));
        if (n != shownChars_) {
            shownChars_ = n;
            textField_->setText(prefix(text_, n));
            scrollText();
        }
        return;
    }
    if (shownChars_ != textLength_) {
        shownChars_ = textLength_;
        textField_->setText(text_);
        scrollText();
    }
    // Lines with answers and lines with showTimeSec -1 stop here, so their time never runs down.
    if (hasOptions_ || showTimeSec_ == -1) return;
    timeLeft_ -= dt;
    if (timeLeft_ <= 0) Hide();
}

// Finishing the text and closing the board take two touches. With showTimeSec 3, a touch during
// typing leaves 8 seconds. Once the text is complete, a touch on a line with answers does nothing,
// as only an answer closes it.
void DialogBoard::Touch() {
    if (_isHiden || closing_) return;
    if (!typedAll()) {
        typed_ = static_cast<double>(textLength_);
        shownChars_ = textLength_;
        textField_->setText(text_);
        scrollText();
        timeLeft_ += TOUCH_EXTRA_SEC;
        return;
    }
    if (!hasOptions_) Hide();
}

void DialogBoard::onTouch(engine::Event& e) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (!te) return;
    const engine::Touch* t = te->getTouch(this);
    // The drag check has to come first: the release that ends a handed-on drag would otherwise
    // count as a tap and close the line.
    if (t && passDrag(*te, *t)) return;
    if (te->getTouch(this, engine::TouchPhase::Ended)) Touch();
}

bool DialogBoard::passDrag(const engine::TouchEvent& e, const engine::Touch& t) {
    engine::DisplayObject* space = parent();
    // Measured in the parent's space, so the board sliding under a still finger is not taken for a
    // drag.
    const engine::Point at = space ? t.getLocation(space) : engine::Point(t.globalX, t.globalY);
    if (t.phase == engine::TouchPhase::Began) {
        // An answer takes its own touches; the board's face may start a drag.
        bool onAnswer = false;
        for (DialogButton* b : buttons_) onAnswer = onAnswer || t.isTouching(b);
        // With -1 here, no later phase of a press on an answer can become a drag.
        pressId_ = onAnswer ? -1 : t.id;
        pressX_ = at.x;
        pressY_ = at.y;
        dragging_ = false;
        return false;
    }
    if (t.id != pressId_) return false;
    // A press at (100, 50) moved to (104, 53) has gone 5 and is still a tap; at (105, 54) it has
    // gone 6.4 and becomes a drag. The place is asked only at this moment, so a drag once begun is
    // passed on to its end even if the place changes.
    if (!dragging_ && t.phase == engine::TouchPhase::Moved && dragThrough_ &&
        std::hypot(at.x - pressX_, at.y - pressY_) >= kDragStart && place().passesDrags) {
        dragging_ = true;
        // What lies under hears the press where the finger came down, then the move.
        engine::Touch began = t;
        began.phase = engine::TouchPhase::Began;
        const engine::Point down = space ? space->localToGlobal(engine::Point(pressX_, pressY_))
                                         : engine::Point(pressX_, pressY_);
        // Current and previous position are made equal, so the receiver sees a press without
        // movement.
        began.globalX = began.previousGlobalX = down.x;
        began.globalY = began.previousGlobalY = down.y;
        dragThrough_(engine::TouchEvent({began}, e.shiftKey(), e.ctrlKey()));
    }
    if (!dragging_) {
        if (t.phase == engine::TouchPhase::Ended) pressId_ = -1;
        return false;
    }
    dragThrough_(engine::TouchEvent({t}, e.shiftKey(), e.ctrlKey()));
    if (t.phase == engine::TouchPhase::Ended) {
        dragging_ = false;
        pressId_ = -1;
    }
    return true;
}

// The answer's id is not read here; the event only serves to close a line that has answers.
void DialogBoard::onAnswer(engine::Event&) {
    if (!_isHiden && hasOptions_) Hide();
}

// Gives the place where the board will rest, not its position during the slide, so a layout built
// on it does not shift with each frame.
engine::Rectangle DialogBoard::restingBounds() const {
    if (_isHiden || !visible() || (away_ && slide_ <= kSlideOut)) return {};
    const Place p = place();
    return engine::Rectangle(p.x, p.top, width_, HEIGHT);
}

engine::Rectangle DialogBoard::getBounds(engine::DisplayObject* targetSpace) {
    if (!background_) return engine::Sprite::getBounds(targetSpace);
    // The face within its place.
    engine::Rectangle face(0, 0, width_, HEIGHT);
    if (placeMask_) face = face.intersection(engine::Rectangle(placeMask_->x(), 0, width_, HEIGHT));
    // Fully out, the mask starts 8 past the board's right edge and nothing overlaps. A strip of no
    // width at the mask's left edge then keeps the bounds at the place.
    if (face.isEmpty()) face = engine::Rectangle(placeMask_ ? placeMask_->x() : 0, 0, 0, HEIGHT);
    return getTransformationMatrix(targetSpace).transformRect(face);
}

double DialogBoard::restingBottom() const {
    const engine::Rectangle r = restingBounds();
    // NaN means out of view. It makes ordinary comparisons false, so callers should test for it
    // before using the value.
    return r.isEmpty() ? std::numeric_limits<double>::quiet_NaN() : r.bottom();
}

// Starts the slide out and needs further Updates to finish it. The buttons go at once, so no
// second answer can be pressed on the way out. On a board already hidden it sends no event.
void DialogBoard::Hide() {
    for (DialogButton* b : buttons_) {
        b->setVisible(false);
        b->setTouchable(false);
    }
    _isOpened = false;
    if (_isHiden) return;
    closing_ = true;
}

void DialogBoard::finishHide() {
    closing_ = false;
    away_ = false;
    _isHiden = true;
    slide_ = kSlideOut;
    const Place p = place();
    setX(p.x - width_ - 8);
    clipToPlace(p.x);
    _isOpened = false;
    setVisible(false);
    // Sent last, when the hidden state is complete, so a listener may call SetDialog from it
    // without the new line being undone here.
    engine::Bus::get().dispatchEventWith(Events::DIALOG_PANEL_HIDE);
}

// Takes the board apart for good: the child pointers are cleared, so SetDialog must not be called
// afterwards. DIALOG_PANEL_HIDE is not sent, even if a line was on show.
void DialogBoard::Destroy() {
    engine::Bus::get().removeEventListener(Events::DIALOG_BUTTON_END_TOUCH, this);
    engine::Bus::get().removeEventListener(engine::EventType::RESIZE, this);
    removeEventListener(engine::EventType::TOUCH, this);
    for (DialogButton* b : buttons_) b->Destroy();
    buttons_.clear();
    removeChildren(0, -1, true);
    portrait_ = nullptr;
    headerField_ = textField_ = nullptr;
    textClip_ = nullptr;
    textMask_ = nullptr;
    setMask(nullptr);
    placeMask_ = nullptr;
    background_ = portraitFrame_ = portraitInner_ = nullptr;
    _isOpened = false;
    // Must stay last: the parent may hold the last reference to this board, so nothing may use its
    // members after this.
    if (parent()) parent()->removeChild(this, true);
}
