/*
 * Turns asset names into files on disk and reads them whole. Lookups, reads and the language check
 * all go through resolve(), which first swaps in the language folder, then refuses names with a
 * parent component, then tries the candidate folders. The search root, resource directory and
 * language code are shared state read at each call, so a change affects the next lookup.
 */
#include "platform/io/FileUtils.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/MessageBox.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "FileUtils";
constexpr const char* kProbeFile = "Localization/EN/test.lang";
constexpr std::array<const char*, 7> kLanguageCodes = {"EN", "ZH", "FR", "IT", "DE", "ES", "RU"};

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string join(const std::string& directory, const std::string& name) {
    // An absolute name wins over the directory, and an empty directory adds no leading slash that
    // would make the name absolute.
    if (directory.empty() || isAbsolute(name)) return name;
    return directory.back() == '/' ? directory + name : directory + '/' + name;
}

// Compares whole components, so "a/../b" is caught while "a..b/c" is not.
bool hasParentComponent(const std::string& path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

bool isRegularFile(const std::string& path) {
    // The error_code overload reports a failure as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Full paths are absolute, so that one handed back to FileUtils names the same file.
std::string absolute(const std::string& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchRoot(const std::string& directory) { mSearchRoot = directory; }

void FileUtils::setResourceDirectory(const std::string& directory) {
    mResourceDirectory = directory;
    if (!directory.empty() && directory.back() != '/') mResourceDirectory += '/';
}

// Only in relative names: a full path, such as one handed back by fullPathForFilename(),
// already names its file, and its folders above the asset tree may be called "EN" too.
std::string FileUtils::substituteLanguage(const std::string& name) const {
    if (isAbsolute(name)) return name;
    // The slash in front is required and only the first match is replaced: "Localization/EN/a.xml"
    // changes, "EN/a.xml" does not.
    std::size_t at = name.find("/EN/");
    if (at == std::string::npos) return name;
    std::string result = name;
    result.replace(at + 1, 2, mLanguageCode);
    return result;
}

std::string FileUtils::resolve(const std::string& name) const {
    std::string substituted = substituteLanguage(name);
    if (isAbsolute(substituted)) return isRegularFile(substituted) ? substituted : std::string();
    // Checked after the substitution, so that a language code cannot bring in a ".." either.
    if (hasParentComponent(substituted)) {
        Log::debug(kLogTag, "Refused asset path outside the asset tree: %s", substituted.c_str());
        return {};
    }
    // The resource set comes first, so its file hides one of the same name in the root. With root
    // "/assets" and directory "Resource800x480/", "a.png" is tried as
    // "/assets/Resource800x480/a.png", then as "/assets/a.png".
    for (const std::string& candidate :
         {join(mSearchRoot, join(mResourceDirectory, substituted)), join(mSearchRoot, substituted)}) {
        if (isRegularFile(candidate)) return absolute(candidate);
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::string path = resolve(name);
    return path.empty() ? substituteLanguage(name) : path;
}

bool FileUtils::isFileExist(const std::string& name) const { return !resolve(name).empty(); }

bool FileUtils::getFileData(const std::string& name, std::vector<unsigned char>& out) const {
    out.clear();
    std::string path = resolve(name);
    if (!path.empty()) {
        // Opening at the end makes tellg() give the size; the seek back to 0 must come before the
        // read. An empty file counts as read, with no bytes.
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
        if (size >= 0) {
            out.resize(static_cast<std::size_t>(size));
            file.seekg(0);
            if (file.read(reinterpret_cast<char*>(out.data()), size)) return true;
            out.clear();
        }
    }
    if (mPopupNotify) {
        std::string message = "Cannot read the file \"" + substituteLanguage(name) + "\".";
        MessageBox::show(message.c_str(), "Missing file");
    }
    return false;
}

bool FileUtils::setLanguageType(int index) {
    if (index < 0 || index >= static_cast<int>(kLanguageCodes.size())) return false;
    // Set before the probe, because resolve() puts this code into the probe's path. It stays set
    // when the probe finds nothing.
    mLanguageCode = kLanguageCodes[static_cast<std::size_t>(index)];
    std::string probe = resolve(kProbeFile);
    return !probe.empty() && std::ifstream(probe).good();
}

void FileUtils::reset() { *this = FileUtils(); }

}  // namespace platform
