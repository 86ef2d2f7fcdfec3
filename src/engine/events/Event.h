#pragma once
// An event travelling over a dispatcher: a type name, an optional payload and,
// while it is being delivered, its target and current target.
#include <any>
#include <string>

namespace engine {

class EventDispatcher;

class Event {
public:
    Event(std::string type, bool bubbles = false, std::any data = {})
        : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    void setData(std::any d) { data_ = std::move(d); }

    // The payload as T, or nullptr when there is none or it has another type
    // (a wrong type is logged once; it is never a crash).
    template <typename T> const T* dataAs() const {
        if (!data_.has_value()) return nullptr;
        const T* p = std::any_cast<T>(&data_);
        if (!p) reportWrongType();
        return p;
    }

    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { stopsPropagation_ = true; }
    void stopImmediatePropagation() { stopsPropagation_ = stopsImmediatePropagation_ = true; }
    bool stopsPropagation() const { return stopsPropagation_; }
    bool stopsImmediatePropagation() const { return stopsImmediatePropagation_; }

private:
    friend class EventDispatcher;
    void reportWrongType() const;

    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopsPropagation_ = false;
    bool stopsImmediatePropagation_ = false;
};

// Names of the events the engine itself sends.
namespace EventType {
inline constexpr const char* ADDED = "added";
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED = "removed";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* ENTER_FRAME = "enterFrame";
inline constexpr const char* TRIGGERED = "triggered";
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* CHANGE = "change";
inline constexpr const char* RESIZE = "resize";
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* TOUCH = "touch";
inline constexpr const char* KEY_DOWN = "keyDown";
inline constexpr const char* KEY_UP = "keyUp";
// The mouse wheel turned; data: int32_t notches, positive away from the player.
// It bubbles from the object under the pointer up to the stage.
inline constexpr const char* MOUSE_WHEEL = "mouseWheel";
inline constexpr const char* CONTEXT3D_CREATE = "context3DCreate";
inline constexpr const char* ROOT_CREATED = "rootCreated";
} // namespace EventType

} // namespace engine
