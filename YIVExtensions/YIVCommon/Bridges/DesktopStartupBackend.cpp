/*
 * Keeps named integers in an in-memory map backed by one text file. Reads and writes both reach
 * the map through values(), which loads the file on first use; from then on the map is the
 * authority and the file is not read again. A change goes into the map first and save() then
 * rewrites the whole file, so a failed write costs durability but not the value in this run. The
 * write order matters: temporary file, flush, rename, folder flush.
 */
#include "YIVExtensions/YIVCommon/Bridges/DesktopStartupBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"

using platform::Log;

namespace {

constexpr const char* kTag = "DesktopStorage";
constexpr const char* kFileName = "stored-integers.txt";

// "value key": the key is the rest of the line, so it may hold blanks.
bool parseLine(const std::string& line, std::string& key, int& value) {
    // For "12 music" the number stops at the blank, giving value 12 and key "music". A line with
    // no number, no blank after it, or a number too large for int is refused. "5 " is accepted
    // with an empty key, which is how setInt stores a null key.
    const char* first = line.data();
    const char* last = first + line.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end == last || *end != ' ') return false;
    key.assign(end + 1, last);
    return true;
}

// Writes `text` as the whole of `path` and waits until the disk has it.
bool writeToDisk(const std::filesystem::path& path, const std::string& text) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    bool written = true;
    // write may take only part of the text, so the loop goes on from what was taken. An
    // interrupted call is retried; any other error, or a write of nothing, ends it as a failure.
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(file, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    // The call stands left of && so that it runs even after a failed write; close below does
    // likewise, so the descriptor is released on every path.
    written = ::fsync(file) == 0 && written;
    return ::close(file) == 0 && written;
}

// A rename lives in its folder: until the folder is on the disk, a power loss may undo it.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

std::filesystem::path temporaryFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // Appends to the name without a separator, so the temporary file sits in the store's own
    // folder and the rename stays within one file system.
    temporary += ".tmp";
    return temporary;
}

}  // namespace

std::string DesktopStartupBackend::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path folder;
    // A variable that is set but empty counts as unset.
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
    // The file has one entry per line: key "a\nb" with value 3 would come back as "3 a" and an
    // unreadable line "b".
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
    // The map is created before the file is looked at, so every early return below also counts as
    // loaded.
    if (mValues) return *mValues;
    mValues.emplace();
    if (mPath.empty()) return *mValues;
    // What a write cut short (a kill, a power loss) left behind; the store itself is whole.
    std::error_code error;
    const std::filesystem::path stale = temporaryFor(mPath);
    if (std::filesystem::remove(stale, error))
        Log::debug(kTag, "Removed %s, left by a write that did not finish", stale.c_str());
    if (!std::filesystem::exists(mPath, error)) return *mValues;
    std::ifstream in(mPath);
    std::string line, key;
    int value = 0, damaged = 0;
    while (std::getline(in, line)) {
        // When a key appears twice, the later line wins.
        if (parseLine(line, key, value)) (*mValues)[key] = value;
        else ++damaged;
    }
    // Reading to the end sets eof, even for an empty file. A file that could not be opened, or a
    // read error midway, leaves it unset, and the entries read so far are dropped.
    if (!in.eof()) {
        mValues->clear();
        Log::debug(kTag, "Cannot read %s: read as empty, written whole at the next change", mPath.c_str());
    } else if (damaged > 0) {
        Log::debug(kTag, "%s is damaged (%d unreadable lines): read without them, written whole at the next change",
                   mPath.c_str(), damaged);
    }
    return *mValues;
}

// Needs mValues to be loaded already; setInt ensures this by calling values() first.
void DesktopStartupBackend::save() const {
    if (mPath.empty()) {
        Log::debug(kTag, "No data folder known: stored integers last for this run only");
        return;
    }
    std::filesystem::path path(mPath);
    std::error_code error;
    // A failure here is not checked, because writing the temporary file then fails and is logged.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = temporaryFor(path);
    std::ostringstream text;
    for (const auto& [key, value] : *mValues) text << value << ' ' << key << '\n';
    // On the disk before the rename, so that the name never points at a file still in the
    // cache; the folder after it, so that the rename itself survives.
    if (!writeToDisk(temporary, text.str())) {
        Log::debug(kTag, "Cannot write %s: stored integers last for this run only", temporary.c_str());
        std::filesystem::remove(temporary, error);
        return;
    }
    // Replaces an existing store in one step, so a reader finds either the old file or the new
    // one.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::debug(kTag, "Cannot replace %s: %s", path.c_str(), error.message().c_str());
        return;
    }
    syncFolder(path.parent_path());
}
