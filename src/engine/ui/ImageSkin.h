#pragma once
// An image that changes its texture with the state of the control that owns
// it (up, down, hover, disabled, and the same when selected), keeps the size
// the control gives it across texture changes, and carries size hints.
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/display/Image.h"

namespace engine {

namespace ButtonState {
inline constexpr const char* UP = "up";
inline constexpr const char* DOWN = "down";
inline constexpr const char* HOVER = "hover";
inline constexpr const char* DISABLED = "disabled";
inline constexpr const char* UP_AND_SELECTED = "upAndSelected";
inline constexpr const char* DOWN_AND_SELECTED = "downAndSelected";
inline constexpr const char* HOVER_AND_SELECTED = "hoverAndSelected";
inline constexpr const char* DISABLED_AND_SELECTED = "disabledAndSelected";
} // namespace ButtonState

class ImageSkin : public Image {
public:
    explicit ImageSkin(std::shared_ptr<Texture> defaultTexture = nullptr);

    const std::shared_ptr<Texture>& defaultTexture() const { return default_; }
    void setDefaultTexture(std::shared_ptr<Texture> t);
    void setSelectedTexture(std::shared_ptr<Texture> t) { selected_ = std::move(t); refresh(); }
    void setDisabledTexture(std::shared_ptr<Texture> t) { disabled_ = std::move(t); refresh(); }
    void setTextureForState(const std::string& state, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> getTextureForState(const std::string& state) const;

    // The owner's state: one of the ButtonState names (without "AndSelected").
    void setState(const std::string& state, bool selected = false);
    const std::string& currentState() const { return state_; }
    bool isSelected() const { return isSelected_; }

    // Size hints for the owner's measuring (NaN: the texture's size). The
    // preferred size is what the owner measures (NaN: the minimum size).
    double minWidth = std::numeric_limits<double>::quiet_NaN();
    double minHeight = std::numeric_limits<double>::quiet_NaN();
    double preferredWidth = std::numeric_limits<double>::quiet_NaN();
    double preferredHeight = std::numeric_limits<double>::quiet_NaN();
    double minTouchWidth = 0, minTouchHeight = 0;
    double naturalWidth() const;
    double naturalHeight() const;

    // Sets the drawn size (kept when the texture changes).
    void setSkinSize(double w, double h);
    double skinWidth() const { return w_; }
    double skinHeight() const { return h_; }

private:
    void refresh();
    std::shared_ptr<Texture> default_, selected_, disabled_;
    std::map<std::string, std::shared_ptr<Texture>> byState_;
    std::string state_ = ButtonState::UP;
    bool isSelected_ = false;
    double w_ = -1, h_ = -1;
};

} // namespace engine
