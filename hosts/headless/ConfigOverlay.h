#pragma once

#include <memory>
#include <string>

namespace headless {

// An asset tree that is the given one in every file but the configuration: each resource
// set's numbered configuration files ("01config.xml", "02config.xml", ...) give way to one
// test file read as "01config.xml". The game reads its configuration the way it always
// does; only what it finds differs. The tree is a temporary folder of symbolic links,
// removed with the overlay.
class ConfigOverlay {
public:
    // nullptr, with the reason in `error`, when the configuration file or the asset tree
    // cannot be read or the temporary tree cannot be made.
    static std::unique_ptr<ConfigOverlay> create(const std::string& assets, const std::string& config,
                                                 std::string& error);
    ~ConfigOverlay();
    ConfigOverlay(const ConfigOverlay&) = delete;
    ConfigOverlay& operator=(const ConfigOverlay&) = delete;

    // The root of the overlaid tree, to read assets from.
    const std::string& root() const { return mRoot; }

private:
    explicit ConfigOverlay(std::string root) : mRoot(std::move(root)) {}

    std::string mRoot;
};

}  // namespace headless
