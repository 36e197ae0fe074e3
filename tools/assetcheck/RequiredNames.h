#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetcheck {

// The names the code asks for by a fixed text, read from a list kept beside the checker
// (required.txt). Sections, one entry a line, "#" starts a comment:
//   [languages]   the language codes, in one line
//   [files]       a file every resource set holds
//   [localized]   a file under a "/EN/" folder, held by every language
//   [sheets]      a sprite sheet the code adds itself
//   [frames]      frame name, then the sheet it must be in ("*": any sheet of the set)
//   [animations]  animation name the code plays, then the sheet its frames must be in ("*")
//   [layouts]     layout files ":" the names that one of them must register
//   [preloaded]   layout file ":" the sheets the code adds before loading it
//   [tabs]        tab file ":" its layout file
class RequiredNames {
public:
    struct Named {
        std::string name;
        std::string sheet;
    };
    struct LayoutGroup {
        std::vector<std::string> layouts;
        std::vector<std::string> names;
    };

    // False, with the reason in `error`, when the list cannot be read or has a bad line.
    bool read(const std::string& path, std::string& error);

    std::vector<std::string> languages, files, localized, sheets;
    std::vector<Named> frames, animations;
    std::vector<LayoutGroup> layoutGroups;
    std::map<std::string, std::vector<std::string>> preloaded;
    std::map<std::string, std::string> tabs;  // tab file -> layout file

    // Every layout named in the groups, in the order first named.
    std::vector<std::string> layouts() const;
};

}  // namespace assetcheck
