/*
 * Times ConvertInto on random kana text in UTF-16, small and large, in both directions and with
 * katakana off and on. The text and the output buffer are made before the timed loop, which reuses
 * both.
 */
#include "convert/albhed.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

std::u16string SampleText(size_t bytes) {
    const std::u16string letters =
        u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわ"
        u"をん"
        u"アイウエオ漢字「」\r\n";
    std::mt19937 random(42);
    // Two bytes to a UTF-16 unit: 1 MB gives 524288 units.
    std::u16string text(bytes / 2, u'\0');
    for (auto& c : text)
        c = letters[random() % letters.size()];
    return text;
}

void BM_ConvertText(benchmark::State& state) {
    const auto text = SampleText(size_t(state.range(0)) << 20);
    const int direction = int(state.range(1));
    const bool katakana = state.range(2) != 0;
    // Into one buffer, so that a fresh result's page faults do not weigh on the 64 MB cases.
    std::u16string out(text.size(), u'\0');
    for (auto _ : state) {
        // Cleared each time, so that a bracket left open by the text's end does not carry over.
        bool passThrough = false;
        ConvertInto(text, out.data(), direction, katakana, passThrough);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size() * 2));
}

}  // namespace

BENCHMARK(BM_ConvertText)
    ->ArgNames({"MB", "direction", "katakana"})
    ->ArgsProduct({{1, 64}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
