#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/base/RefPtr.h"
#include "platform/render/SpriteFrame.h"

namespace platform {

// Sprite frames by name, filled from sprite sheets. A sheet is an XML property list
// naming its texture (a file in the sheet's own folder) and the frames cut from it;
// rectangles are in texture pixels, origin top left:
//
//   <plist version="1.0">
//   <dict>
//       <key>texture</key><string>k4vcharacters.png</string>
//       <key>frames</key>
//       <dict>
//           <key>k4vqvbonus</key>
//           <dict>
//               <key>x</key><integer>0</integer>
//               <key>y</key><integer>0</integer>
//               <key>width</key><integer>32</integer>
//               <key>height</key><integer>16</integer>
//               <!-- only for a frame trimmed of its transparent border: the untrimmed
//                    size, and where the kept rectangle lies inside it (from its top left) -->
//               <key>originalWidth</key><integer>40</integer>
//               <key>originalHeight</key><integer>20</integer>
//               <key>offsetX</key><integer>4</integer>
//               <key>offsetY</key><integer>2</integer>
//           </dict>
//       </dict>
//   </dict>
//   </plist>
//
// A name already in the cache keeps its first frame.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Adds the frames of a sheet; a sheet already loaded adds nothing. False, with one log
    // line, when the sheet or its texture cannot be read or it has no frames dictionary; a
    // frame entry whose rectangle is missing, not made of <integer> or <real> values, or
    // not inside the texture is left out with one log line.
    bool addSpriteFramesWithFile(const std::string& sheet);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // nullptr when no frame has that name.
    SpriteFrame* getSpriteFrame(const std::string& name) const;
    std::size_t size() const { return mFrames.size(); }

    // Forgets every frame and every loaded sheet.
    void removeAll();

private:
    std::map<std::string, RefPtr<SpriteFrame>> mFrames;
    std::set<std::string> mLoadedSheets;  // by full path
};

}  // namespace platform
