/*
 * Runs the checks of one resource set in an order where later steps use what earlier ones
 * gathered. The shared platform objects are pointed at the set, then the fixed files are checked,
 * then the layouts. The layouts share one sheet record and one animation record and give back
 * their registered names, buttons and text ids. Those results are compared with the tab files,
 * with the frames and animations the code asks for, and with the text tables of each language.
 * Because the platform objects are global, two sets cannot be checked at the same time.
 */
#include "ResourceSetCheck.h"

#include <cstdio>
#include <cstring>

#include "AnimationFiles.h"
#include "LayoutFile.h"
#include "SheetFrames.h"
#include "TabFileCheck.h"
#include "TextTables.h"
#include "TuningFiles.h"
#include "gameplay/Tract.h"
#include "platform/app/SharedState.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"
#include "platform/io/SaxDelegate.h"
#include "platform/io/SaxParser.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace assetcheck {

namespace {

// The parser reports to a delegate, but here only its verdict on well-formedness counts, so the
// elements are dropped.
class IgnoreElements : public platform::SaxDelegate {
    void startElement(void*, const char*, const char**) override {}
    void endElement(void*, const char*) override {}
    void textHandler(void*, const char*, int) override {}
};

// The length test comes first because the subtraction would wrap around for a text shorter than
// the suffix.
bool endsWith(const std::string& text, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// An MP3 file starts with an ID3 tag or a frame sync.
bool looksLikeMp3(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 4) return false;
    if (bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') return true;
    // A frame sync is eleven set bits: the whole first byte and the top three bits of the second.
    // FF FB passes, since FB & E0 is E0; FF 1B does not.
    return bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

}  // namespace

// Starts from reset shared state so that nothing cached for a set checked before can answer for
// this one. The search root and resource directory must be set before the first check, as file
// names from here on are relative to them.
void ResourceSetCheck::run() {
    platform::resetSharedState();
    platform::FileUtils& files = platform::FileUtils::shared();
    files.setSearchRoot(mAssets);
    files.setResourceDirectory(mSet);
    files.setPopupNotify(false);
    checkResourceConfig();
    checkFiles();
    checkConfiguration();

    SheetFrames sheets(mSet, mProblems);
    AnimationFiles animations(mSet, sheets, mProblems);
    // Passing the sheet as its own user makes a missing one read as "missing" instead of blaming a
    // file that lists it.
    for (const std::string& sheet : mRequired.sheets) sheets.frames(sheet, sheet);
    // Absent animation files are skipped because checkFiles has already reported them.
    for (const std::string& file : mRequired.files)
        if (endsWith(file, ".anim") && files.isFileExist(file)) animations.check(file, file);

    std::map<std::string, std::string> textIds;  // id -> the first layout that shows it
    std::map<std::string, std::set<std::string>> buttons;
    for (const RequiredNames::LayoutGroup& group : mRequired.layoutGroups) {
        // Names are pooled over the group, so it is enough that one of its layouts registers a
        // name. A missing name is reported under the group's first layout, which exists because
        // the list reader refuses an empty side.
        std::set<std::string> names;
        for (const std::string& layout : group.layouts) {
            auto preloaded = mRequired.preloaded.find(layout);
            LayoutFile file(mSet, layout, sheets, animations, mProblems);
            file.check(preloaded == mRequired.preloaded.end() ? std::vector<std::string>{} : preloaded->second);
            names.insert(file.names().begin(), file.names().end());
            // emplace leaves an existing id alone, so a text problem is reported once, under the
            // first layout that uses the id.
            for (const std::string& id : file.textIds()) textIds.emplace(id, layout);
            buttons[layout] = file.buttons();
        }
        // A "-" stands where a group has layouts to check but no name to require, as the list
        // needs at least one word after the colon.
        for (const std::string& name : group.names)
            if (name != "-" && !names.count(name)) problem(group.layouts.front(), "no entry registers \"" + name + "\"");
    }
    // Runs after the layout loop, which fills the button sets. A layout that stands in no group
    // gets an empty set here, so the buttons of its tab file would all be reported.
    for (const auto& [tab, layout] : mRequired.tabs) TabFileCheck::check(mSet, tab, buttons[layout], mProblems);

    // Taken after the layouts, so "*" covers the sheets they loaded as well as those the code
    // adds. It is a copy: a sheet first loaded by a lookup below does not join it.
    std::vector<std::string> all = sheets.loaded();
    for (const RequiredNames::Named& frame : mRequired.frames)
        if (!sheets.holds(frame.sheet == "*" ? all : std::vector<std::string>{frame.sheet}, frame.name, "the code"))
            problem(frame.sheet == "*" ? "Sprites/*.plist" : frame.sheet, "frame \"" + frame.name + "\" that the code shows is in no sheet");
    for (const RequiredNames::Named& played : mRequired.animations) {
        const AnimationFiles::Animation* animation = animations.named(played.name);
        if (!animation) {
            problem("Sprites/Animation", "no animation file declares \"" + played.name + "\", which the code plays");
            continue;
        }
        // With "*" it is enough that the animation is declared; a named sheet must hold each of
        // its frames.
        if (played.sheet == "*") continue;
        for (const std::string& frame : animation->frames)
            if (!sheets.holds({played.sheet}, frame, animation->file))
                problem(animation->file, "frame \"" + frame + "\" is not in " + played.sheet + ", the sheet its sprite draws from");
    }

    // The game's own files, checked where the set has them (a missing one is reported
    // with the fixed names).
    int lives = files.isFileExist("Raw/Generic/qvconfig.txt") ? TuningFiles::check(mSet, mProblems) : 0;
    // The count runs from 0 to lives inclusive, as the widget also shows none left: 3 lives need
    // k4vlife00 to k4vlife03. A result of 0 skips the loop.
    for (int i = 0; lives > 0 && i <= lives; ++i) {
        char frame[24];
        std::snprintf(frame, sizeof frame, "k4vlife%02d", i);
        if (!sheets.holds(all, frame, "Raw/Generic/qvconfig.txt"))
            problem("Raw/Generic/qvconfig.txt", std::string("the lives widget needs the frame \"") + frame + "\"");
    }
    checkTracts();
    if (files.isFileExist("Sprites/zukdaxstars.plist") && !platform::ParticleSystem::create("Sprites/zukdaxstars.plist"))
        problem("Sprites/zukdaxstars.plist", "particle file does not load");
    checkLanguages(textIds);
    // Drained last, when no check above still uses an object the pool may hold.
    platform::AutoreleasePool::shared().drain();
}

// Gives the view the set's own size and hands it to the director before the other checks run. The
// same size serves as frame and design resolution.
void ResourceSetCheck::checkResourceConfig() {
    platform::PlistValue root = platform::PropertyList::readFile("res.cfg");
    if (!root.isDictionary()) return;  // a missing file is reported with the fixed names
    if (root["ResWidth"].floatValue() <= 0 || root["ResHeight"].floatValue() <= 0)
        return problem("res.cfg", "\"ResWidth\" and \"ResHeight\" must be greater than 0");
    platform::GLView& view = platform::GLView::shared();
    platform::Size size{root["ResWidth"].floatValue(), root["ResHeight"].floatValue()};
    view.setFrameSize(size);
    view.setDesignResolutionSize(size);
    platform::Director::shared().setOpenGLView(&view);
}

// The one place that reports a missing fixed file; other steps rely on this and skip such files
// quietly. A file that exists is then tested by its ending, and endings not named here need only
// exist.
void ResourceSetCheck::checkFiles() {
    platform::FileUtils& files = platform::FileUtils::shared();
    for (const std::string& file : mRequired.files) {
        if (!files.isFileExist(file)) {
            problem(file, "missing");
            continue;
        }
        std::vector<unsigned char> bytes;
        files.getFileData(file, bytes);
        if (endsWith(file, ".mp3") && !looksLikeMp3(bytes)) problem(file, "not an MP3 file");
        if (endsWith(file, ".png") && !platform::TextureCache::shared().addImage(file)) problem(file, "picture does not decode");
        bool plist = endsWith(file, ".xml") || endsWith(file, ".tab") || endsWith(file, ".plist") ||
                     endsWith(file, ".anim") || endsWith(file, ".cfg");
        // 01config.xml is left out because checkConfiguration tests it as plain XML, not as a
        // property list.
        if (plist && file != "01config.xml" && !platform::PropertyList::readFile(file).isDictionary())
            problem(file, "not a property list dictionary");
    }
}

// Counts up from 01config.xml and stops at the first number without a file. With 01, 02 and 04
// present, 04 is never opened.
void ResourceSetCheck::checkConfiguration() {
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "%02dconfig.xml", n);
        if (!platform::FileUtils::shared().isFileExist(name)) return;
        platform::SaxParser parser;
        IgnoreElements ignore;
        parser.init("UTF-8");
        parser.setDelegator(&ignore);
        if (!parser.parse(name)) return problem(name, "not well-formed XML; this and later configuration files are not read");
    }
}

