// The conversion pass over UTF-8 text that arrives in pieces, as albhed reads it.
#pragma once

#include "convert/albhed.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

// How many bytes albhed reads at a time.
inline constexpr size_t kReadSize = 128 * 1024;

// Converts the UTF-8 text of one file after another in place, as ConvertText converts the same
// text in UTF-16: every unit keeps its length in bytes, so output is as long as input. Bytes that
// are not UTF-8 are left as they are and do not touch the bracket state, which carries on from
// one file to the next as in one text.
class Utf8Pass {
  public:
    Utf8Pass(int direction, bool katakana);

    // Converts the next piece of the present file and returns how many of its leading bytes are
    // done: all but a sequence cut off at its end, which the caller puts before the next piece.
    // With last set the piece ends the file and every byte is done.
    size_t Convert(char* piece, size_t size, bool last);

    // Starts the next file: offsets count from its start again.
    void NextFile();

    // The offset in the present file of its first byte that is not UTF-8, or -1.
    int64_t FirstInvalid() const { return firstInvalid_; }

  private:
    PassTables tables_;
    // A kana's converted trailing bytes by its own; 0 sends a unit the long way.
    std::unique_ptr<uint16_t[]> kana_;
    bool passThrough_ = false;
    uint64_t offset_ = 0;
    int64_t firstInvalid_ = -1;
};

struct StreamResult {
    enum { kDone, kReadFailed, kWriteFailed } end;
    int error;  // errno of the failed read or write
};

// Reads in to its end, kReadSize bytes at a time, and writes what the pass makes of it to out.
StreamResult ConvertStream(Utf8Pass& pass, std::FILE* in, std::FILE* out);
