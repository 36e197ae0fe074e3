#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

class SettingsFileReader;
class ZukDaxPlayer;

// The position file "Raw/qvplaypos.txt": the background colour lines, the collision offsets
// of the jumps, the star particles' position and two player values. Entries are read in
// file order; the colour lines directly follow "MaxBg", and "[LifeAnimation]" is looked
// up from where they end. A failed check (every integer must be > 0, "MaxBg" at most
// kMaxBackgrounds) stops the reading with one log line naming the file, group and entry;
// it and every later value keep the built-in value.
//
// The built-in values are the shipped 800x480 file's, scaled to the design size of the set
// in use as the sets' art is: by the smaller of width / 800 and height / 480, so that they
// fit any set. The stars stand that much right of the window's right edge, at 0.62 of its
// height.
class PlayPositions {
public:
    static const char* const kFile;
    // A colour line longer than this is cut.
    static constexpr std::size_t kColorLineLength = 99;
    // The most backgrounds a file may ask for: each is a colour line and a layer.
    static constexpr short kMaxBackgrounds = 64;
    // The design size the built-in values are written for.
    static constexpr platform::Size kBuiltInDesign{800, 480};

    // The built-in values for a set of design size `design` (kBuiltInDesign when it is no
    // usable size).
    explicit PlayPositions(platform::Size design = kBuiltInDesign);

    // 1 when every entry was valid, 0 when a check failed. Starts from the built-in values;
    // "PlayerDaxGround" and "PlayerZukGroundOffset" go into `player` (if any).
    int ReadPositionFile(ZukDaxPlayer* player, const char* path = kFile);

    friend bool operator==(const PlayPositions&, const PlayPositions&) = default;

    platform::Size mDesign;

    // Number of backgrounds.
    short mMaxBg;
    // The colour lines read, at most mMaxBg (fewer when the file ends first); line 1 is
    // background 0.
    std::vector<std::string> mBgColorLines;
    short mLifeAnimOffset;
    short mCollisionBottomoffset;  // Zuk's lift in a split jump
    short mCollisionUpOffset;      // the pair's lift in a fused jump
    platform::Vec2 mStarParticlePos;
    short mPlayerDaxGround;
    short mPlayerZukGroundOffset;

private:
    int Read(SettingsFileReader& file);
    void ReadColorLines(SettingsFileReader& file);
};
