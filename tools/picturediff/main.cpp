// Compares two PNG pictures of the same size pixel by pixel:
//
//   picturediff A.png B.png [TOLERANCE [SHARE]]
//
// prints the largest channel difference and the share of pixels with a channel more than
// TOLERANCE (8) apart, and exits 1 when that share is above SHARE (0.001), 2 when a picture
// cannot be read or the sizes differ.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hosts/headless/PictureDifference.h"
#include "platform/backends/sdl/PngCodec.h"

namespace {

bool readPng(const char* path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    if ((in.good() || in.eof()) && platform::png_codec::read(bytes, width, height, rgba, why)) return true;
    std::fprintf(stderr, "picturediff: %s: %s\n", path, why.empty() ? "cannot be read" : why.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: picturediff A.png B.png [TOLERANCE [SHARE]]\n");
        return 2;
    }
    const int tolerance = argc > 3 ? std::atoi(argv[3]) : 8;
    const double share = argc > 4 ? std::atof(argv[4]) : 0.001;
    int widthA = 0, heightA = 0, widthB = 0, heightB = 0;
    std::vector<std::uint8_t> a, b;
    if (!readPng(argv[1], widthA, heightA, a) || !readPng(argv[2], widthB, heightB, b)) {
        std::fprintf(stderr, "picturediff: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    if (widthA != widthB || heightA != heightB) {
        std::fprintf(stderr, "picturediff: %dx%d against %dx%d\n", widthA, heightA, widthB, heightB);
        return 2;
    }
    const auto d = headless::PictureDifference::of(a, b, tolerance);
    const bool within = d.shareOver() <= share;
    std::printf("%s: largest difference %d, %.2f%% of pixels over %d%s\n", argv[2], d.largest, d.shareOver() * 100,
                tolerance, within ? "" : " (too many)");
    return within ? 0 : 1;
}
