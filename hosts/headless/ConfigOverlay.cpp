/*
 * Builds a temporary folder that mirrors an asset tree through symbolic links. create() checks
 * both inputs, makes the folder and links the top-level entries; a directory whose name starts
 * with "Resource" becomes a real directory instead, so that linkSet() can swap the configuration
 * inside it without touching the source tree.
 */
#include "hosts/headless/ConfigOverlay.h"

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <vector>

namespace headless {

namespace fs = std::filesystem;

namespace {

// The whole name has to match: "01config.xml" does, "1config.xml" and "01config.xml.bak" do not.
bool isConfigurationFile(const fs::path& name) {
    static const std::regex numbered("[0-9][0-9]config\\.xml");
    return std::regex_match(name.filename().string(), numbered);
}

// Links every entry of `from` into `to` except the configuration files, then the test file.
void linkSet(const fs::path& from, const fs::path& to, const fs::path& config) {
    fs::create_directory(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        if (!isConfigurationFile(entry.path())) fs::create_symlink(entry.path(), to / entry.path().filename());
    // The name is free even if the source has a file so called, since the loop above skipped it.
    fs::create_symlink(config, to / "01config.xml");
}

}  // namespace

std::unique_ptr<ConfigOverlay> ConfigOverlay::create(const std::string& assets, const std::string& config,
                                                     std::string& error) {
    std::error_code problem;
    // A relative link target is resolved from the link's own folder, so both paths are made
    // absolute before anything is linked to them.
    const fs::path file = fs::absolute(config, problem);
    if (problem || !fs::is_regular_file(file, problem)) {
        error = "cannot read the configuration " + config;
        return nullptr;
    }
    const fs::path tree = fs::absolute(assets, problem);
    if (problem || !fs::is_directory(tree, problem)) {
        error = "cannot read the asset tree " + assets;
        return nullptr;
    }
    std::string pattern = (fs::temp_directory_path(problem) / "zukdax-config-XXXXXX").string();
    // mkdtemp() writes the final name over the X's, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (problem || !mkdtemp(name.data())) {
        error = "cannot make a temporary asset tree for " + config;
        return nullptr;
    }
    // From here the overlay owns the folder, so returning nullptr after a failed link also removes
    // what was made so far.
    std::unique_ptr<ConfigOverlay> overlay(new ConfigOverlay(name.data()));
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(tree)) {
            const fs::path target = fs::path(overlay->mRoot) / entry.path().filename();
            if (isConfigurationFile(entry.path())) continue;
            if (entry.is_directory() && entry.path().filename().string().rfind("Resource", 0) == 0)
                linkSet(entry.path(), target, file);
            else
                fs::create_symlink(entry.path(), target);
        }
    } catch (const fs::filesystem_error& failure) {
        error = std::string("cannot make a temporary asset tree: ") + failure.what();
        return nullptr;
    }
    return overlay;
}

ConfigOverlay::~ConfigOverlay() {
    std::error_code ignored;
    // Removes the links and not the files they point to. The error code form keeps the destructor
    // from throwing.
    fs::remove_all(mRoot, ignored);
}

}  // namespace headless
