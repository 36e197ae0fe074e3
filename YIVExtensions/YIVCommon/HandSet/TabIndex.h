#pragma once

#include <array>
#include <optional>
#include <string>

#include "YIVExtensions/YIVCommon/HandSet/TabType.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

// The handset navigation record of one layout button, attached to it as its user object:
// its own tab number and, per direction, the number of the button the D-pad goes to (0
// for none), whether it has the focus, its selector name and where the layout put it.
class TabIndex : public platform::Ref {
public:
    // A copy of the name is kept; none stays none. Numbers 0, not hovered, position (0, 0).
    explicit TabIndex(const char* name);

    int GetId() const { return mTabs[kTabSelf]; }
    void SetId(int id) { mTabs[kTabSelf] = id; }
    void SetTabIndex(int id) { SetId(id); }
    void SetTabIndex(int id, int up, int down);
    void SetTabIndex(int number, TabType type);
    void SetTabIndex(int id, int up, int down, int left, int right);
    int GetIndex(TabType type) const;

    // The name, or nullptr when the record was made without one.
    const char* GetName() const { return mName ? mName->c_str() : nullptr; }
    bool IsHovered() const { return mHovered; }
    void SetHovered(bool hovered) { mHovered = hovered; }

    void SetInitialButtonPosition(platform::Vec2 position) { mInitialPosition = position; }
    platform::Vec2 GetInitialButtonPosition() const { return mInitialPosition; }

private:
    std::array<int, 5> mTabs{};
    bool mHovered = false;
    std::optional<std::string> mName;
    platform::Vec2 mInitialPosition;
};