// Repeats the text and font checks with each language code set in turn. Files are still asked for
// by their "/EN/" path.
void ResourceSetCheck::checkLanguages(const std::map<std::string, std::string>& textIds) {
    platform::FileUtils& files = platform::FileUtils::shared();
    SheetFrames sheets(mSet, mProblems);
    for (const std::string& language : mRequired.languages) {
        files.setLanguageCode(language);
        // Used for the report alone: with language FR, "/EN/" becomes "/FR/". The path must
        // contain "/EN/", or replace throws.
        auto localized = [&](std::string path) { return path.replace(path.find("/EN/"), 4, "/" + language + "/"); };
        for (const std::string& file : mRequired.localized) {
            if (!files.isFileExist(file)) {
                problem(localized(file), "missing");
            } else if (endsWith(file, ".fnt")) {
                platform::BitmapFont* font = platform::BitmapFont::fontForFile(file);
                if (!font) problem(localized(file), "bitmap font does not load");
                // These are the characters of a number, minus sign included. Each needs both a
                // glyph and the texture of the page it lies on; a font that did not load is
                // reported once and skipped here.
                for (char32_t c : std::u32string(U"0123456789-"))
                    if (font && (!font->glyph(c) || !font->pageTexture(font->glyph(c)->page)))
                        problem(localized(file), std::string("no drawable glyph for \"") + char(c) + "\"");
            }
        }
        TextTables(mSet, language, sheets, mProblems).resolve(textIds);
    }
    // Puts the code back to EN so that later file lookups do not use the last language of the
    // list.
    files.setLanguageCode("EN");
}

// Covers three tracts of kind 1, qvob01 to qvob03, and two of kind 2, qvcolt01 and qvcolt02. The
// file name is built here for the existence test and the report, while LoadTract gets just kind
// and number, so both must stay in step.
void ResourceSetCheck::checkTracts() {
    for (short kind = 1; kind <= 2; ++kind)
        for (short number = 1; number <= (kind == 1 ? 3 : 2); ++number) {
            char name[32];
            std::snprintf(name, sizeof name, kind == 1 ? "Raw/qvob%02d.tract" : "Raw/qvcolt%02d.tract", number);
            if (!platform::FileUtils::shared().isFileExist(name)) continue;  // reported with the fixed names
            Tract tract;
            if (!tract.LoadTract(kind, number) || tract.getnoTractpoints() < 2)
                problem(name, "the tract does not load into a path of at least two points");
        }
}

}  // namespace assetcheck
