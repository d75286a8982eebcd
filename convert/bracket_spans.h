// The bracket state over one block of a vector pass, from where its brackets stand.
#pragma once

#include <cstdint>

// Bit k of the result is set where the pass copies position k of a block of 64 or 32 (the width
// of Bits): openers (bits of open) set the state, closers (bits of close) clear it, each at its
// own position. passThrough is the state before the block and becomes the state at its last
// position.
template <typename Bits>
Bits BracketSpans(Bits open, Bits close, bool& passThrough) {
    constexpr unsigned kWidth = sizeof(Bits) * 8;
    // Each position takes the kind of the nearest bracket at or below it, found in doubling
    // steps without a branch: brackets are too frequent in some texts for a walk over them.
    Bits known = open | close, copied = open;
    for (unsigned step = 1; step < kWidth; step *= 2) {
        copied |= copied << step & ~known;
        known |= known << step;
    }
    // Without a branch too: the state before a block is as good as random.
    copied |= ~known & Bits(Bits(0) - Bits(passThrough));
    passThrough = copied >> (kWidth - 1) != 0;
    return copied;
}
