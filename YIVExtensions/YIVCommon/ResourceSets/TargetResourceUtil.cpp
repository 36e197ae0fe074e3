/*
 * Picks one of the shipped resource sets by comparing the size in each set's res.cfg with the
 * window, then points file reads and the design resolution at the winner. The first request for
 * the selection drives the chain: list the folders, read and filter their sizes, choose among the
 * survivors, keep the winner, apply it. Later requests return the kept object without reading
 * anything. The window size is taken from the director during that first request, so a later
 * change of window size does not alter the choice by itself.
 */
#include "YIVExtensions/YIVCommon/ResourceSets/TargetResourceUtil.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "YIVExtensions/YIVCommon/ResourceSets/YIVTargetResolve.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

using platform::Log;
using platform::RefPtr;

namespace {

constexpr const char* kLogTag = "TargetResourceUtil";

std::unique_ptr<TargetResourceUtil>& instance() {
    static std::unique_ptr<TargetResourceUtil> sInstance;
    return sInstance;
}

// A missing key reads as 0; strings, integers and reals are read through their text.
float readNumber(const platform::PlistValue& config, const char* key) {
    const platform::PlistValue* value = config.find(key);
    // A key that holds a container instead of a plain value also reads as 0, so a malformed size
    // ends up rejected by the size check.
    return value && value->isLeaf() ? value->floatValue() : 0.0f;
}

// False for NaN and infinity as well as for zero and negative sides, so a size that passes can be
// divided and compared.
bool usableSize(float side) { return std::isfinite(side) && side > 0; }

// The largest side a picture of the renderer may have: no set is drawn larger.
constexpr float kLargestSide = 16384;
// A set whose larger scale ratio is this far from 1 or more is out of reach.
constexpr float kReach = 10.0f;

}  // namespace

TargetResourceUtil* TargetResourceUtil::sharedTargetResUtil() {
    std::unique_ptr<TargetResourceUtil>& shared = instance();
    // Made with plain new because the constructor is private, out of reach of std::make_unique.
    if (!shared) shared.reset(new TargetResourceUtil());
    return shared.get();
}

// Pointers obtained earlier from the singleton are invalid afterwards. The resource directory and
// design resolution already applied are not undone.
void TargetResourceUtil::reset() { instance().reset(); }

ResourceData* TargetResourceUtil::getSelectedResourceData() {
    if (!mSelected) resolveBestResource();
    return mSelected.get();
}

std::vector<RefPtr<ResourceData>> TargetResourceUtil::getListOfAvailableResources() {
    Log::debug(kLogTag, "Inside GetListAvailable");
    YIVTargetResolve* resolve = YIVTargetResolve::sharedTargetResolve();
    std::vector<std::string> folders = resolve->getDirListFromBundle();
    std::vector<RefPtr<ResourceData>> result;
    if (folders.empty()) return result;
    for (const std::string& folder : folders) {
        Log::debug(kLogTag, "%s", folder.c_str());
        std::string path = resolve->getBundlePath() + folder + "/res.cfg";
        Log::debug(kLogTag, "Path : %s", path.c_str());
        platform::PlistValue config = platform::PropertyList::readFile(path);
        if (!config.isDictionary()) {
            Log::debug(kLogTag, "Skipping %s: its res.cfg cannot be read", folder.c_str());
            continue;
        }
        float resWidth = readNumber(config, "ResWidth"), resHeight = readNumber(config, "ResHeight");
        float gameWidth = readNumber(config, "GameWidth"), gameHeight = readNumber(config, "GameHeight");
        Log::debug(kLogTag, "%f, %f, %f, %f", resWidth, resHeight, gameWidth, gameHeight);
        // This must come before the choice: a 0x0 set would give two equal ratios of 0 and win at
        // once as a perfect match. The game size is not checked, since the choice never uses it.
        if (!usableSize(resWidth) || !usableSize(resHeight)) {
            Log::debug(kLogTag, "Skipping %s: its ResWidth and ResHeight must be above 0", folder.c_str());
            continue;
        }
        if (resWidth > kLargestSide || resHeight > kLargestSide) {
            Log::debug(kLogTag, "Skipping %s: %s gives %gx%g, more than %g on a side", folder.c_str(), path.c_str(),
                       resWidth, resHeight, kLargestSide);
            continue;
        }
        result.push_back(platform::adopt(new ResourceData(resWidth, resHeight, gameWidth, gameHeight, folder.c_str())));
    }
    Log::debug(kLogTag, "Finished getList");
    return result;
}

