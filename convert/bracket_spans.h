// The bracket state over one block of a vector pass, from where its brackets stand.
#pragma once

#include <cstdint>

// Bit k of the result is set where the pass copies position k of a block of 64: openers (bits
// of open) set the state, closers (bits of close) clear it, each at its own position.
// passThrough is the state before the block and becomes the state at its last position.
inline uint64_t BracketSpans(uint64_t open, uint64_t close, bool& passThrough) {
    // Each position takes the kind of the nearest bracket at or below it, found in doubling
    // steps without a branch: brackets are too frequent in some texts for a walk over them.
    uint64_t known = open | close, copied = open;
    for (unsigned step = 1; step < 64; step *= 2) {
        copied |= copied << step & ~known;
        known |= known << step;
    }
    // Without a branch too: the state before a block is as good as random.
    copied |= ~known & (uint64_t(0) - uint64_t(passThrough));
    passThrough = copied >> 63 != 0;
    return copied;
}
