#include "cli/reading_feed.h"

#include <cerrno>
#include <memory>
#include <vector>

#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"
#include "reading/kanji_reading.h"

namespace {

// One character of the block: its bytes and what it is, in either encoding.
struct Character {
    size_t length;
    char32_t code;
    bool valid;
};

Character At(std::string_view bytes, bool cp932) {
    if (cp932) {
        const Cp932Char c = DecodeCp932Char(bytes);
        return {c.length, c.unit, c.defined};
    }
    const Utf8Sequence s = NextUtf8Sequence(bytes);
    return {s.length, s.code, s.valid};
}

}  // namespace

void ReadingFeed::NextFile() {
    offset_ = 0;
    firstInvalid_ = -1;
    pass_.NextFile();
}

void ReadingFeed::NextText() {
    passThrough_ = false;
    pass_.NextText();
}

// Where the block to read now ends: after the last line end, at the end of the file, or in a
// line too long to wait for, after its last character before kLongLine that is not a kanji.
size_t ReadingFeed::ReadyEnd(bool last) const {
    if (last) {
        return pending_.size();
    }
    const size_t lineEnd = pending_.rfind('\n');  // never a byte of a longer character
    if (lineEnd != std::string::npos) {
        return lineEnd + 1;
    }
    if (pending_.size() <= kLongLine) {  // a character may still be cut off at its end
        return 0;
    }
    return ReadingCut(pending_, kLongLine, [this](std::string_view text) {
        const Character c = At(text, cp932_);
        return CharacterAt{c.length, c.code};
    });
}

// The block with its readings in: the reading works on UTF-8, so code page 932 text is read
// through a UTF-8 copy whose characters map back to the bytes as read.
void ReadingFeed::Read(std::string_view block, std::string& read) {
    std::string utf8;
    std::vector<uint32_t> byteOf;  // of each UTF-8 offset that starts a character, and the end
    if (cp932_) {
        byteOf.resize(block.size() * 3 + 1);
    }
    for (size_t i = 0; i < block.size();) {
        const Character c = At(block.substr(i), cp932_);
        if (!c.valid && firstInvalid_ < 0) {
            firstInvalid_ = int64_t(offset_ + i);
        }
        if (cp932_) {
            byteOf[utf8.size()] = uint32_t(i);
            utf8 += c.valid ? EncodeUtf8(std::u16string(1, char16_t(c.code))) : "\xEF\xBF\xBD";
        }
        i += c.length;
    }
    if (!cp932_) {
        ReadKanjiInto(block, read, passThrough_);
        return;
    }
    byteOf[utf8.size()] = uint32_t(block.size());
    size_t written = 0;
    FindReadings(utf8, passThrough_, [&](size_t offset, size_t length, std::string_view kana) {
        const size_t from = byteOf[offset];
        read.append(block.substr(written, from - written));
        read += EncodeCp932(DecodeUtf8(kana));
        written = byteOf[offset + length];
    });
    read.append(block.substr(written));
}

bool ReadingFeed::Write(std::string_view block, bool last, std::FILE* out, int& error) {
    unconverted_.append(block);
    const size_t done = pass_.Convert(unconverted_.data(), unconverted_.size(), last);
    if (std::fwrite(unconverted_.data(), 1, done, out) != done) {
        error = errno;
        return false;
    }
    unconverted_.erase(0, done);
    return true;
}

StreamResult ReadingFeed::Convert(std::FILE* in, std::FILE* out) {
    const auto buffer = std::make_unique<char[]>(kReadSize);
    std::string read;
    for (;;) {
        const size_t got = std::fread(buffer.get(), 1, kReadSize, in);
        const bool last = got < kReadSize;
        const int readError = std::ferror(in) ? errno : 0;
        pending_.append(buffer.get(), got);
        // A long line can take several pieces before what is left waits for more.
        for (size_t ready; (ready = ReadyEnd(last)) != 0 || (last && !unconverted_.empty());) {
            read.clear();
            Read(std::string_view(pending_).substr(0, ready), read);
            pending_.erase(0, ready);
            offset_ += ready;
            int error = 0;
            if (!Write(read, last && pending_.empty(), out, error)) {
                return {StreamResult::kWriteFailed, error};
            }
            if (ready == 0) {
                break;
            }
        }
        if (readError != 0) {
            return {StreamResult::kReadFailed, readError};
        }
        if (last) {
            return {StreamResult::kDone, 0};
        }
    }
}
