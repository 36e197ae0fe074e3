/*
 * Loads the text tables of the current language through the game's text cache and turns the
 * message boxes it shows into problems. Each text id used by a layout is then followed from its
 * text to its data and formatting, and the font or picture named there is tried. The caller must
 * have set the language code in FileUtils, as the tables are opened by their "/EN/" paths;
 * mLanguage serves only to label the reports.
 */
#include "TextTables.h"

#include <set>
#include <utility>
#include <vector>

#include "Textbox/Data.h"
#include "Textbox/TextCache.h"
#include "Textbox/TextFormatting.h"
#include "platform/base/MessageBox.h"
#include "platform/io/FileUtils.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/FontMetrics.h"

namespace assetcheck {

namespace {

const char* const kData = "Localization/Text/EN/data.xml";
const char* const kFormatting = "Localization/EN/formating.xml";
const char* const kStrings = "Localization/EN/string.xml";

// The message boxes the caches show for bad entries, kept as (title, message).
class RecordedMessages : public platform::MessageBox::Presenter {
public:
    // Installs itself as the presenter and keeps the one it replaces, which the destructor puts
    // back. Its lifetime is therefore the span in which messages are caught.
    RecordedMessages() : mPrevious(platform::MessageBox::setPresenter(this)) {}
    ~RecordedMessages() override { platform::MessageBox::setPresenter(mPrevious); }
    void present(const std::string& message, const std::string& title) override { shown.emplace_back(title, message); }

    std::vector<std::pair<std::string, std::string>> shown;

private:
    platform::MessageBox::Presenter* mPrevious;
};

// The table a cache's message box title stands for.
const char* tableOf(const std::string& title) {
    // A title that names neither of the two caches counts as the string table's.
    if (title.find("DataCache") != std::string::npos) return kData;
    if (title.find("FormattingCache") != std::string::npos) return kFormatting;
    return kStrings;
}

}  // namespace

// Takes a copy because it edits the path: for FR, "Localization/Text/EN/data.xml" becomes
// "Localization/Text/FR/data.xml". The path must contain "/EN/", or replace throws.
std::string TextTables::label(std::string file) const {
    file.replace(file.find("/EN/"), 4, "/" + mLanguage + "/");
    return mSet + "/" + file;
}

void TextTables::resolve(const std::map<std::string, std::string>& textIds) {
    yiv::TextCache* texts = yiv::TextCache::sharedTextCache();
    // The cache is shared, so the entries of the language before must go first, or they could
    // answer for ids this one lacks.
    texts->reset();
    {
        // Lives just for this block, so the previous presenter is back before the checks below.
        RecordedMessages messages;
        texts->CacheTextFromFile();
        for (const auto& [title, message] : messages.shown) mProblems.add(label(tableOf(title)), message);
    }
    for (const char* table : {kData, kFormatting, kStrings})
        if (!platform::FileUtils::shared().isFileExist(table)) mProblems.add(label(table), "missing");

    std::set<const yiv::TextFormatting*> fontsChecked;  // one line for a font, however many texts use it
    for (const auto& [id, layout] : textIds) {
        const yiv::Text* text = texts->searchTextForID(id);
        // A text may exist while its data does not; both must be there before getData is used
        // further down.
        if (!text || !text->getData()) {
            mProblems.add(mSet + "/" + layout, "text id \"" + id + "\" has no usable entry in " + label(kStrings));
            continue;
        }
        const yiv::TextFormatting* format = text->getFormatting();
        if (!format) {
            mProblems.add(mSet + "/" + layout, "text id \"" + id + "\" has no formatting, so it shows nothing");
            continue;
        }
        const std::string what = "\"" + format->getId() + "\" (font \"" + format->getFont() + "\")";
        const bool words = text->getData()->getType() == yiv::Data::kText;
        const bool firstUse = fontsChecked.insert(format).second;
        if (words && format->getType() == yiv::TextFormatting::kTtf) {
            // The face is asked for at the size of the formatting, not by family alone.
            if (firstUse && !platform::FontMetrics::shared().hasFace(format->getFont(), format->getSize()))
                mProblems.add(label(kFormatting), what + ": no installed system font of that family");
        } else if (words && format->getType() == yiv::TextFormatting::kBmp) {
            if (firstUse && !platform::BitmapFont::fontForFile(format->getFont()))
                mProblems.add(label(kFormatting), what + ": the bitmap font does not load");
        } else if (!words && format->getType() == yiv::TextFormatting::kBmp) {
            // For a picture the font field holds either a plain file or "sheet;frame":
            // "a.plist;b.png" looks for frame b.png in sheet a.plist. This runs for each text, as
            // the message names the text id.
            const std::string& picture = format->getFont();
            std::size_t split = picture.find(';');
            if (split == std::string::npos ? !platform::FileUtils::shared().isFileExist(picture)
                                           : !mSheets.holds({picture.substr(0, split)}, picture.substr(split + 1), layout))
                mProblems.add(label(kFormatting), "text \"" + id + "\" with " + what + ": the picture is missing");
        } else {
            // Reached when data and formatting do not fit together, such as a picture with a
            // system font.
            mProblems.add(label(kStrings), "text \"" + id + "\": its formatting cannot draw its data");
        }
    }
}

}  // namespace assetcheck
