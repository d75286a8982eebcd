// The conversion pass over encoded text that arrives in pieces, as albhed reads it, and the
// loop that feeds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// How many bytes albhed reads at a time.
inline constexpr size_t kReadSize = 128 * 1024;

// Converts the text of one file after another in place, as ConvertText converts the same text in
// UTF-16: every character keeps its length in bytes, so output is as long as input. Bytes that
// are not of the encoding are left as they are and do not touch the bracket state, which
// carries on from one file to the next as in one text unless NextText starts another.
class BytePass {
  public:
    virtual ~BytePass() = default;

    // Converts the next piece of the present file and returns how many of its leading bytes are
    // done: all but a character cut off at its end, which the caller puts before the next piece.
    // With last set the piece ends the file and every byte is done.
    virtual size_t Convert(char* piece, size_t size, bool last) = 0;

    // Starts the next file: offsets count from its start again.
    void NextFile() {
        offset_ = 0;
        firstInvalid_ = -1;
    }

    // Starts another text: a bracket left open by the file before ends with it.
    void NextText() { passThrough_ = false; }

    // The offset in the present file of its first byte that is not of the encoding, or -1.
    int64_t FirstInvalid() const { return firstInvalid_; }

  protected:
    bool passThrough_ = false;  // inside brackets
    uint64_t offset_ = 0;       // of the present piece in its file
    int64_t firstInvalid_ = -1;
};

// The offset of the first byte from i on that is not ASCII or is a square bracket, found eight
// bytes at a time, or a little before it; such ASCII is the same in every pass.
size_t SkipPlainAscii(const unsigned char* text, size_t i, size_t size);

struct StreamResult {
    enum { kDone, kReadFailed, kWriteFailed } end;
    int error;  // errno of the failed read or write
};

// Reads in to its end, kReadSize bytes at a time, and writes what the pass makes of it to out.
StreamResult ConvertStream(BytePass& pass, std::FILE* in, std::FILE* out);
