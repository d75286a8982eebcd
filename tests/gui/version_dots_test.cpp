// The stars of the version window: their speeds, their pixels and their way round the edges,
// the same numbers over every backend and in 32 bits.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "forms/version_dots.h"
#include "platform/testing/recording.h"

namespace {

constexpr uint32_t kSeed = 20240601;

TEST(VersionDots, StarSpeedsRoundHalvesToEvenSoTheEndsAreHalfAsLikely) {
    // The products land exactly on a half in single precision.
    const std::vector<std::pair<float, int>> cases = {
        {0.0f, 1}, {0.1f, 2}, {0.3f, 2}, {0.5f, 4}, {0.7f, 4}, {0.9f, 6}, {0.99999994f, 6},
    };
    for (const auto& [random, speed] : cases) {
        EXPECT_EQ(StarSpeed(random), speed) << random;
    }

    recording::GiveRandomSeed(kSeed);
    const std::vector<VersionDot> dots = MakeVersionDots(3810, 2490);
    std::map<int, int> count;
    for (size_t i = 44; i < dots.size(); ++i) {
        ++count[dots[i].Speed];
    }
    ASSERT_EQ(count.size(), 6u);
    for (int middle = 2; middle <= 5; ++middle) {
        EXPECT_LT(count[1], count[middle] * 3 / 4) << middle;
        EXPECT_LT(count[6], count[middle] * 3 / 4) << middle;
    }
}

TEST(VersionDots, PixelsAreTheNearestWholeNumberWithHalvesToEven) {
    const std::vector<std::pair<float, int32_t>> cases = {
        {0.0f, 0}, {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {127.49f, 127}, {127.51f, 128}, {3810.0f, 3810},
    };
    for (const auto& [position, pixel] : cases) {
        EXPECT_EQ(DotPixel(position), pixel) << position;
    }
}

TEST(VersionDots, ADotOnABoundStaysAndOnePastItComesInFromTheOtherSide) {
    struct Case {
        float x, y;
        double cosine, sine;
        float movedX, movedY;
    };
    const std::vector<Case> cases = {
        {3806, 100, 1, 0, 3810, 100},  // right onto the bound
        {3807, 100, 1, 0, 0, 100},     // right past it: from the left edge
        {4, 100, -1, 0, 0, 100},       // left onto 0
        {3, 100, -1, 0, 3810, 100},    // left past it: from the right edge
        {100, 2486, 0, 1, 100, 2490},  // down onto the bound
        {100, 2487, 0, 1, 100, 0},     // down past it
        {100, 4, 0, -1, 100, 0},       // up onto 0
        {100, 3, 0, -1, 100, 2490},    // up past it
        {3807, 2487, 1, 1, 0, 0},      // both at once
        {3, 3, -1, -1, 3810, 2490},
    };
    for (const Case& c : cases) {
        VersionDot dot{c.x, c.y, 4};
        MoveVersionDot(dot, c.cosine, c.sine, 3810, 2490);
        EXPECT_EQ(dot.X, c.movedX) << c.x << ", " << c.y;
        EXPECT_EQ(dot.Y, c.movedY) << c.x << ", " << c.y;
        EXPECT_EQ(dot.Speed, 4);
    }
}

}  // namespace
