#pragma once

#include <string>
#include <vector>

namespace platform {

// Finds and reads asset files. Relative paths are looked up under the resource
// directory (the chosen resource set's folder) and then under the search root; an
// absolute path is used as it is. Every relative path containing "/EN/" is read from the
// folder of the current language instead: with the code "FR", "Localization/EN/a.xml" is
// read as "Localization/FR/a.xml". A full path handed back names the file that was found.
class FileUtils {
public:
    static FileUtils& shared();

    // The folder that relative asset paths start from (the asset tree's root).
    void setSearchRoot(const std::string& directory);
    const std::string& getSearchRoot() const { return mSearchRoot; }
    // The resource set's folder, relative to the search root, or empty; kept with a
    // trailing "/" ("Resource800x480" is kept as "Resource800x480/").
    void setResourceDirectory(const std::string& directory);
    const std::string& getResourceDirectory() const { return mResourceDirectory; }

    // The absolute path an asset name is read from, after the language substitution; the
    // substituted name itself when no file exists for it. A relative name with a ".."
    // component is never found: asset files must not reach outside the asset tree.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // The whole file, or false (and `out` empty) when it cannot be read; then, while the
    // missing-file pop-up is on, a message box names the file.
    bool getFileData(const std::string& name, std::vector<unsigned char>& out) const;

    void setPopupNotify(bool notify) { mPopupNotify = notify; }
    bool isPopupNotify() const { return mPopupNotify; }

    // Two-letter code that replaces "EN" in relative paths containing "/EN/"; "EN" by default.
    void setLanguageCode(const std::string& code) { mLanguageCode = code; }
    const std::string& getLanguageCode() const { return mLanguageCode; }
    // Sets the language of `index` (0 to 6: EN, ZH, FR, IT, DE, ES, RU) and accepts it when
    // "Localization/EN/test.lang" can then be read. Another index is refused and changes
    // nothing. Returns whether the language was accepted.
    bool setLanguageType(int index);

    // Back to the state of a new process (for tests).
    void reset();

private:
    std::string substituteLanguage(const std::string& name) const;
    // The file for `name` after the substitution, or empty; logs a refused ".." name.
    std::string resolve(const std::string& name) const;

    std::string mSearchRoot;
    std::string mResourceDirectory;
    std::string mLanguageCode = "EN";
    bool mPopupNotify = true;
};

}  // namespace platform
