// MeCab is not looked for on Windows: the analyser is never available, so albhed -y says what
// is missing and reads nothing.
#include "reading/mecab_analyser.h"

struct MecabAnalyser::Functions {};

MecabAnalyser::MecabAnalyser(const char*) : library_(nullptr) {}

MecabAnalyser::~MecabAnalyser() = default;

bool MecabAnalyser::Words(std::string_view, const std::function<void(const Word&)>&) const {
    return false;
}

const MecabAnalyser& Analyser() {
    static const MecabAnalyser analyser(nullptr);
    return analyser;
}
