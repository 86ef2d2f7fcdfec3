#pragma once
// One craft material line of the cargo screen: the material's name at the
// left, and at the right its count against the storage limit as text above a
// progress bar. Display only: it takes no touches.
#include <cstdint>
#include <memory>

#include "ui/elements/ListRow.h"

namespace engine {
class Label;
class LayoutGroup;
class ProgressBar;
}

class ScreenFit;

class MaterialPanel : public ListRow {
public:
    // The index into the material list and the save's counters; an index
    // either lacks shows an empty name or a count of 0.
    // `fits`: the list the bar keeps its fit to the screen's width in (the page's); none: fitted once.
    explicit MaterialPanel(int32_t materialIndex, const std::shared_ptr<ScreenFit>& fits = nullptr);
    ~MaterialPanel() override;

    engine::ProgressBar* Bar = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* countLabel = nullptr;
    engine::LayoutGroup* mainLayout = nullptr;
    engine::LayoutGroup* columnLayout = nullptr;

protected:
    void ClearFields() override;
};
