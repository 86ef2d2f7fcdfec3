#pragma once
// An answer button of the dialog board: a framed label. Releasing it sends
// DIALOG_BUTTON_END_TOUCH on the bus with a DialogAnswer.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Event;
class Quad;
class TextField;
}

class DialogButton : public engine::Sprite {
public:
    DialogButton(double width, double height);
    ~DialogButton() override;

    void SetText(const std::string& label, int32_t stepID, int32_t questID);
    // A new size; the label is fitted to it again.
    void setSize(double width, double height);
    const std::string& label() const { return label_; }
    engine::TextField* textField() const { return text_; }
    int32_t stepID = 0;
    int32_t questID = 0;

    // Sends the answer (what a release does).
    void Press();
    void Destroy();

private:
    void onTouch(engine::Event& e);
    std::string label_;
    engine::Quad* frame_ = nullptr;
    engine::Quad* face_ = nullptr;
    engine::TextField* text_ = nullptr;
};
