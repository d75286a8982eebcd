#pragma once
// The moving dots of the version window: a small picture of 44 dots and a field of stars, all
// drifting in one direction and wrapping at the window's scale size.

#include <cstdint>
#include <vector>

struct VersionDot {
    float X;  // twips of the window's scale, drawn as pixels
    float Y;
    uint8_t Speed;  // distance per tick
};

inline constexpr int kVersionDotCount = 5001;
inline constexpr int kPictureDotCount = 44;
inline constexpr uint8_t kPictureDotSpeed = 4;

// Dots 0 to 43 are the picture, a fixed pattern on a grid of 21 columns by 6 rows whose cell
// (1, 1) is one unit right of and below scale size / 30; the rest are stars at random places and
// speeds, drawn from Rnd in the order X, Y, Speed.
std::vector<VersionDot> MakeVersionDots(int32_t scaleWidth, int32_t scaleHeight);

// random × 5 + 1, rounded to the nearest whole number with halves to even: 1 to 6.
uint8_t StarSpeed(float random);

// One step along (cosine, sine) × Speed; past a bound it starts again from the other side, and a
// dot exactly on a bound stays.
void MoveVersionDot(VersionDot& dot, double cosine, double sine, float scaleWidth,
                    float scaleHeight);

// The pixel a position falls on: the nearest whole number, halves to even.
int32_t DotPixel(float position);
