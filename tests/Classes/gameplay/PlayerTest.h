#pragma once

#include <string>
#include <utility>
#include <vector>

#include "PlayerTestWorld.h"
#include "platform/backends/sdl/SdlImageDecoder.h"
#include "platform/base/RecordingLogSink.h"
#include "support/HeadlessTest.h"
#include "support/RecordingAudioEngine.h"
#include "support/RecordingMessageBox.h"

// The player running in the test world on the fixture sheets, with the animations it plays
// in the cache: run, dust and idle eyes loop on; the jump animations last 0.4 s, so a rise
// (cut to 0.2 s) ends at 0.2 s, the fused hold at 0.6 s, the fall at 1.0 s; a split from
// the hold at 0.3 s rises to 0.5 s, holds to 0.8 s and falls to 1.2 s, while Dax's lone
// hold lasts 0.5 s; every reaction lasts 0.5 s. After SetUp the pair runs (as after the
// start animation).
class PlayerTest : public support::HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces (or adds) a cached animation: frames of the characters or level sheet, each
    // `units` tenths of a second.
    static void CacheAnimation(const std::string& name, const std::vector<std::string>& frames, float units,
                               int loops = 1);
    static void CacheAnimations();
    // Where the sprites and animations come from: the fixture sheets and the animations above.
    virtual void LoadArt();

    void StepSeconds(float seconds) { stepFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    ZukDaxPlayer& player() { return world->mPlayer; }
    // Zuk, Dax and pair states with their phases, as "pair zuk/phase dax/phase".
    std::string States();
    // The sound effects played since the audio record was last cleared.
    std::vector<std::string> Effects() const;
    // The name of the fixture frame a sprite shows.
    static std::string Shown(const platform::Sprite* sprite);
    // Brings the pair to the top of a fused jump, or Zuk to the top of a split jump.
    void ToFusedHold();
    void ToSplitHold();

    platform::RecordingLogSink log;
    platform::RecordingMessageBox messageBoxes;
    platform::RecordingAudioEngine audio;
    PlayerTestWorld* world = nullptr;

private:
    platform::SdlImageDecoder mDecoder;
};
