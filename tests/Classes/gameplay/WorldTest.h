#pragma once

#include <initializer_list>
#include <string>

#include "gameplay/CZukdax.h"
#include "platform/backends/sdl/SdlImageDecoder.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessTest.h"
#include "support/RecordingMessageBox.h"

class Obstacle;

namespace world_test {

// The layout positions of the fixture's game screen (world coordinates): Dax's box, Zuk's
// box above it, the split box above Zuk's; low obstacles run through Dax's box at y 110,
// high ones through Zuk's at y 165.
inline const platform::Rect kBottomColl{125, 90, 50, 40};
inline const platform::Rect kTopColl{130, 140, 40, 40};
inline const platform::Rect kSplitColl{130, 180, 40, 40};
inline const platform::Rect kLifeCollect{380, 400, 40, 40};
inline const platform::Rect kHudPuff{700, 440, 20, 20};
inline const platform::Vec2 kCharacterPos{150, 130};
inline const platform::Vec2 kAway{600, 240};  // where a tap lands, off every button

// A game world built on tests/fixtures/world the way the game screen builds it: created,
// published in CZukdax::mZukDaxGame, loaded, given the layout positions, a lives widget
// and a score label, its first run started, in a running scene whose frame driver calls
// ProcessGameWorld() every frame. The screen flow's game-over pop-up is a test screen
// that counts how often it is made; the log and message boxes are recorded.
class WorldTest : public support::HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the world with `resourceSet` (a folder of the fixture tree overriding some of
    // its files) as the resource directory, and starts its first run.
    void StartWorld(const std::string& resourceSet = "");
    // Steps frames until the start animation is over; false if it never ends.
    bool RunUntilRunning();
    // Steps until `done` holds, at most `maxFrames`; whether it came true.
    template <class Done>
    bool StepUntil(Done done, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            stepFrames(1);
        }
        return done();
    }

    CZukdax& world() { return *mWorld; }
    Obstacle& obstacle(int index);
    // The frame the lives widget shows, by name.
    std::string livesShown() const;
    std::string scoreShown() const;
    // Nodes under the world and in its scene, counted recursively.
    static int CountNodes(const platform::Node* node);
    // Seeds lrand48 so that its next draws, each taken modulo its modulus, are the wanted
    // values in order.
    struct Draw {
        long wanted;
        long modulus;
    };
    static void SeedFor(std::initializer_list<Draw> draws);

    platform::SdlImageDecoder mDecoder;
    int mPopUpRequests = 0;
    platform::RecordingLogSink mLog;
    platform::RecordingMessageBox mMessages;
    platform::RefPtr<platform::Scene> mScene;
    platform::RefPtr<CZukdax> mWorld;
    platform::Sprite* mLifeWidget = nullptr;
};

}  // namespace world_test
