#include "YIVExtensions/YIVCommon/Bridges/DesktopStartupBackend.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"

using platform::Log;

namespace {

constexpr const char* kTag = "DesktopStorage";
constexpr const char* kFileName = "stored-integers.txt";

// "value key": the key is the rest of the line, so it may hold blanks.
bool parseLine(const std::string& line, std::string& key, int& value) {
    const char* first = line.data();
    const char* last = first + line.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end == last || *end != ' ') return false;
    key.assign(end + 1, last);
    return true;
}

}  // namespace

std::string DesktopStartupBackend::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path folder;
    if (dataHome && *dataHome) {
        folder = dataHome;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return (folder / "zukdax" / kFileName).string();
}

DesktopStartupBackend::DesktopStartupBackend(std::string path) : mPath(std::move(path)) {}

void DesktopStartupBackend::GetConfigurationData() {
    Log::debug(kTag, "No start-up data on the desktop");
}

void DesktopStartupBackend::setInt(const char* key, int value) {
    std::string name = key ? key : "";
    if (name.find('\n') != std::string::npos) {
        Log::debug(kTag, "Not stored: a key may not hold a line break");
        return;
    }
    values()[name] = value;
    save();
}

int DesktopStartupBackend::getInt(const char* key, int defaultValue) {
    const std::map<std::string, int>& stored = values();
    auto found = stored.find(key ? key : "");
    return found == stored.end() ? defaultValue : found->second;
}

std::map<std::string, int>& DesktopStartupBackend::values() {
    if (mValues) return *mValues;
    mValues.emplace();
    if (mPath.empty()) return *mValues;
    std::error_code error;
    if (!std::filesystem::exists(mPath, error)) return *mValues;
    std::ifstream in(mPath);
    std::string line, key;
    int value = 0, damaged = 0;
    while (std::getline(in, line)) {
        if (parseLine(line, key, value)) (*mValues)[key] = value;
        else ++damaged;
    }
    if (!in.eof()) {
        mValues->clear();
        Log::debug(kTag, "Cannot read %s: read as empty, written whole at the next change", mPath.c_str());
    } else if (damaged > 0) {
        Log::debug(kTag, "%s is damaged (%d unreadable lines): read without them, written whole at the next change",
                   mPath.c_str(), damaged);
    }
    return *mValues;
}

void DesktopStartupBackend::save() const {
    if (mPath.empty()) {
        Log::debug(kTag, "No data folder known: stored integers last for this run only");
        return;
    }
    std::filesystem::path path(mPath);
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [key, value] : *mValues) out << value << ' ' << key << '\n';
        out.flush();
        if (!out) {
            Log::debug(kTag, "Cannot write %s: stored integers last for this run only", temporary.c_str());
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) Log::debug(kTag, "Cannot replace %s: %s", path.c_str(), error.message().c_str());
}
