#pragma once

#include <string>

namespace demo {

// The demo scene's files, under the "Demo/" folder of the asset root; assets/Demo/make.sh
// makes them.
class DemoAssets {
public:
    static constexpr const char* kSheet = "Demo/demo.plist";
    static constexpr const char* kSheetPicture = "Demo/demo.png";
    static constexpr const char* kFont = "Demo/demo_font.fnt";
    static constexpr const char* kFontPage = "Demo/demo_font.png";
    static constexpr const char* kParticles = "Demo/sparks.plist";
    static constexpr const char* kSpark = "Demo/spark.png";
    static constexpr const char* kMusic = "Demo/Audio/Music/qvstbg.mp3";
    static constexpr const char* kClick = "Demo/Audio/SFX/qvclick.mp3";
    // Found through fontconfig; without it the system-font labels stay empty (logged).
    static constexpr const char* kSystemFont = "Arial";

    // Puts the sheet's frames in the sprite-frame cache and checks that every other file
    // can be read. False, with the first file that cannot in `missing`.
    static bool load(std::string& missing);
};

}  // namespace demo
