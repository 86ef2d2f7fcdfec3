/*
 * Remembers display settings in one shared object, with no effect on a real display, and passes
 * the question of the external folder on to Folders.
 */
#include "engine/services/ApplicationExtension.h"

#include "engine/io/Folders.h"

namespace engine {

ApplicationExtension& ApplicationExtension::getInstance() {
    static ApplicationExtension ext;
    return ext;
}

// Assigns defaults over the same object, so references taken from getInstance() stay valid; the
// stage pointer is cleared too.
void ApplicationExtension::reset() { getInstance() = ApplicationExtension(); }

void ApplicationExtension::setDisplayMode(const std::string& displayMode, const std::string& layoutMode) {
    displayMode_ = displayMode;
    layoutMode_ = layoutMode;
}

void ApplicationExtension::hideStatusBar(const std::string&) { statusBarHidden_ = true; }
void ApplicationExtension::showStatusBar(const std::string&) { statusBarHidden_ = false; }

std::string ApplicationExtension::getExternalFilesDir() const { return Folders::externalFilesFolder(); }

} // namespace engine
