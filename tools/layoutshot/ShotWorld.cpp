/*
 * Builds a still moment of a run in two steps. The constructor hangs one container node on the
 * screen and puts the background into it; stage() then adds figures, outlines and obstacles to the
 * same node at places worked out from the marker boxes, so the layouts have to be loaded between
 * the two. Depth comes from the z-order: background 0, obstacles 3, figures 4 to 6, outlines 9.
 */
#include "ShotWorld.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "Settings/CfgConfig.h"
#include "gameplay/Tract.h"
#include "platform/render/Animation.h"
#include "platform/render/GradientLayer.h"
#include "platform/render/Sprite.h"

using namespace platform;

namespace {

short positionValue(const char* group, const char* entry) {
    CfgConfig reader;
    reader.CFG_OpenFile("Raw/qvplaypos.txt");
    // The reader is handed writable copies of the names; the + 1 takes the terminating zero along.
    std::vector<char> g(group, group + std::strlen(group) + 1), e(entry, entry + std::strlen(entry) + 1);
    return reader.CFG_GetPrivateProfileStringInt(g.data(), e.data());
}

// The first colour line of the position file: the sky a run starts with.
GradientLayer* firstSky() {
    CfgConfig reader;
    reader.CFG_OpenFile("Raw/qvplaypos.txt");
    char group[] = "[BgColors]", entry[] = "MaxBg";
    int c[6] = {0, 0, 0, 0, 0, 0};
    // Without a positive count or a line, all six numbers stay 0 and the sky is opaque black. A
    // line that stops matching partway leaves the remaining numbers at 0.
    if (reader.CFG_GetPrivateProfileStringIntStop(group, entry) > 0)
        if (const char* line = reader.CFG_GetPrivateProfileStringSingleLine())
            std::sscanf(line, "(%d,%d,%d)-(%d,%d,%d)", &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    auto colour = [](int r, int g, int b) { return Color4B{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 255}; };
    return GradientLayer::create(colour(c[0], c[1], c[2]), colour(c[3], c[4], c[5]));
}

}  // namespace

ShotWorld::ShotWorld(ShotScreen* screen, Size size, const std::string& pose, bool night)
    : mWorld(Node::create()), mSize(size), mPose(pose) {
    screen->addChild(mWorld, 0);
    mWorld->addChild(firstSky(), 0);
    if (night) {
        Node* nightNode = Node::create();
        mWorld->addChild(nightNode, 0);
        screen->loadPlist("Layouts/nightmode.xml", nightNode, false);
    }
}

void ShotWorld::addFirstFrame(const std::string& animation, Vec2 at, int z) {
    Animation* loaded = BaseScene::loadCCAnimationXml("Sprites/Animation/" + animation + ".anim");
    // A missing or empty animation is reported and left out, and the rest of the picture is still
    // built.
    if (!loaded || loaded->getFrames().empty()) {
        std::fprintf(stderr, "layoutshot: no animation %s\n", animation.c_str());
        return;
    }
    Sprite* sprite = Sprite::createWithSpriteFrame(loaded->getFrames().front().spriteFrame.get());
    sprite->setPosition(at);
    mWorld->addChild(sprite, z);
}

void ShotWorld::outline(const ShotScreen::Box& box, float lift, Color4B colour) {
    // The box is given by its centre, the bars by their lower-left corners, and they lie inside
    // the box. Centre (100, 50), size 40 by 20 and lift 10 give left 80 and bottom 50, with the
    // top bar at y 68 and the right bar at x 118.
    const float left = box.x - box.width / 2, bottom = box.y - box.height / 2 + lift, line = 2;
    const float edges[4][4] = {{left, bottom, box.width, line}, {left, bottom + box.height - line, box.width, line},
                               {left, bottom, line, box.height}, {left + box.width - line, bottom, line, box.height}};
    for (const auto& e : edges) {
        GradientLayer* edge = GradientLayer::create(colour, colour);
        edge->setContentSize({e[2], e[3]});
        edge->setPosition(e[0], e[1]);
        mWorld->addChild(edge, 9);
    }
}

void ShotWorld::onTract(short kind, short number, const std::string& animation, float x) {
    Tract tract;
    if (!tract.LoadTract(kind, number)) return;
    for (int i = 0; i < tract.getnoTractpoints(); ++i) {
        PointType p = tract.getCurTractPointInIndex(static_cast<short>(i));
        // Takes the first point, in index order, that is at or left of x: points at 900, 700 and
        // 500 with x 650 give 500. If none qualifies, nothing is drawn.
        if (p.x <= x) return addFirstFrame(animation, {float(p.x), float(p.y)}, 3);
    }
}

void ShotWorld::stage(const std::map<std::string, ShotScreen::Box>& markers) {
    auto marker = [&](const char* name) {
        auto found = markers.find(name);
        // An unknown name gives an all-zero box, whose outline has no area.
        return found == markers.end() ? ShotScreen::Box{} : found->second;
    };
    const ShotScreen::Box pair = marker("character_node");
    const Vec2 at{pair.x, pair.y};
    const float up = positionValue("[CollisionOffset]", "CollisionUpOffset");
    const float lift = positionValue("[CollisionOffset]", "CollisionBottomoffset");
    const Color4B dax{255, 60, 60, 255}, zuk{40, 220, 255, 255};
    const float w = mSize.width;
    if (mPose == "run") {
        addFirstFrame("k4vsnd", at, 5);
        addFirstFrame("k4vfudrun", at, 5);
        addFirstFrame("k4vf1eye1", at, 6);
        addFirstFrame("k4v3eye1", at, 6);
        outline(marker("k4vbotcoll_node"), 0, dax);
        outline(marker("k4vtopcoll_node"), 0, zuk);
        // Distances ahead of the pair are shares of the picture's width: pair x 200 and width 1000
        // ask for 550 here.
        onTract(1, 3, "k4voba", pair.x + 0.35f * w);
        onTract(1, 1, "k4vobb", pair.x + 0.6f * w);
        onTract(2, 1, "k4vclt01", pair.x + 0.7f * w);
    } else if (mPose == "fused") {
        addFirstFrame("k4vfudhold", at, 5);
        outline(marker("k4vbotcoll_node"), up, dax);
        outline(marker("k4vtopcoll_node"), up, zuk);
        // No distance is added, so this obstacle is sought at the pair's own x.
        onTract(1, 3, "k4vobb", pair.x);
        onTract(1, 1, "k4vobc", pair.x + 0.5f * w);
        onTract(2, 1, "k4vclt02", pair.x + 0.75f * w);
    } else {
        addFirstFrame("k4vfdhold", at, 5);
        // Both figures stand at the same point; the lower z-order puts this one behind.
        addFirstFrame("k4vfhold2", at, 4);
        outline(marker("k4vbotcoll_node"), up, dax);
        // This box is raised by its own offset, not by the one used for the other box.
        outline(marker("k4vspltcol_node"), lift, zuk);
        onTract(1, 1, "k4vobb", pair.x);
        onTract(1, 3, "k4vobc", pair.x + 0.45f * w);
        onTract(2, 1, "k4vclt03", pair.x + 0.7f * w);
    }
}
