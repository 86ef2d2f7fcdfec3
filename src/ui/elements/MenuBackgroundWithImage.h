#pragma once
// The dark background panel of the docked screens, optionally with one large
// picture of the place at its top (only at the highest planet quality).
#include <memory>
#include <string>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class Image;
}
class ScreenFit;

class MenuBackgroundWithImage : public engine::LayoutGroup {
public:
    // `fits`: the list the top picture keeps its fit to the screen's width in
    // (its page's); none: fitted once.
    explicit MenuBackgroundWithImage(std::shared_ptr<ScreenFit> fits = nullptr);
    ~MenuBackgroundWithImage() override;

    engine::Image* topImage = nullptr;

    // The asset manager's picture of that name, spanning the screen's width.
    void AddImage(const std::string& name);
    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<ScreenFit> fits_;
};
