// The conversion pass over code page 932 (Shift_JIS) text that arrives in pieces.
#pragma once

#include "cli/byte_pass.h"
#include "cli/cp932_windows.h"
#include "convert/albhed.h"
#include "convert/vector_path.h"
#include "platform/ansi/cp932.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Every letter the pass changes is a kana, two bytes in the code page like the letter it
// becomes, so output is as long as input. Bytes that the code page does not define (an unknown
// pair, a lead byte without its trail) are left as they are.
class Cp932Pass : public BytePass {
  public:
    Cp932Pass(int direction, bool katakana, VectorPath path = FastestPath());

    size_t Convert(char* piece, size_t size, bool last) override;

  private:
    // What the pass does with a character, by its first byte alone (kLead: look at both) or by
    // both; kUnread until the row of its lead byte is first met, and for ever for bytes that
    // lead none. Letters are kept too: outside brackets they take another code.
    enum Action : uint8_t { kUnread, kKeep, kOpen, kClose, kUndefined, kLead };
    PassTables tables_;
    VectorPath path_;
    uint8_t single_[256];
    // By double-byte code (lead * 256 + trail), in one look-up: its Action, shifted by 16, and the
    // code it takes outside brackets.
    struct Free {
        void operator()(uint32_t* table) const;
    };
    std::unique_ptr<uint32_t[], Free> pair_;
    // The code of each unit from U+3000 to U+30FF, the first that decodes to it, or 0.
    uint16_t blockCode_[256] = {};
    Cp932Classes classes_;

    uint8_t ActionOf(const Cp932Char& c) const;
    void ReadRow(unsigned lead);
    void ClassifyRow(unsigned lead);
};
