// File paths: any resource folder, language and asset name looked up in a small asset tree
// that has a file just outside it. A relative name found with no resource folder, or a
// relative one without "..", must lie inside the tree, whatever the name holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzPlatform.h"
#include "platform/io/FileUtils.h"

namespace {

bool hasParentComponent(const std::string& path) {
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return true;
    return false;
}

// The path the system opens: the text up to its first NUL, made normal.
std::string opened(const std::string& path) {
    return std::filesystem::path(std::string(path.c_str())).lexically_normal().string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string tree = [] {
        for (const char* name : {"outside.txt", "tree/a.txt", "tree/Localization/EN/test.lang",
                                 "tree/Localization/FR/test.lang", "tree/Res/a.txt", "tree/Res/Localization/DE/b.txt"})
            FuzzPlatform::write(name, "x");
        return FuzzPlatform::folder() + "/tree";
    }();
    if (size == 0) return 0;
    FuzzPlatform platform(tree);
    platform::FileUtils& files = platform::FileUtils::shared();
    files.setLanguageType(data[0] % 8);
    const std::vector<std::string_view> parts = FuzzPlatform::pieces(FuzzPlatform::text(data + 1, size - 1), 2);
    const std::string resources(parts[0]);
    const std::string name(parts[1]);
    files.setResourceDirectory(resources);

    const bool found = files.isFileExist(name);
    const std::string full = files.fullPathForFilename(name);
    std::vector<unsigned char> bytes;
    if (files.getFileData(name, bytes) != found) std::abort();
    const bool confined = !name.empty() && name.front() != '/' &&
                          (resources.empty() || (resources.front() != '/' && !hasParentComponent(resources)));
    if (found && confined && opened(full).rfind(tree + "/", 0) != 0) std::abort();
    return 0;
}
