#pragma once
// One achievement on the game services' page: its name, what earns it and
// whether it is unlocked (or how far it has come), gold on a green backdrop
// once unlocked, grey while locked. Only shows; a touch does nothing.
#include <cstdint>
#include <string>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class Label;
}

class AchievementRow : public engine::LayoutGroup {
public:
    static constexpr uint32_t kUnlockedColour = 0xFFE9D161u;
    static constexpr uint32_t kLockedColour = 0xFF9AA7B0u;
    static constexpr uint32_t kStateUnlockedColour = 0xFF7CE06Au;

    // Texts are shown as given (already translated); `width` is the row's width.
    AchievementRow(const std::string& name, const std::string& description, const std::string& state, bool unlocked,
                   double width);
    ~AchievementRow() override;

    engine::Label* Name = nullptr;
    engine::Label* Description = nullptr;
    engine::Label* State = nullptr;
    bool unlocked() const { return unlocked_; }

private:
    bool unlocked_ = false;
};
