/*
 * Draws a framed label, shrinks its type until it fits and reports a release on the bus. SetText
 * stores the label and both ids; setSize uses them to fit the label again, and Press copies the
 * ids into the answer. Destroy nulls the child pointers, and setSize takes a null frame_ as the
 * sign to do nothing.
 */
#include "ui/elements/DialogButton.h"

#include "engine/display/Quad.h"
#include "engine/events/Bus.h"
#include "engine/geom/Rectangle.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "system/Events.h"
#include "data/DialogAnswer.h"

DialogButton::DialogButton(double width, double height) {
    frame_ = addChild(std::make_shared<engine::Quad>(width, height, 0x30B4FF));
    frame_->setAlpha(0.8);
    // One unit smaller on each side than the frame, which leaves a border: 100 x 30 holds a face
    // of 98 x 28.
    face_ = addChild(std::make_shared<engine::Quad>(width - 2, height - 2, 0x12263A));
    face_->setPosition(1, 1);
    engine::TextFormat fmt;
    fmt.font = "DejaVu Sans";
    fmt.size = 11;
    fmt.color = 0xC7EDFF;
    text_ = addChild(std::make_shared<engine::TextField>(width - 6, height, "", fmt));
    text_->setWordWrap(false);
    text_->setX(3);
    text_->setTouchable(false);
    addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouch(e); });
}

DialogButton::~DialogButton() { removeEventListener(engine::EventType::TOUCH, this); }

void DialogButton::SetText(const std::string& label, int32_t step, int32_t quest) {
    // setSize passes label_ itself as the argument; the self-assignment leaves it unchanged.
    label_ = label;
    stepID = step;
    questID = quest;
    // One line, in smaller type when the label is wider than the button, and
    // two small lines for a label that is longer still.
    struct Fit {
        double size;
        bool wrap;
    };
    engine::TextFormat f = text_->format();
    // The first fit that holds wins, and if none does the last one stays. A button 120 wide has a
    // text box of 114 and a limit of 110, so a label measuring 118 at size 11 and 108 at size 10
    // stops at 10. The vertical test rejects wrapped text that is taller than the box.
    for (const Fit& fit : {Fit{11, false}, Fit{10, false}, Fit{9, false}, Fit{9, true}, Fit{8, true}}) {
        f.size = fit.size;
        text_->setFormat(f);
        text_->setWordWrap(fit.wrap);
        text_->setText(label);
        const engine::Rectangle b = text_->textBounds();
        if (b.width <= text_->boxWidth() - 4 && b.y >= 0 && b.bottom() <= text_->boxHeight()) break;
    }
}

void DialogButton::setSize(double width, double height) {
    if (!frame_) return;
    frame_->readjustSize(width, height);
    face_->readjustSize(width - 2, height - 2);
    // The box must have its new size before SetText, which measures against it.
    text_->setBoxSize(width - 6, height);
    if (!label_.empty()) SetText(label_, stepID, questID);
}

void DialogButton::Press() {
    DialogAnswer answer;
    answer.questID = questID;
    answer.stepID = stepID;
    engine::Bus::get().dispatchEventWith(Events::DIALOG_BUTTON_END_TOUCH, false, answer);
}

void DialogButton::onTouch(engine::Event& e) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (!te) return;
    // The board underneath must not take this touch as "skip the typing".
    e.stopPropagation();
    if (te->getTouch(this, engine::TouchPhase::Ended)) Press();
}

void DialogButton::Destroy() {
    removeEventListener(engine::EventType::TOUCH, this);
    removeChildren(0, -1, true);
    frame_ = face_ = nullptr;
    text_ = nullptr;
    // Leaving the parent comes last because it may release the button.
    if (parent()) parent()->removeChild(this, true);
}
