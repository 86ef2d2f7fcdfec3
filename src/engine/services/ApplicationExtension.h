#pragma once
// The desktop stand-in for the device's application extension: display and
// layout mode and the status bar are remembered only, there is no display
// cut-out (zero insets), and the external files folder is a real folder under
// the data folder.
#include <string>

namespace engine {

class ApplicationExtension {
public:
    static constexpr const char* DISPLAY_MODE_NORMAL = "normal";
    static constexpr const char* DISPLAY_MODE_IMMERSIVE = "immersive";
    static constexpr const char* LAYOUT_MODE_DEFAULT = "default";
    static constexpr const char* LAYOUT_MODE_SHORT_EDGES = "shortEdges";

    struct Insets {
        double top = 0;
        double left = 0;
        double right = 0;
        double bottom = 0;
    };

    static bool isSupported() { return true; }
    static ApplicationExtension& getInstance();
    static void reset();

    void setStage(void* stage) { stage_ = stage; }
    void* stage() const { return stage_; }

    void setDisplayMode(const std::string& displayMode, const std::string& layoutMode = LAYOUT_MODE_DEFAULT);
    const std::string& displayMode() const { return displayMode_; }
    const std::string& layoutMode() const { return layoutMode_; }

    void hideStatusBar(const std::string& animation = "none");
    void showStatusBar(const std::string& animation = "none");
    bool statusBarHidden() const { return statusBarHidden_; }

    bool hasDisplayCutout() const { return false; }
    Insets getSafeInsets() const { return {}; }

    // "<data folder>/external", made when missing; empty when it cannot be made.
    std::string getExternalFilesDir() const;

private:
    void* stage_ = nullptr;
    std::string displayMode_ = DISPLAY_MODE_NORMAL;
    std::string layoutMode_ = LAYOUT_MODE_DEFAULT;
    bool statusBarHidden_ = false;
};

} // namespace engine
