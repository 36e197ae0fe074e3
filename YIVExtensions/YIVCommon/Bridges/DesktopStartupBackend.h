#pragma once

#include <map>
#include <optional>
#include <string>

#include "YIVExtensions/YIVCommon/Bridges/StartupBackend.h"

// Start-up data and stored integers where no Java side runs. The integers live in one small
// text file, one "value key" line each, read when first needed and written whole after
// every change: to a temporary file flushed to the disk, renamed over the store, and the
// folder flushed too, so that neither a crash nor a power loss leaves half a file. A
// temporary file that a cut-short write left behind is removed when the store is first read.
// A file that cannot be read counts as empty, and a damaged line as missing, each with one
// log line; the next change writes the file whole again. One that cannot be written is
// logged and the values stay in memory for the run. There is no start-up data on the desktop.
class DesktopStartupBackend : public StartupBackend {
public:
    // The file under the user's data folder: $XDG_DATA_HOME/zukdax, else
    // ~/.local/share/zukdax, file "stored-integers.txt". Empty when neither is known.
    static std::string defaultPath();

    explicit DesktopStartupBackend(std::string path = defaultPath());

    void GetConfigurationData() override;
    void setInt(const char* key, int value) override;
    int getInt(const char* key, int defaultValue) override;

private:
    std::map<std::string, int>& values();
    void save() const;

    std::string mPath;
    std::optional<std::map<std::string, int>> mValues;
};
