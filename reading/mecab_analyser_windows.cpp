// MeCab is not looked for on Windows: the analyser is never available, so albhed -y says what
// is missing and reads nothing.
#include "reading/mecab_analyser.h"

#include "reading/kanji_reading.h"

struct MecabAnalyser::Functions {};

MecabAnalyser::MecabAnalyser(const char*) : library_(nullptr) {}

MecabAnalyser::~MecabAnalyser() = default;

bool MecabAnalyser::Words(std::string_view, const std::function<void(const Word&)>&) const {
    return false;
}

const char* const kReadingMissing =
    "漢字の読みには MeCab と辞書が必要ですが、Windows 版にはありません / "
    "reading kanji needs MeCab and its dictionary, which the Windows build does not have";
const char* const kReadingMissingHint = "漢字の読みは Windows 版にはありません";

const MecabAnalyser& Analyser() {
    static const MecabAnalyser analyser(nullptr);
    return analyser;
}
