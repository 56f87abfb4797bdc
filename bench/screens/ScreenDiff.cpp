// screen-diff A.png B.png [TOLERANCE] [SHARE]: compares two screenshots of the same moment. A pixel
// differs when one of its channels is off by more than TOLERANCE (of 255, default 12); the pictures
// count as the same while at most SHARE of the pixels differ (default 0.002). Exit 0 when the same,
// 1 when not, 2 when a file cannot be read or the sizes differ.

#include "engine/platform/Png.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: screen-diff A.png B.png [TOLERANCE] [SHARE]\n");
        return 2;
    }
    const int tolerance = argc > 3 ? std::atoi(argv[3]) : 12;
    const double allowed = argc > 4 ? std::atof(argv[4]) : 0.002;
    std::string error;
    auto a = fe::Png::Read(argv[1], error);
    auto b = a ? fe::Png::Read(argv[2], error) : std::nullopt;
    if (!a || !b) {
        std::fprintf(stderr, "screen-diff: %s\n", error.c_str());
        return 2;
    }
    if (a->width != b->width || a->height != b->height) {
        std::fprintf(stderr, "screen-diff: %dx%d against %dx%d\n", a->width, a->height, b->width, b->height);
        return 2;
    }
    long differing = 0;
    int largest = 0;
    for (std::size_t i = 0; i < a->rgba.size(); i += 4) {
        int off = 0;
        for (std::size_t c = 0; c < 3; ++c)
            off = std::max(off, std::abs(a->rgba[i + c] - b->rgba[i + c]));
        largest = std::max(largest, off);
        if (off > tolerance) ++differing;
    }
    const double share = static_cast<double>(differing) / (static_cast<double>(a->rgba.size()) / 4.0);
    const bool same = share <= allowed;
    std::printf("%s: %.4f%% of the pixels differ by more than %d, the largest difference is %d: %s\n",
                argv[2], share * 100.0, tolerance, largest, same ? "same" : "DIFFERENT");
    return same ? 0 : 1;
}
