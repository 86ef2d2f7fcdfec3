#pragma once
// A large menu row that acts as a named button: a small tinted icon, a title
// and a description line over a textured backdrop. A tap sends
// BUTTON_END_TOUCH with the row's action name (std::string). A description
// longer than the row wraps onto further lines inside it.
#include <memory>
#include <string>

#include "ui/elements/ListRow.h"

namespace engine {
class Image;
class Label;
class LayoutGroup;
class Texture;
}

class ButtonPanleWithIcon : public ListRow {
public:
    // Texts are shown as given (already translated); a null icon shows none.
    ButtonPanleWithIcon(const std::string& btnName, const std::shared_ptr<engine::Texture>& icon,
                        const std::string& title, const std::string& description);
    ~ButtonPanleWithIcon() override;

    std::string _btnName;
    engine::Image* Icon = nullptr;
    engine::Label* Line1 = nullptr;
    engine::Label* Line2 = nullptr;

private:
    engine::LayoutGroup* iconCell_ = nullptr;

protected:
    void draw() override;
    void OnRowTap() override;
    void ClearFields() override;
};
