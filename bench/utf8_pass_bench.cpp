/*
 * Times Utf8Pass over generated hiragana lines, for each direction, katakana setting and vector
 * path. A case whose path is absent ends before its text is made; the others convert a copy of the
 * text as one piece per iteration.
 */
#include "cli/utf8_pass.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Lines of random hiragana with a bracketed passage now and then, as UTF-8.
std::string SampleText(size_t bytes) {
    const std::string letters =
        "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわ"
        "をんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょ";
    std::mt19937 random(42);
    std::string text;
    // Whole lines are added until the size is reached. The longest, 79 letters with two brackets
    // and a line end, is 244 bytes, so the text is at most 243 too long.
    while (text.size() < bytes) {
        const size_t length = 20 + random() % 60;
        const bool bracket = random() % 8 == 0;
        for (size_t i = 0; i < length; ++i) {
            if (bracket && (i == length / 3 || i == 2 * length / 3)) {
                text += i == length / 3 ? "「" : "」";
            }
            // Every letter is three bytes, so a draw of 2 takes bytes 6 to 8.
            text += letters.substr(3 * (random() % (letters.size() / 3)), 3);
        }
        text += '\n';
    }
    return text;
}

// Range 3 is the path's place in AvailablePaths(); a path this processor lacks is skipped.
void BM_Utf8Pass(benchmark::State& state) {
    const std::vector<VectorPath>& paths = AvailablePaths();
    if (size_t(state.range(3)) >= paths.size()) {
        state.SkipWithError("no such path on this processor");
        return;
    }
    const std::string text = SampleText(size_t(state.range(0)) << 20);
    std::string buffer;
    for (auto _ : state) {
        state.PauseTiming();
        // Convert overwrites the buffer, so the text is put back with the clock stopped.
        buffer = text;
        state.ResumeTiming();
        Utf8Pass pass(int(state.range(1)), state.range(2) != 0, paths[size_t(state.range(3))]);
        benchmark::DoNotOptimize(pass.Convert(buffer.data(), buffer.size(), true));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

}  // namespace

BENCHMARK(BM_Utf8Pass)
    ->ArgNames({"MB", "direction", "katakana", "path"})
    ->ArgsProduct({{48}, {0, 1}, {0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
