#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Renderer;
class SdlOffscreenTarget;
}  // namespace platform

// What every fuzz target shares. A private folder in the temporary directory receives the
// input as a file, since most readers take a file name; the platform is quiet (no log
// lines, no message boxes, no missing-file pop-ups), decodes pictures, has an 800x480 view,
// draws through a renderer that checks what it is handed, and is put back as a new process
// has it after every input, so that one input never changes what the next one does.
class FuzzPlatform {
public:
    // The platform for one input; FileUtils reads relative names from `searchRoot`, or from
    // the private folder when it is empty.
    explicit FuzzPlatform(const std::string& searchRoot = {});
    ~FuzzPlatform();
    FuzzPlatform(const FuzzPlatform&) = delete;
    FuzzPlatform& operator=(const FuzzPlatform&) = delete;

    // From now on, frames are also drawn through SDL's software renderer, as a window
    // shows them (onto a small picture in memory).
    void alsoDrawWithSdl();

    // The private folder, made once per process; absolute, without a trailing "/".
    static const std::string& folder();
    // Writes `bytes` as the file `name` under the private folder (making its folders) and
    // returns its absolute path.
    static std::string write(const std::string& name, std::string_view bytes);
    // Copies a file of tests/fixtures to `name` under the private folder.
    static void copyFixture(const std::string& fixture, const std::string& name);

    // The input as text.
    static std::string_view text(const std::uint8_t* data, std::size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }
    // The input cut into `count` pieces at each kSeparator line, for readers that take
    // several files; missing pieces are empty, the last one keeps any further separators.
    static std::vector<std::string_view> pieces(std::string_view input, std::size_t count);
    static constexpr std::string_view kSeparator = "\n--8<--\n";

private:
    std::unique_ptr<platform::SdlOffscreenTarget> mSdlTarget;
    std::unique_ptr<platform::Renderer> mSdlRenderer;
    std::unique_ptr<platform::Renderer> mBoth;
};
