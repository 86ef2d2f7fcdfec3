/*
 * Builds the credits page from three translated texts and leads its header button back to the
 * title page.
 */
#include "ui/screens/CreditsScreen.h"

#include "engine/ui/Label.h"
#include "ui/MainMenu.h"

CreditsScreen::CreditsScreen() : ScreenFrame("MenuCreditsBTN") {
    setHeaderForm(HeaderForm::Return, "MenuReturn");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

CreditsScreen::~CreditsScreen() {
    // Cleared only while it still points here, so destroying an old page does not erase the entry
    // of a newer one.
    if (_instance == this) _instance = nullptr;
}

void CreditsScreen::buildPage() {
    _instance = this;
    useEdgePaddings();
    usePageBackground();
    useMiddleColumnLayout();
    for (const char* key : {"MenuCreditsMain", "MenuCreditsMusic", "MenuCreditsSpecialThanks"}) {
        auto label = std::make_shared<engine::Label>();
        label->setText(Text(key));
        // Wrapping lets long texts run over several lines.
        label->setWordWrap(true);
        labels.push_back(addItem(label));
    }
}

void CreditsScreen::closeButton_triggeredHandler() {
    PlayButton();
    go(MainMenu::MAIN_SCREEN_ID);
}
