#include "ui/screens/LoadingScreen.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/StackScreenNavigator.h"
#include "engine/ui/VerticalLayout.h"
#include "system/Events.h"
#include "ui/MainMenu.h"

using namespace engine;

LoadingScreen::LoadingScreen() : ScreenFrame(std::string()) { setHeaderForm(HeaderForm::Hidden); }

LoadingScreen::~LoadingScreen() {
    if (_instance == this) _instance = nullptr;
}

void LoadingScreen::buildPage() {
    useEdgePaddings();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::CENTER;
    layout->verticalAlign = VerticalAlign::MIDDLE;
    layout->gap = 10;
    layout->setPadding(30);
    setLayout(layout);
    auto label = std::make_shared<Label>();
    label->setText(Text("MenuLoadingHeader"));
    StyleLabel(*label, 12, 0xFFFFFF);
    label->setTouchable(false);
    if (auto tex = InterfaceTexture("msg_bar")) {
        auto bg = std::make_shared<Image>(tex);
        bg->setTouchable(false);
        label->setBackgroundSkin(bg);
    }
    label->setPadding(8);
    loadingLabel = addItem(label);
    _instance = this;
    listen(Events::MENU_SWIPE_END, [this](Event&) { onSwipeEnd(); });
    // The page is first laid out after the time step of the frame in which the
    // fade to it began. A frame longer than the fade (a slow machine, a hitch)
    // ends the fade in that step, before this page listens, so its end goes by
    // unheard and the page would say "Loading" for ever: it starts with the
    // next step then.
    StackScreenNavigator* nav = owner();
    if (nav && nav->activeScreen() == this && !nav->isTransitionActive()) {
        std::weak_ptr<FeathersControl> self = weak();
        juggler().delayCall(
            [self, this] {
                if (!self.expired()) onStart();
            },
            0);
    }
}

void LoadingScreen::onSwipeEnd() { onStart(); }

void LoadingScreen::onStart() {
    stopListening(Events::MENU_SWIPE_END);
    if (started) return;
    started = true;
    // The title menu's builder, as the game that made the menu gave it.
    const auto load = MainMenu::_instance ? MainMenu::_instance->loadUniverse : nullptr;
    if (!load) {
        Log::error("loading: there is no game root to build the world");
        return;
    }
    std::weak_ptr<FeathersControl> self = weak();
    load([self, this](double fraction) {
        if (self.expired()) return;
        onProgress(fraction);
    });
}

void LoadingScreen::onProgress(double fraction) {
    const double percent = std::floor(fraction * 100);
    if (loadingLabel)
        loadingLabel->setText(Text("MenuLoadingHeader") + " " + std::to_string(toInt32(percent)) + "%");
    if (fraction == 1 && MainMenu::_instance) MainMenu::_instance->setVisible(false);
}
