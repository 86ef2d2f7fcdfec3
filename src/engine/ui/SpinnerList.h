#pragma once
// A list for picking one value on a phone: rows snap so that one sits in the
// middle band, which a selection overlay marks.
#include <memory>

#include "engine/ui/List.h"

namespace engine {

class SpinnerList : public List {
public:
    SpinnerList();
    const char* styleClassName() const override { return "SpinnerList"; }
    void setSelectionOverlaySkin(std::shared_ptr<DisplayObject> skin);
    void dispose() override;

protected:
    void layoutChrome() override;

private:
    std::shared_ptr<DisplayObject> overlay_;
};

} // namespace engine
