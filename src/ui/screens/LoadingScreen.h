#pragma once
// The page between the title menu and the world: once the fade to it has
// ended (MENU_SWIPE_END) it has the game root build the world (through the
// title menu's builder), shows the
// progress the builder reports as a percentage, and hides the title menu
// when the world is complete. Nothing leads back from it.
#include "ui/screens/ScreenFrame.h"

namespace engine {
class Label;
}

class LoadingScreen : public ScreenFrame {
public:
    static inline LoadingScreen* _instance = nullptr;

    LoadingScreen();
    ~LoadingScreen() override;

    engine::Label* loadingLabel = nullptr;
    bool started = false;

    void onSwipeEnd();
    void onStart();
    void onProgress(double fraction);

protected:
    void buildPage() override;
};
