// Feeding a pass its text in pieces, as albhed's reads cut it.
#pragma once

#include "cli/byte_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// Runs one file through the pass in pieces ending at the given offsets, handing back what each
// call leaves undone at the front of the next piece, as ConvertStream does.
inline std::string ConvertPieces(BytePass& pass, std::string_view text,
                                 const std::vector<size_t>& ends) {
    std::string out, kept;
    size_t from = 0;
    for (size_t k = 0; k <= ends.size(); ++k) {
        const size_t to = k < ends.size() ? ends[k] : text.size();
        std::string piece = kept + std::string(text.substr(from, to - from));
        const size_t done = pass.Convert(piece.data(), piece.size(), k == ends.size());
        out += piece.substr(0, done);
        kept = piece.substr(done);
        from = to;
    }
    EXPECT_EQ(kept, "");
    return out;
}

// Every way of cutting the text in two, and the text one byte a read.
inline std::vector<std::vector<size_t>> Cuttings(size_t size) {
    std::vector<std::vector<size_t>> cuttings;
    std::vector<size_t> bytes;
    for (size_t cut = 0; cut <= size; ++cut) {
        cuttings.push_back({cut});
        bytes.push_back(cut);
    }
    cuttings.push_back(bytes);
    return cuttings;
}
