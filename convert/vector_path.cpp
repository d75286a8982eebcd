#include "convert/vector_path.h"

namespace {

std::vector<VectorPath> Probe() {
    std::vector<VectorPath> paths = {VectorPath::kPortable};
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (__builtin_cpu_supports("avx2")) {
        paths.push_back(VectorPath::kAvx2);
    }
    // Byte permutes across the whole register (VBMI) do the kana lookup in one step.
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi")) {
        paths.push_back(VectorPath::kAvx512);
    }
#endif
    return paths;
}

}  // namespace

const std::vector<VectorPath>& AvailablePaths() {
    static const std::vector<VectorPath> paths = Probe();
    return paths;
}

VectorPath FastestPath() {
    return AvailablePaths().back();
}
