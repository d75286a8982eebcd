// The ways through the passes' inner loops: a portable one, and one for each kind of vector unit
// a processor may have. All give the same bytes; tests run each that the processor can take.
#pragma once

#include <vector>

enum class VectorPath { kPortable, kAvx2, kAvx512 };

// The paths this processor can take, from the slowest (the portable one) to the fastest.
const std::vector<VectorPath>& AvailablePaths();

// The fastest of them, the one the passes take unless told otherwise.
VectorPath FastestPath();
