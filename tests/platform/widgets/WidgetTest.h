#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "tests/platform/render/TextTest.h"

namespace widgets {

using namespace platform;

// Widgets are tested on the same fresh platform as text: fonts, pictures, a running scene.
using WidgetTest = render_tests::TextTest;

// Keeps what controls and menu items send it.
class Recorder : public Ref {
public:
    void onControlEvent(Ref* sender, unsigned int event) {
        senders.push_back(sender);
        events.push_back(event);
    }
    void onOtherControlEvent(Ref*, unsigned int event) { otherEvents.push_back(event); }
    void onActivated(Ref* sender) { senders.push_back(sender); }

    std::vector<Ref*> senders;
    std::vector<unsigned int> events;
    std::vector<unsigned int> otherEvents;
};

}  // namespace widgets
