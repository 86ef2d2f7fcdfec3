#pragma once
// The reward card shown when a mission, story step or system event ends: a
// header, a line per reward (credits, reputation, materials) or a failure
// notice, and an accept button that closes the card's toast. It changes no
// game state.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class Button;
class Event;
class Label;
class Toast;
}
class RewardPanel;

class MissionRewardGroup : public engine::LayoutGroup {
public:
    MissionRewardGroup(const std::string& header, double reputation, const std::string& name, int32_t credits,
                       const std::string& materials);
    ~MissionRewardGroup() override;

    std::vector<RewardPanel*> panels;
    engine::Button* AcceptButton = nullptr;
    engine::Label* HeaderLabel = nullptr;

    // A card in a toast that stays until its accept button closes it, in the
    // toast `skin` makes (none: the theme's toast). Toasts live on the pop-up
    // layer: without a screen there is nothing to show it on, and nothing shows.
    static void ShowCard(const std::string& header, double reputation, const std::string& name, int32_t credits,
                         const std::function<std::shared_ptr<engine::Toast>()>& skin = nullptr);

    // The toast that shows the card (held weakly: the toast may close by itself).
    void setToast(engine::Toast* t);
    engine::Toast* toast() const;

    void button_triggeredHandler(engine::Event& e);
    void dispose() override;

private:
    std::weak_ptr<engine::FeathersControl> toast_;
};
