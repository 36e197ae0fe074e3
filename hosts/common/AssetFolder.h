#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace hosts {

// The asset tree a program runs on when it is given none: the installed tree, found from
// the program's own folder by `installedRelative` (as from /usr/bin to /usr/share/zukdax),
// so that an installed program runs from any working folder; else the tree the program was
// built from (`builtFrom`), for programs run from the build folder.
inline std::string defaultAssetFolder(const std::filesystem::path& program, const std::string& installedRelative,
                                      const std::string& builtFrom) {
    std::error_code error;
    const std::filesystem::path installed = program.parent_path() / installedRelative;
    if (!program.empty() && std::filesystem::is_directory(installed, error))
        return installed.lexically_normal().string();
    return builtFrom;
}

// This program's own file, links resolved; empty when the system does not say.
inline std::filesystem::path runningProgram() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

// Why `path` cannot be the asset tree a host runs on, in one line, or nothing when it is a
// folder: a tree that is not there would start the game on nothing.
inline std::optional<std::string> assetFolderProblem(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    if (std::filesystem::exists(path, error)) return "the asset tree " + path + " is not a folder";
    return "no asset folder at " + path;
}

}  // namespace hosts
