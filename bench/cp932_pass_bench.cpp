/*
 * Times Cp932Pass over generated Japanese text, for each direction, katakana setting and vector
 * path. The text is built in UTF-16 from weighted kinds of characters and encoded before the loop,
 * which then converts a new copy in each iteration, as one piece that ends its file.
 */
#include "cli/cp932_pass.h"
#include "platform/ansi/cp932.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Lines of Japanese prose in code page 932: half hiragana, a third kanji, katakana and
// punctuation, with a bracketed passage now and then.
std::string SampleText(size_t bytes) {
    const std::u16string kinds[] = {
        u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわ"
        u"をんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょ",
        u"日本語文字変換漢字東京大阪時間会社自分今年手紙電話言葉学校先生名前水曜天気新聞仕事",
        u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモラリルレロンー",
        u"、。・！？（）"};
    // Out of 30, in the order of kinds. A draw of 27 loses 15, then 10, and the 2 left is below 3:
    // katakana.
    const int weights[] = {15, 10, 3, 2};
    std::mt19937 random(42);
    std::u16string text;
    size_t size = 0;
    while (size < bytes / 2) {
        const size_t length = 20 + random() % 60;
        const bool bracket = random() % 8 == 0;
        for (size_t i = 0; i < length; ++i) {
            if (bracket && (i == length / 3 || i == 2 * length / 3)) {
                text += i == length / 3 ? u'「' : u'」';
            }
            int draw = int(random() % 30), kind = 0;
            while (draw >= weights[kind]) {
                draw -= weights[kind++];
            }
            text += kinds[kind][random() % kinds[kind].size()];
        }
        text += u'\n';
        // Counts the drawn characters alone, two bytes each once encoded; brackets and line ends
        // come on top, so the text is a little longer than asked.
        size += length;
    }
    return EncodeCp932(text);
}

// Range 3 is the path's place in AvailablePaths(); a path this processor lacks is skipped.
void BM_Cp932Pass(benchmark::State& state) {
    const std::vector<VectorPath>& paths = AvailablePaths();
    if (size_t(state.range(3)) >= paths.size()) {
        state.SkipWithError("no such path on this processor");
        return;
    }
    const std::string text = SampleText(size_t(state.range(0)) << 20);
    std::string buffer;
    for (auto _ : state) {
        state.PauseTiming();
        buffer = text;
        state.ResumeTiming();
        // Made anew inside the timed part, so the tables it builds, in the constructor and row by
        // row as the text needs them, count too.
        Cp932Pass pass(int(state.range(1)), state.range(2) != 0, paths[size_t(state.range(3))]);
        benchmark::DoNotOptimize(pass.Convert(buffer.data(), buffer.size(), true));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

}  // namespace

BENCHMARK(BM_Cp932Pass)
    ->ArgNames({"MB", "direction", "katakana", "path"})
    ->ArgsProduct({{32}, {0, 1}, {0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
