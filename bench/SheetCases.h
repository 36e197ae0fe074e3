#pragma once

#include <string>
#include <vector>

#include "bench/RenderCases.h"

namespace bench {

// Cases drawn from the game's own sprite sheets: for each resource set under `assets`,
// every frame of every sheet once, at its own size, one batch per sheet, each at a place of
// its own on the output. SDL's side copies each frame's rectangle of texels, as a
// hand-written SDL program draws a sprite from a sheet.
std::vector<RenderCase> makeSheetCases(const CaseParts& parts, const std::string& assets);

}  // namespace bench
