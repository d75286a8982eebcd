/*
 * Makes and moves the dots of the version window. The picture is turned into grid cells at compile
 * time; MakeVersionDots puts those first and fills up with random stars, and MoveVersionDot then
 * carries one dot a step further on each call.
 */
#include "forms/version_dots.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/forms/app.h"

namespace {

// The word "MOJI", one dot a cell.
constexpr std::array<std::string_view, 6> kPicture = {
    "X...X...XX.....X..XXX",  //
    "XX.XX..X..X....X...X.",  //
    "X.X.X..X..X....X...X.",  //
    "X...X..X..X....X...X.",  //
    "X...X..X..X..X.X...X.",  //
    "X...X...XX....X...XXX",
};

struct PictureCell {
    int Column;
    int Row;
};

constexpr size_t CountCells() {
    size_t count = 0;
    for (std::string_view row : kPicture) {
        for (char cell : row) {
            count += cell == 'X';
        }
    }
    return count;
}
// The cell array has exactly this size: an X too few would leave a cell at (0, 0), and one too
// many would not fit.
static_assert(CountCells() == kPictureDotCount && kPicture[0].size() == 21);

constexpr std::array<PictureCell, kPictureDotCount> PictureCells() {
    std::array<PictureCell, kPictureDotCount> cells{};
    size_t next = 0;
    for (size_t row = 0; row < kPicture.size(); ++row) {
        for (size_t column = 0; column < kPicture[row].size(); ++column) {
            if (kPicture[row][column] == 'X') {
                cells[next++] = {int(column) + 1, int(row) + 1};
            }
        }
    }
    return cells;
}
constexpr auto kPictureCells = PictureCells();

}  // namespace

// With a scale of 3810 by 2490 the offsets are 127 and 83, so cell (1, 1) starts at (128, 84).
std::vector<VersionDot> MakeVersionDots(int32_t scaleWidth, int32_t scaleHeight) {
    std::vector<VersionDot> dots;
    dots.reserve(kVersionDotCount);
    const int32_t across = scaleWidth / 30;
    const int32_t down = scaleHeight / 30;
    for (const PictureCell& cell : kPictureCells) {
        dots.push_back({float(cell.Column + across), float(cell.Row + down), kPictureDotSpeed});
    }
    // Adds the 4957 stars that bring the 44 picture dots up to 5001.
    while (dots.size() < size_t(kVersionDotCount)) {
        const float x = Rnd() * float(scaleWidth);
        const float y = Rnd() * float(scaleHeight);
        dots.push_back({x, y, StarSpeed(Rnd())});
    }
    return dots;
}

// Random 0.5 gives 3.5 and so speed 4. Speeds 1 and 6 each cover half as wide a range of random as
// the others.
uint8_t StarSpeed(float random) {
    return uint8_t(DotPixel(random * 5.0f + 1.0f));
}

void MoveVersionDot(VersionDot& dot, double cosine, double sine, float scaleWidth,
                    float scaleHeight) {
    dot.X = float(dot.X + dot.Speed * cosine);
    dot.Y = float(dot.Y + dot.Speed * sine);
    // The overshoot is dropped: at width 3810, a dot moved from 3809 to 3813 goes on from 0, not
    // from 3.
    if (dot.X > scaleWidth) {
        dot.X = 0;
    }
    if (dot.X < 0) {
        dot.X = scaleWidth;
    }
    if (dot.Y > scaleHeight) {
        dot.Y = 0;
    }
    if (dot.Y < 0) {
        dot.Y = scaleHeight;
    }
}

int32_t DotPixel(float position) {
    return int32_t(std::lrint(position));
}
