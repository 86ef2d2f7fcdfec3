/*
 * Ties a uniquely named folder to the life of one object, so tests do not meet each other's files.
 */
#pragma once
// A fresh folder under the system temp folder, removed with its contents.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvandel-io-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs a buffer it may change.
        char* made = ::mkdtemp(pattern.data());
        m_path = made ? std::string(made) : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        // An empty path means that no folder was made.
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

} // namespace engine::testing
