/*
 * Builds the help page from a list of topics and takes its pictures and labels down again.
 * buildPage fills the shared tutorialParts through MakeParts when it is empty, turns the topics
 * into groups with MakeHelpPart and deals them over the columns. MakeHelpPart notes the images and
 * labels it makes in _images and _labels, which dispose walks before the base class does its own
 * work.
 */
#include "ui/screens/Tutorial2Screen.h"

#include "base/GameAtlases.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/VerticalLayout.h"
#include "base/screen.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/HelpPictures.h"
#include "ui/elements/Tools.h"

using namespace engine;

std::vector<TutorialPart> Tutorial2Screen::MakeParts() {
    auto part = [](const char* header, const std::string& text, const char* image) {
        TutorialPart p;
        p.header = Text(header);
        p.text = text;
        p.imageName = std::string(image);
        return p;
    };
    std::string missions;
    // The blank line goes in front of a text, and only once missions holds something, so the
    // joined string neither starts nor ends with a gap.
    for (const char* key : {"TutorialText41", "TutorialText41.1", "TutorialText42", "TutorialText43", "TutorialText44",
                            "TutorialText45", "TutorialText46", "TutorialText46.1", "TutorialText47"})
        missions += (missions.empty() ? "" : "\n\n") + Text(key);
    return {
        part("TutorialBattleH", Text("TutorialBattleT"), "combat"),
        part("HelpMissionH1", missions, "missions"),
        part("TutorialPowerH", Text("TutorialPowerT"), "threeSystems"),
        part("TutorialTradeH", Text("TutorialTradeT"), "cargoSystem"),
        part("TutorialBountyH", Text("TutorialBountyT"), "bounty"),
        part("TutorialExploreH", Text("TutorialExploreT"), "blackHole"),
        part("TutorialMiningH", Text("TutorialMiningT"), "collecting"),
        part("TutorialRepH", Text("TutorialRepT"), "ranks"),
        part("TutorialEngrnH", Text("TutorialEngrnT"), "repair"),
        part("TutorialFleetH", Text("TutorialFleetT"), "fleet"),
        part("TutorialQuestH", Text("TutorialQuestT"), "dialogs"),
    };
}

Tutorial2Screen::Tutorial2Screen() : ShipMenuPage("HelpHeadersHeader") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

Tutorial2Screen::~Tutorial2Screen() {
    // A newer page may have taken over _instance since; clearing it regardless would lose that
    // page.
    if (_instance == this) _instance = nullptr;
}

void Tutorial2Screen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    layout->gap = 10;
    layout->paddingTop = 5;
    setLayout(layout);
    const int columns = Columns();
    auto grid = std::make_shared<ColumnsLayout>(columns, "justify", "justify");
    ColumnsLayout* raw = addItem(grid);
    if (tutorialParts.empty()) tutorialParts = MakeParts();
    for (size_t i = 0; i < tutorialParts.size(); ++i) {
        auto part = MakeHelpPart(tutorialParts[i], columns);
        FitColumn(*part, columns);
        // The column index runs 0, 1, 0, 1: with two columns the battle topic stands in the first,
        // the missions in the second and the power topic in the first again.
        raw->addChildToColumn(part, static_cast<int>(i % 2));
    }
    _instance = this;
}

std::shared_ptr<LayoutGroup> Tutorial2Screen::MakeHelpPart(const TutorialPart& part, int columns) {
    auto group = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    layout->gap = 10;
    layout->paddingTop = 5;
    group->setLayout(layout);

    auto heading = std::make_shared<Label>();
    heading->setText(part.header.value_or(""));
    StyleLabel(*heading, 12, 0xFFC7E8F1);
    heading->setTouchable(false);
    if (auto skin = Tools::CreateIcon(GameAtlases::VECTOR_INTERFACE, "bg_blue_small")) heading->setBackgroundSkin(skin);
    _labels.push_back(group->addChild(heading));

    const std::string imageName = part.imageName.value_or("");
    if (!imageName.empty()) {
        // The help pictures are not loaded at start-up: the first page that
        // shows one loads them, unless the menu that leads here prepared them.
        HelpPictures::loadNow();
        // If the atlas has no picture of that name, the topic is shown with its heading and text
        // alone.
        if (auto tex = Tools::FirstTexture(GameAtlases::HELP_SPRITES, imageName)) {
            auto image = std::make_shared<Image>(tex);
            image->setTouchable(false);
            const double width = ColumnWidth(columns);
            // Scales the picture evenly to the column: a texture 400 wide in a column of 300 gets
            // 0.75. The check keeps a zero width out of the division.
            if (tex->width() > 0) image->setScale(width / tex->width());
            auto row = Tools::CreateRowLayout(1, 0, 0, "left", true);
            _images.push_back(row->addChild(image));
            group->addChild(row);
        }
    }
    auto body = std::make_shared<Label>();
    if (auto skin = Tools::CreateIcon(GameAtlases::VECTOR_SPRITES, "BG_NonActiveMission")) {
        skin->setAlpha(0.4);
        body->setBackgroundSkin(skin);
    }
    body->setPadding(10);
    body->setWordWrap(true);
    body->setText(part.text.value_or(""));
    FitColumn(*body, columns);
    FitColumn(*heading, columns);
    _labels.push_back(group->addChild(body));
    return group;
}

void Tutorial2Screen::backButton_triggeredHandler() {
    PlayButton();
    hideHelpMenu();
}

void Tutorial2Screen::dispose() {
    // A second call returns here, before it can reach the lists or the base class again.
    if (isDisposed()) return;
    // These are raw pointers to elements that the display tree owns, so they are used before the
    // base class disposes that tree. An element with no parent is only forgotten; the others are
    // detached and, through the true argument, disposed. Setting the entry to null and clearing
    // the list leaves no stale pointer behind.
    for (Image*& image : _images) {
        if (image && image->parent()) image->removeFromParent(true);
        image = nullptr;
    }
    _images.clear();
    for (Label*& label : _labels) {
        if (label && label->parent()) label->removeFromParent(true);
        label = nullptr;
    }
    _labels.clear();
    ShipMenuPage::dispose();
}
