/*
 * Offers the station types other than the present one in a picker and, on confirmation, charges
 * the price and stores the chosen type in the current save. The constructor fills the picker once,
 * from the save as it is then. Both buttons close the toast through the weak toast_, which
 * setToast must have supplied, and isOpened stays true from construction until dispose.
 */
#include "ui/elements/OwnStationChangeType.h"

#include <string>
#include <vector>

#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/Toast.h"
#include "sound/EffectsSound.h"
#include "system/Save/CargoData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "ui/elements/PickerEntry.h"
#include "ui/elements/Tools.h"

bool OwnStationChangeType::isOpened = false;

void OwnStationChangeType::setToast(engine::Toast* t) {
    // Held weakly, so the dialog does not keep alive the toast that shows it; null empties the
    // link.
    toast_ = t ? t->weak() : std::weak_ptr<engine::FeathersControl>();
}
engine::Toast* OwnStationChangeType::toast() const { return ToastOf(toast_); }

OwnStationChangeType::OwnStationChangeType() : OwnStationDialog("OwnStationTypeH1") {
    isOpened = true;
    auto* row = AddRow();
    auto picker = MakePicker();
    auto list = std::make_shared<engine::ArrayCollection>();
    std::vector<std::string> texts;
    for (int n = 0; n < 6; ++n) texts.push_back(Tools::Text("StationType" + std::to_string(n)));
    auto save = Save::current;
    // Without a station, current is -1 and equals no type, so all six are listed. With type 2 the
    // list is 0, 1, 3, 4, 5: position 2 then holds type 3, which is why the entry carries its own
    // number.
    double current = save && save->_ownStation ? save->_ownStation->_stationType : -1;
    for (int n = 0; n < 6; ++n)
        if (static_cast<double>(n) != current) list->addItem(PickerEntry{texts[static_cast<std::size_t>(n)], n});
    picker->setDataProvider(list);
    comboStationTypes = row->addChild(picker);
    comboStationTypes->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(30));
    AddButtons(row, "OwnStationTypeH2", "OwnStationTypeH3", 30);
}

OwnStationChangeType::~OwnStationChangeType() = default;

void OwnStationChangeType::cancelButton_triggeredHandler(engine::Event&) {
    CloseToast(toast_);
    Tools::PlayEffect(EffectsSound::menuClick);
}

void OwnStationChangeType::addButton_triggeredHandler(engine::Event&) {
    const std::any* item = comboStationTypes ? comboStationTypes->selectedItem() : nullptr;
    const PickerEntry* entry = item ? std::any_cast<PickerEntry>(item) : nullptr;
    // Copies the number before the toast closes, so the picker's item is not read afterwards;
    // entry is then only compared with null.
    const int32_t n = entry ? entry->value : -1;
    CloseToast(toast_);
    if (!entry) return;
    auto save = Save::current;
    if (!save || !save->_ownStation || !save->_cargo) return;
    // The balance must exceed the price: exactly 10,000,000 is refused, 10,000,001 passes and
    // leaves 1.
    if (save->_cargo->balance < changePrice + 1) {
        Tools::PlayEffect(EffectsSound::error);
        Tools::ShowAlert(Tools::Text("OwnStationTypeH5"), Tools::Text(""), {Tools::TextOrKey("OkButton")});
        return;
    }
    save->_cargo->balance -= changePrice;
    save->_ownStation->_stationType = n;
    Tools::PlayEffect(EffectsSound::infoSound);
    Tools::ShowAlert(Tools::Text("OwnStationTypeH4"), Tools::Text(""), {Tools::TextOrKey("OkButton")});
    Tools::PlayEffect(EffectsSound::menuClick);
}

void OwnStationChangeType::dispose() {
    if (isDisposed()) return;
    toast_.reset();
    // Must come before the base dispose, while the raw control pointers still refer to living
    // children.
    ReleaseControls(comboStationTypes);
    OwnStationDialog::dispose();
    isOpened = false;
}
