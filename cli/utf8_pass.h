// The conversion pass over UTF-8 text that arrives in pieces, as albhed reads it.
#pragma once

#include "cli/byte_pass.h"
#include "convert/albhed.h"
#include "convert/vector_path.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The pass over UTF-8 text.
class Utf8Pass : public BytePass {
  public:
    Utf8Pass(int direction, bool katakana, VectorPath path = FastestPath());

    size_t Convert(char* piece, size_t size, bool last) override;

  private:
    PassTables tables_;
    int direction_;
    VectorPath path_;
    // A kana's converted trailing bytes by its own; 0 sends a unit the long way.
    std::unique_ptr<uint16_t[]> kana_;
};
