#pragma once
// The root page of the in-flight settings menu: only a title and a close
// button. The flight interface shows the settings menu and has this page move
// to the page the player asked for (combined settings or the save page).
#include "ui/screens/ScreenFrame.h"

class SettingsScreen : public ScreenFrame {
public:
    static inline SettingsScreen* _instance = nullptr;

    SettingsScreen();
    ~SettingsScreen() override;

    void closeButton_triggeredHandler();

protected:
    void buildPage() override;
};
