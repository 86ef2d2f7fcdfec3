#pragma once
// The credits page of the title menu: three texts one under the other in a
// page that scrolls; its return button goes back to the title page.
#include "ui/screens/ScreenFrame.h"

class CreditsScreen : public ScreenFrame {
public:
    static inline CreditsScreen* _instance = nullptr;

    CreditsScreen();
    ~CreditsScreen() override;

    void closeButton_triggeredHandler();

protected:
    void buildPage() override;
};
