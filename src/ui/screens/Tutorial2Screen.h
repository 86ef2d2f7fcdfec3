#pragma once
// The help pages: eleven fixed topics (heading, picture from the help atlas,
// text), in one column or two. The topic list is built on the first showing
// of a run and kept. The back button hides the help menu without leaving the
// page, so the next opening shows the same page.
#include <memory>
#include <vector>

#include "ui/elements/TutorialPart.h"
#include "ui/screens/ShipMenuPage.h"

namespace engine {
class Image;
class LayoutGroup;
}

class Tutorial2Screen : public ShipMenuPage {
public:
    // The help page built last (a dispatch from a disposed one does nothing).
    static inline Tutorial2Screen* _instance = nullptr;
    // The topics, made once per run in the language of that moment.
    static inline std::vector<TutorialPart> tutorialParts;
    // The eleven topics in order; the missions topic joins nine texts with blank lines.
    static std::vector<TutorialPart> MakeParts();

    Tutorial2Screen();
    ~Tutorial2Screen() override;

    std::vector<engine::Image*> _images;
    std::vector<engine::Label*> _labels;

    std::shared_ptr<engine::LayoutGroup> MakeHelpPart(const TutorialPart& part, int columns);
    void backButton_triggeredHandler();
    void dispose() override;

protected:
    void buildPage() override;
};
