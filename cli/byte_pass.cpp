/*
 * Feeds a file through a BytePass in one fixed buffer: each round reads in behind the bytes kept
 * from the last, converts in place, writes what is done and moves the rest to the front. A
 * separate word-wise skip takes a pass past ASCII that needs no conversion.
 */
#include "byte_pass.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

size_t SkipPlainAscii(const unsigned char* text, size_t i, size_t size) {
    constexpr uint64_t kOnes = 0x0101010101010101, kHigh = 0x8080808080808080;
    const auto hasByte = [](uint64_t word, uint8_t byte) {
        // A byte equal to the sought one becomes 0; taking 1 from it sets its high bit, which ~x
        // lets through.
        const uint64_t x = word ^ (kOnes * byte);
        return ((x - kOnes) & ~x & kHigh) != 0;
    };
    while (size - i >= 8) {
        uint64_t word;
        std::memcpy(&word, text + i, 8);
        if ((word & kHigh) != 0 || hasByte(word, '[') || hasByte(word, ']')) {
            break;
        }
        i += 8;
    }
    return i;
}

namespace {

constexpr std::align_val_t kPageSize{4096};

struct PageFree {
    void operator()(char* page) const { ::operator delete[](page, kPageSize); }
};

}  // namespace

StreamResult ConvertStream(BytePass& pass, std::FILE* in, std::FILE* out) {
    // On a page of its own, so that neither the vector windows nor the system's copies into it
    // straddle cache lines.
    const std::unique_ptr<char, PageFree> buffer(
        static_cast<char*>(::operator new[](kReadSize, kPageSize, std::nothrow)));
    if (!buffer) {
        return {StreamResult::kReadFailed, ENOMEM};
    }
    size_t kept = 0;  // a sequence cut off by the last read, moved to the front
    for (;;) {
        const size_t got = std::fread(buffer.get() + kept, 1, kReadSize - kept, in);
        // A short read means the end or an error. A file of exactly kReadSize bytes takes a second
        // read, which gets 0.
        const bool last = got < kReadSize - kept;
        // Saved before the write below can change errno; what arrived before the error is still
        // converted and written.
        const int readError = std::ferror(in) ? errno : 0;
        const size_t size = kept + got;
        const size_t done = pass.Convert(buffer.get(), size, last);
        if (std::fwrite(buffer.get(), 1, done, out) != done) {
            return {StreamResult::kWriteFailed, errno};
        }
        if (readError != 0) {
            return {StreamResult::kReadFailed, readError};
        }
        if (last) {
            return {StreamResult::kDone, 0};
        }
        kept = size - done;
        std::memmove(buffer.get(), buffer.get() + done, kept);
    }
}
