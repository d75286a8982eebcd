/*
 * Times the steps between a file's bytes and text in memory: code page 932 decoded and encoded,
 * and a user file decoded and split into lines. The input is prepared before each loop; the
 * results are temporaries, so making and freeing them is part of the time.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/ansi/cp932.h"
#include "platform/ansi/text_encoding.h"
#include "platform/ansi/text_lines.h"

namespace {

std::u16string KanaText(size_t units) {
    // In code page 932, 19 of these 26 units take two bytes and seven take one (ｶﾅ, abc, CR, LF),
    // about 1.7 on average.
    const std::u16string letters = u"あいうえおかきくけこアイウエオ漢字「」ｶﾅabc\r\n";
    std::mt19937 random(42);
    std::u16string text(units, u'\0');
    for (auto& c : text)
        c = letters[random() % letters.size()];
    return text;
}

void BM_DecodeCp932(benchmark::State& state) {
    const std::string bytes = EncodeCp932(KanaText(size_t(state.range(0)) << 20));
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeCp932(bytes).data());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void BM_EncodeCp932(benchmark::State& state) {
    const std::u16string text = KanaText(size_t(state.range(0)) << 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeCp932(text).data());
    // Throughput counts the UTF-16 input here, but the encoded bytes in the two decoding
    // benchmarks.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size() * 2));
}

// A whole user file of the largest size read, as bytes to lines.
void BM_UserFileLines(benchmark::State& state) {
    const std::string bytes = EncodeCp932(KanaText(size_t(state.range(0)) << 20));
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitLines(DecodeText(bytes, Encoding::UserFile)).data());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

}  // namespace

BENCHMARK(BM_DecodeCp932)->ArgName("Munits")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeCp932)->ArgName("Munits")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserFileLines)->ArgName("Munits")->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
