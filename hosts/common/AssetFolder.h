#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace hosts {

// Why `path` cannot be the asset tree a host runs on, in one line, or nothing when it is a
// folder: a tree that is not there would start the game on nothing.
inline std::optional<std::string> assetFolderProblem(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    if (std::filesystem::exists(path, error)) return "the asset tree " + path + " is not a folder";
    return "no asset folder at " + path;
}

}  // namespace hosts
