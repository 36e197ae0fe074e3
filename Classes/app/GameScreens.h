#pragma once

#include <utility>
#include <vector>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFactory.h"
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenId.h"

// The screens the game registers with the screen flow handler at launch.
using ScreenTable = std::vector<std::pair<yiv::ScreenId, yiv::ScreenFactory>>;

// One entry per screen class of Classes/screens; a screen not written yet has none, and the
// flow handler answers a request for it with a log line.
ScreenTable gameScreens();