// Each direct call drops the kept selection and chooses again.
void TargetResourceUtil::resolveBestResource() {
    Log::debug(kLogTag, "Enter resolve Best Resource");
    mSelected.reset();
    std::vector<RefPtr<ResourceData>> candidates = getListOfAvailableResources();
    Log::debug(kLogTag, "After get List Available");
    ResourceData* selected = chooseAmong(candidates);
    if (!selected) {
        platform::Size window = platform::Director::shared().getWinSize();
        Log::debug(kLogTag, "No usable resource set: using the asset root at the window size %gx%g",
                   window.width, window.height);
        mSelected = platform::adopt(new ResourceData(window.width, window.height, window.width, window.height, ""));
    } else {
        // The chosen pointer is borrowed from the local candidate list, so it is stored in the
        // member before that list goes out of scope.
        mSelected = selected;
    }
    apply(mSelected.get());
}

ResourceData* TargetResourceUtil::chooseAmong(const std::vector<RefPtr<ResourceData>>& candidates) {
    if (candidates.empty()) return nullptr;
    platform::Size window = platform::Director::shared().getWinSize();
    float width = window.width, height = window.height;
    // Only these local copies are swapped, so a portrait window of 720x1280 is compared as
    // 1280x720. A candidate's sides are used as its file gives them.
    if (height > width) std::swap(width, height);
    if (!usableSize(width) || !usableSize(height)) {
        Log::debug(kLogTag, "The window has no size: taking the first resource set, %s",
                   candidates.front()->getFolderName().c_str());
        return candidates.front().get();
    }
    ResourceData* selected = nullptr;
    float best = kReach;
    for (const RefPtr<ResourceData>& candidate : candidates) {
        float rx = candidate->getResWidth() / width;
        float ry = candidate->getResHeight() / height;
        float larger = rx > ry ? rx : ry;
        // Exact comparison, made before any distance is looked at: for a 1280x720 window a
        // 1920x1080 set gives 1.5 and 1.5 and wins, even if an earlier set was nearer in size.
        if (rx == ry) return candidate.get();
        // For a 1280x720 window, 960x640 gives 0.75 and 0.889, distance 0.111; 1024x768 gives 0.8
        // and 1.067, distance 0.067, and is preferred.
        float distance = std::fabs(larger - 1.0f);
        // Only logs; the exclusion itself comes from best starting at kReach. Ratios are positive,
        // so a small set stays below distance 1 and only one at least 11 times too large gets
        // here.
        if (!(distance < kReach))
            Log::debug(kLogTag, "Not choosing %s: %gx%g is too far from the window's %gx%g",
                       candidate->getFolderName().c_str(), candidate->getResWidth(), candidate->getResHeight(), width,
                       height);
        if (distance < best) {
            best = distance;
            selected = candidate.get();
        }
        Log::debug(kLogTag, "%f; %f; %f; %f", rx, ry, distance, best);
    }
    if (!selected) {
        Log::debug(kLogTag, "No resource set is near the window's size: taking the first, %s",
                   candidates.front()->getFolderName().c_str());
        return candidates.front().get();
    }
    return selected;
}

void TargetResourceUtil::apply(ResourceData* selected) {
    Log::debug(kLogTag, "Setting Resource Path   = %s", selected->getFolderName().c_str());
    platform::FileUtils::shared().setResourceDirectory(selected->getFolderName());
    platform::Size design{selected->getResWidth(), selected->getResHeight()};
    // The asset-root fallback may carry a window size of zero; the design resolution is then left
    // as it was, while the resource directory is still set.
    if (usableSize(design.width) && usableSize(design.height))
        platform::GLView::shared().setDesignResolutionSize(design, platform::GLView::ResolutionPolicy::ShowAll);
}
