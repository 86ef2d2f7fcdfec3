#include "engine/services/LocalDataFolder.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::string LocalDataFolder::path() {
    fs::path dir;
    if (const char* d = std::getenv("ORVANDEL_DATA_DIR"); d && *d) {
        dir = d;
    } else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
        dir = fs::path(x) / "orvandel";
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        dir = fs::path(h) / ".local" / "share" / "orvandel";
    } else {
        dir = fs::temp_directory_path() / "orvandel";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::errorOnce("data folder: cannot make '" + dir.string() + "': " + ec.message());
        return {};
    }
    return dir.string();
}

std::string LocalDataFolder::sub(const std::string& name) {
    std::string base = path();
    if (base.empty()) return {};
    fs::path dir = fs::path(base) / name;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::errorOnce("data folder: cannot make '" + dir.string() + "': " + ec.message());
        return {};
    }
    return dir.string();
}

bool LocalDataFolder::writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    static std::atomic<unsigned> counter{0};
    std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::error("data folder: cannot write '" + path + "'");
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            Log::error("data folder: cannot write '" + path + "'");
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        Log::error("data folder: cannot replace '" + path + "': " + ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> LocalDataFolder::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace engine
