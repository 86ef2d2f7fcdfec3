/*
 * Builds a row with four equal columns, a check box holder and three labels, and refills it on
 * demand. The constructor creates the parts that stay; Update sets the texts and background and
 * replaces the check box with a fresh image, because its frame and tint depend on the state.
 * Touches on the box are judged in onCheckTouch, other taps arrive through OnRowTap, and both
 * report _index, so Update has to run before a tap can name the right row.
 */
#include "ui/elements/OwnStationCargo.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "base/GameAtlases.h"
#include "base/globalSettings.h"
#include "system/Events.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/Tools.h"

OwnStationCargo::OwnStationCargo() {
    RowLook::UseRowLayout(*this, 0);

    checkLayout = addChild(std::make_shared<engine::LayoutGroup>());
    checkLayout->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(25));
    // Walks over the addresses of the three fields, so one body creates the labels and stores each
    // pointer twice, in its field and in labels. With the holder above, the widths add up to 4 x
    // 25 = 100 percent.
    for (engine::Label** slot : {&CargoName, &Count, &Price}) {
        auto lab = Tools::CreateLabel("", 10, blueColor, false);
        lab->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(25));
        *slot = addChild(lab);
        labels.push_back(*slot);
    }
}

OwnStationCargo::~OwnStationCargo() = default;

// Unhooks the listener before the image leaves its parent, and nulls the pointer so that a second
// call does nothing.
void OwnStationCargo::dropCheckbox() {
    if (!isOnCheckbox) return;
    isOnCheckbox->removeEventListener(engine::EventType::TOUCH, this);
    if (isOnCheckbox->parent()) isOnCheckbox->parent()->removeChild(isOnCheckbox, true);
    isOnCheckbox = nullptr;
}

void OwnStationCargo::Update(int32_t index, bool isOn, const std::string& name, const std::string& count,
                             const std::string& price) {
    if (destroyed()) return;
    _index = index;
    isOnSaved = isOn;
    CountSaved = true;
    CargoName->setText(name);
    Count->setText(count);
    Price->setText(price);
    dropCheckbox();
    setBackgroundSkin(Tools::CreateRowSkin(isOn ? "BG_ActiveMission" : "BG_NonActiveMission", 0.3));

    std::shared_ptr<engine::Texture> tex;
    if (GameAtlases::VECTOR_SPRITES) {
        auto frames = GameAtlases::VECTOR_SPRITES->getTextures("checkBox");
        // Frame 0 is the checked picture, frame 1 the unchecked one. With a single frame and isOn
        // false, want is 1, 1 > 1 fails and frame 0 is used instead.
        std::size_t want = isOn ? 0 : 1;
        if (frames.size() > want) tex = frames[want];
        else if (!frames.empty()) tex = frames.front();
    }
    if (!tex) tex = Tools::FirstTexture(GameAtlases::VECTOR_SPRITES, "checkBox"); // logs the missing art once
    if (!tex) return;
    auto box = std::make_shared<engine::Image>(tex);
    double h = box->height();
    // Scales the box to a height of 24: art 48 high gets 0.5. A zero height skips the division.
    if (h > 0) box->setScale(24 / h);
    box->setColor((isOn ? blueColor : greyColor) & 0xFFFFFFu);
    box->addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onCheckTouch(e); });
    isOnCheckbox = checkLayout->addChild(box);
}

void OwnStationCargo::onCheckTouch(engine::Event& e) {
    if (destroyed() || !isOnCheckbox) return;
    if (e.target() != static_cast<engine::EventDispatcher*>(isOnCheckbox)) return;
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (!te || te->touches().empty()) return;
    const engine::Touch& t = te->touches().front();
    if (t.phase == engine::TouchPhase::Began) {
        checkBeginTouch_ = Coords{t.globalX, t.globalY};
    } else if (t.phase == engine::TouchPhase::Ended && checkBeginTouch_) {
        // Only vertical movement counts, in either direction: a touch from y 100 to y 92 gives 8,
        // which must not exceed ScrollMinShift, or the gesture is taken as scrolling the list.
        double dy = std::fabs(checkBeginTouch_->y - t.globalY);
        checkBeginTouch_.reset();
        if (dy <= globalSettings::ScrollMinShift) DispatchRowEvent(Events::OWNSTATION_CARGO_CHECK, _index);
    }
}

void OwnStationCargo::OnRowTap() { DispatchRowEvent(Events::OWNSTATION_CARGO_SELECT, _index); }

// The check box goes first, while its pointer is still set for removing the listener.
void OwnStationCargo::ClearFields() {
    dropCheckbox();
    labels.clear();
    CargoName = Count = Price = nullptr;
    checkLayout = nullptr;
}
