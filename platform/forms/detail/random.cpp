// Rnd and Randomize: the classic 24-bit generator of this kind of toolkit, single precision,
// period 2^24, the same numbers on every system.

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/forms/app.h"
#include "platform/seam/platform_seam.h"

namespace {

uint32_t& RandomState() {
    static uint32_t state = 0x50000;
    return state;
}

}  // namespace

float Rnd() {
    uint32_t& x = RandomState();
    x = (x * 1140671485u + 12820163u) & 0xFFFFFFu;
    return float(x) / 16777216.0f;
}

void Randomize() {
    if (auto given = platform_seam::Observed().RandomSeed()) {
        RandomState() = *given & 0xFFFFFFu;
        return;
    }
    const auto now = uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count());
    RandomState() = uint32_t((now ^ (now >> 24)) * 2654435761u >> 8) & 0xFFFFFFu;
}
