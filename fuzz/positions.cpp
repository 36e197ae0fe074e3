// The position file and its colour lines: the values read in file order, and the
// backgrounds' gradients built from the lines read, as many as the file asks for.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPlatform.h"
#include "gameplay/BackgroundGradients.h"
#include "gameplay/PlayPositions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform;
    const std::string path = FuzzPlatform::write("qvplaypos.txt", FuzzPlatform::text(data, size));
    PlayPositions positions;
    positions.ReadPositionFile(nullptr, path.c_str());
    BackgroundGradients::Build(positions.mBgColorLines, positions.mMaxBg);
    return 0;
}
