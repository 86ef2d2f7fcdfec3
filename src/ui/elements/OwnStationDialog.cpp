/*
 * Provides the building blocks from which a subclass's constructor assembles its dialog, and the
 * matching teardown. The constructor makes the shared row layout and the header; the subclass then
 * calls AddRow, MakePicker and AddButtons. The display tree owns the controls, while the vectors
 * keep raw pointers to them, so ReleaseControls has to run from the subclass's dispose before the
 * tree itself is taken down.
 */
#include "ui/elements/OwnStationDialog.h"

#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/Toast.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/elements/PickerEntry.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

OwnStationDialog::OwnStationDialog(const std::string& titleKey) {
    RowLook::UseStackLayout(*this, 10);

    // Has to exist before the first AddRow call, which hands this pointer to the new row.
    rowLayout_ = std::make_shared<engine::HorizontalLayout>();
    rowLayout_->setPadding(10);
    rowLayout_->gap = 10;
    rowLayout_->horizontalAlign = engine::HorizontalAlign::LEFT;
    rowLayout_->verticalAlign = engine::VerticalAlign::MIDDLE;

    auto* header = AddRow();
    // The two empty labels take 10 percent each around the title's 80, which keeps the title
    // column centred.
    auto left = std::make_shared<engine::Label>();
    left->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(10));
    auto title = Tools::CreateLabel(Tools::Text(titleKey), 12, TextColorScreens::White->_color, false, true);
    title->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(80));
    auto right = std::make_shared<engine::Label>();
    right->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(10));
    labels.push_back(header->addChild(left));
    labels.push_back(header->addChild(title));
    labels.push_back(header->addChild(right));
}

OwnStationDialog::~OwnStationDialog() = default;

engine::LayoutGroup* OwnStationDialog::AddRow() {
    auto row = std::make_shared<engine::LayoutGroup>();
    row->setLayout(rowLayout_);
    auto* raw = addChild(row);
    groups.push_back(raw);
    return raw;
}

std::shared_ptr<engine::DefaultListItemRenderer> OwnStationDialog::comboItemRender() {
    return std::make_shared<engine::DefaultListItemRenderer>();
}

std::shared_ptr<engine::PickerList> OwnStationDialog::MakePicker() {
    auto picker = std::make_shared<engine::PickerList>();
    // The pointer form of any_cast yields null on another type instead of throwing, so an item
    // that is neither a PickerEntry nor a string gets an empty label.
    picker->setLabelFunction([](const std::any& item) {
        if (const auto* e = std::any_cast<PickerEntry>(&item)) return e->header;
        if (const auto* s = std::any_cast<std::string>(&item)) return *s;
        return std::string();
    });
    return picker;
}

void OwnStationDialog::AddButtons(engine::LayoutGroup* row, const std::string& addKey, const std::string& cancelKey,
                                  double percentWidth) {
    auto add = std::make_shared<engine::Button>();
    add->setLabel(Tools::Text(addKey));
    // The handler is virtual and is looked up when the button fires, so the subclass's override
    // runs although the listener is attached during construction.
    add->addEventListener(engine::EventType::TRIGGERED, this, [this](engine::Event& e) { addButton_triggeredHandler(e); });
    auto cancel = std::make_shared<engine::Button>();
    cancel->setLabel(Tools::Text(cancelKey));
    cancel->addEventListener(engine::EventType::TRIGGERED, this,
                             [this](engine::Event& e) { cancelButton_triggeredHandler(e); });
    add->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(percentWidth));
    cancel->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(percentWidth));
    addButton = row->addChild(add);
    buttons.push_back(addButton);
    buttons.push_back(row->addChild(cancel));
}

// Gives null when the toast is gone, is not a Toast or is already disposed, so callers need just
// one null test.
engine::Toast* OwnStationDialog::ToastOf(const std::weak_ptr<engine::FeathersControl>& toast) {
    auto sp = toast.lock();
    auto* t = sp ? dynamic_cast<engine::Toast*>(sp.get()) : nullptr;
    return t && !t->isDisposed() ? t : nullptr;
}

void OwnStationDialog::CloseToast(std::weak_ptr<engine::FeathersControl>& toast) {
    // A toast that is already closing is left alone, so a second tap on a button does not close it
    // again.
    if (auto* t = ToastOf(toast))
        if (!t->isClosing()) t->close();
}

// Takes the picker by reference so that the caller's own field becomes null too. The loops also
// bind by reference and null each entry as it goes; calling this twice is harmless, since the
// vectors are then empty and the picker null.
void OwnStationDialog::ReleaseControls(engine::PickerList*& picker) {
    for (auto*& b : buttons) {
        if (!b) continue;
        b->removeEventListeners();
        if (b->parent()) b->parent()->removeChild(b, true);
        b = nullptr;
    }
    buttons.clear();
    // Points to the same button as an entry of the vector and would dangle if kept.
    addButton = nullptr;
    for (auto*& l : labels) {
        if (l && l->parent()) l->parent()->removeChild(l, true);
        l = nullptr;
    }
    labels.clear();
    if (picker) {
        picker->setDataProvider(nullptr);
        picker->removeEventListeners();
        if (picker->parent()) picker->parent()->removeChild(picker, true);
        picker = nullptr;
    }
    // The rows go last because they are the parents of the controls above, whose pointers must
    // still be valid when parent() is called on them.
    for (auto*& g : groups) {
        if (g && g->parent()) g->parent()->removeChild(g, true);
        g = nullptr;
    }
    groups.clear();
}
