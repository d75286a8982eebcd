// albhed -y: kanji read as kana before the pass, in constant memory. The feed hands the reading
// whole lines, a long line in pieces cut after a character that is not a kanji, so that no word
// is cut; it keeps every other byte as it was read, in either encoding.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "cli/byte_pass.h"

// A line longer than this is read in pieces.
inline constexpr size_t kLongLine = size_t(1) << 20;

class ReadingFeed {
  public:
    ReadingFeed(BytePass& pass, bool cp932) : pass_(pass), cp932_(cp932) {}

    // Reads in to its end and writes the converted readings to out, as ConvertStream does.
    StreamResult Convert(std::FILE* in, std::FILE* out);

    // Starts the next file, and with text another text, as the pass's NextFile and NextText.
    void NextFile();
    void NextText();

    // The offset in the present file of its first byte that is not of the encoding, or -1.
    int64_t FirstInvalid() const { return firstInvalid_; }

  private:
    size_t ReadyEnd(bool last) const;
    void Read(std::string_view block, std::string& read);
    bool Write(std::string_view block, bool last, std::FILE* out, int& error);

    BytePass& pass_;
    const bool cp932_;
    bool passThrough_ = false;  // the reading's bracket state
    std::string pending_;       // read, not yet handed on: the start of a line
    std::string unconverted_;   // what the pass left of the last block: a character cut off
    uint64_t offset_ = 0;       // of pending_ in its file
    int64_t firstInvalid_ = -1;
};
