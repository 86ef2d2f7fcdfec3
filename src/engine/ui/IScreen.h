#pragma once
// What a navigator knows of the screens it shows: their id and their owner.
#include <string>

namespace engine {

class StackScreenNavigator;

class IScreen {
public:
    virtual ~IScreen() = default;
    const std::string& screenID() const { return screenID_; }
    void setScreenID(std::string id) { screenID_ = std::move(id); }
    // Null once the navigator is gone.
    StackScreenNavigator* owner() const { return owner_; }
    void setOwner(StackScreenNavigator* o) { owner_ = o; }

private:
    std::string screenID_;
    StackScreenNavigator* owner_ = nullptr;
};

} // namespace engine
