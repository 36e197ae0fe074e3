// The desktop store of integers: the input as the store's file (with a temporary file left
// beside it, as a cut-short write leaves one), read, changed and written back. What a
// fresh store then reads must be what the first one held, for every key the input names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzPlatform.h"
#include "YIVExtensions/YIVCommon/Bridges/DesktopStartupBackend.h"

namespace {

// The text after the first blank of each line, up to a NUL: the keys a caller could ask for.
std::vector<std::string> namedKeys(std::string_view text) {
    std::vector<std::string> keys;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // As the store is asked: a key is a C string, so a NUL in the file ends it.
        if (const std::size_t blank = line.find(' '); blank != std::string_view::npos)
            keys.emplace_back(std::string(line.substr(blank + 1)).c_str());
        start = end + 1;
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform;
    const std::string_view text = FuzzPlatform::text(data, size);
    const std::string path = FuzzPlatform::write("stored-integers.txt", text);
    FuzzPlatform::write("stored-integers.txt.tmp", text.substr(0, text.size() / 2));
    const std::vector<std::string> keys = namedKeys(text);

    DesktopStartupBackend first(path);
    std::vector<int> held;
    for (const std::string& key : keys) held.push_back(first.getInt(key.c_str(), -1));
    first.setInt("best distance", 1234);

    DesktopStartupBackend second(path);
    if (second.getInt("best distance", 0) != 1234) std::abort();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != "best distance" && second.getInt(keys[i].c_str(), -1) != held[i]) std::abort();
    return 0;
}
