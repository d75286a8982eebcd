// MeCab with a UTF-8 dictionary, loaded at run time.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/library/shared_library.h"

struct mecab_t;

// One word of an analysed text: where it stands in the text and the dictionary's reading in
// katakana (empty when the dictionary has none: an unknown word).
struct Word {
    size_t offset;
    size_t length;
    std::string_view reading;
};

class MecabAnalyser {
  public:
    // Opens the library and its UTF-8 dictionary; unavailable when either is missing.
    explicit MecabAnalyser(const char* library);
    ~MecabAnalyser();
    MecabAnalyser(const MecabAnalyser&) = delete;
    MecabAnalyser& operator=(const MecabAnalyser&) = delete;

    bool Available() const { return tagger_ != nullptr; }

    // Splits text (UTF-8 without line ends) into words, in order; the gaps between them are
    // spaces that MeCab skips. False when unavailable or MeCab fails on the text.
    bool Words(std::string_view text, const std::function<void(const Word&)>& word) const;

  private:
    struct Functions;
    SharedLibrary library_;
    std::unique_ptr<const Functions> functions_;
    mecab_t* tagger_ = nullptr;
};

// The one analyser of the process, over libmecab.so.2, made on first use.
const MecabAnalyser& Analyser();
