#pragma once
// What a navigator knows of the screens it shows: their id, their owner, and
// what the screen that asked for them handed over.
#include <any>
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
    // What the screen that asked for this one handed over with the request
    // (the data of its push event), given once, after the screen is made and
    // before it reaches the stage. Empty when the request carried nothing.
    virtual void takeHandOver(const std::any& handOver) { (void)handOver; }

private:
    std::string screenID_;
    StackScreenNavigator* owner_ = nullptr;
};

} // namespace engine
