// The convert command of the main window on a large input: from the click to the result shown in
// the result window, the history file written; and typing and pasting into a large input.
// Offscreen windows, a program folder of its own.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "forms/FormSub.h"
#include "forms/アルベドめいん.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/testing/recording.h"
#include "platform/win32/win32.h"

namespace {

// Kana, katakana, kanji and brackets; a line break after every lineLength units (0: none).
std::u16string SampleText(size_t units, size_t lineLength) {
    const std::u16string letters =
        u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわ"
        u"をんアイウエオ漢字「」、。";
    std::mt19937 random(42);
    std::u16string text;
    text.reserve(units);
    while (text.size() < units) {
        if (lineLength != 0 && text.size() % (lineLength + 2) == lineLength) {
            text += u"\r\n";
        } else {
            text += letters[random() % letters.size()];
        }
    }
    text.resize(units);
    return text;
}

// Input of state.range(0) KiB as UTF-16, lines of state.range(1) units; kanji: with the option
// "漢字もかなに変換" on.
void ConvertCommand(benchmark::State& state, bool kanji) {
    QTemporaryDir folder;
    recording::GiveProgramFolder(folder.path().toStdU16String());
    recording::GiveCommandLine({});
    recording::GiveAnimationDuration(0);

    auto& main = *Forms::アルベドめいん;
    main.Show();
    main.mnu漢字.SetChecked(kanji);
    QCoreApplication::processEvents();
    const size_t units = size_t(state.range(0)) * 1024 / 2;
    // Two texts in turn, so that every conversion stores a history file.
    std::u16string texts[2] = {SampleText(units, size_t(state.range(1))), {}};
    texts[1] = texts[0];
    texts[1][0] = u'ん';

    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        main.TxtMain.SetText(texts[turn ^= 1]);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        main.Cmd変換.Click();
        QCoreApplication::processEvents();  // laid out and painted
    }
    benchmark::DoNotOptimize(Forms::FormSub->TxtMain.Text().size());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(units * 2));

    Forms::アルベドめいん.Unload();
    Forms::FormSub.Unload();
    QCoreApplication::processEvents();
    recording::Reset();
}

void BM_ConvertCommand(benchmark::State& state) {
    ConvertCommand(state, false);
}

// The kanji read by MeCab before the conversion.
void BM_ConvertCommandReadingKanji(benchmark::State& state) {
    ConvertCommand(state, true);
}

// One character typed into an input box that holds state.range(0) KiB in lines of
// state.range(1) units (0: one line), at its end or with state.range(2) in its middle, until it
// is painted.
void BM_TypeIntoLargeInput(benchmark::State& state) {
    QTemporaryDir folder;
    recording::GiveProgramFolder(folder.path().toStdU16String());
    recording::GiveCommandLine({});
    recording::GiveAnimationDuration(0);

    auto& main = *Forms::アルベドめいん;
    main.Show();
    main.TxtMain.SetText(SampleText(size_t(state.range(0)) * 1024 / 2, size_t(state.range(1))));
    auto* box = forms_detail::ImplOf(main).window->findChild<QPlainTextEdit*>();
    box->setFocus();
    const int32_t length = int32_t(main.TxtMain.Text().size());
    main.TxtMain.SetSelStart(state.range(2) != 0 ? length / 2 : length);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(box, &press);
        QCoreApplication::processEvents();  // laid out and painted
    }
    benchmark::DoNotOptimize(main.TxtMain.Text().size());

    Forms::アルベドめいん.Unload();
    QCoreApplication::processEvents();
    recording::Reset();
}

// state.range(0) KiB in lines of state.range(1) units (0: one line) pasted into an empty input
// box, until it is painted.
void BM_PasteIntoInput(benchmark::State& state) {
    QTemporaryDir folder;
    recording::GiveProgramFolder(folder.path().toStdU16String());
    recording::GiveCommandLine({});
    recording::GiveAnimationDuration(0);

    auto& main = *Forms::アルベドめいん;
    main.Show();
    const std::u16string text =
        SampleText(size_t(state.range(0)) * 1024 / 2, size_t(state.range(1)));
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
    auto* box = forms_detail::ImplOf(main).window->findChild<QPlainTextEdit*>();
    box->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        main.TxtMain.SetText(u"");
        QCoreApplication::processEvents();
        state.ResumeTiming();

        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(box, &paste);
        QCoreApplication::processEvents();  // laid out and painted
    }
    benchmark::DoNotOptimize(main.TxtMain.Text().size());

    Forms::アルベドめいん.Unload();
    QCoreApplication::processEvents();
    recording::Reset();
}

}  // namespace

BENCHMARK(BM_ConvertCommand)
    ->ArgNames({"KiB", "line"})
    ->ArgsProduct({{64, 1024}, {40, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ConvertCommandReadingKanji)
    ->ArgNames({"KiB", "line"})
    ->ArgsProduct({{64, 1024}, {40, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TypeIntoLargeInput)
    ->ArgNames({"KiB", "line", "middle"})
    ->ArgsProduct({{1024}, {40, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_PasteIntoInput)
    ->ArgNames({"KiB", "line"})
    ->ArgsProduct({{1024}, {40, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    recording::Install();  // a program folder of its own, no animation, no box waiting
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
