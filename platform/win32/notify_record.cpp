/*
 * Reads the raw record passed to Shell_NotifyIconA into a typed one, with its tip converted from
 * code page 932 to UTF-16, and lists the mouse messages that an activation of a tray icon stands
 * for.
 */
#include "platform/win32/notify_record.h"

#include <iconv.h>

#include <cstring>

#include "platform/win32/win32.h"

namespace win32_detail {

namespace {
// Puts the number together byte by byte, lowest first, so neither the alignment of the record nor
// the host's byte order matters: 58 00 00 00 gives 88.
int32_t Int32At(const unsigned char* p, size_t offset) {
    return int32_t(uint32_t(p[offset]) | uint32_t(p[offset + 1]) << 8 |
                   uint32_t(p[offset + 2]) << 16 | uint32_t(p[offset + 3]) << 24);
}
}  // namespace

std::optional<NotifyRecord> ReadNotifyRecord(const void* data) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Six 4-byte fields and the 64-byte tip make 88. The size is read first, and a record that
    // states less is not read any further. The pointer must not be null.
    if (Int32At(p, 0) < 88) {
        return std::nullopt;
    }
    const auto* tip = reinterpret_cast<const char*>(p + 24);
    // A tip that fills its 64 bytes has no NUL, so the length is bounded.
    return NotifyRecord{Int32At(p, 0),
                        Int32At(p, 4),
                        Int32At(p, 8),
                        Int32At(p, 12),
                        Int32At(p, 16),
                        Int32At(p, 20),
                        DecodeCp932(tip, strnlen(tip, 64))};
}

std::u16string DecodeCp932(const char* bytes, size_t length) {
    std::u16string out;
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    if (cd == iconv_t(-1)) {
        return out;
    }
    std::string in(bytes, length);
    // A byte of code page 932 yields at most one UTF-16 unit, so two bytes of room for each are
    // enough.
    std::string buffer(length * 2 + 4, '\0');
    char* src = in.data();
    size_t srcLeft = in.size();
    char* dst = buffer.data();
    size_t dstLeft = buffer.size();
    // On a bad byte iconv stops with the pointers and counts moved up to it, so the loop resumes
    // right after the skipped byte. A two-byte character cut off at the end loses its remaining
    // half the same way.
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1)) {
            ++src;  // skip a byte that is not code page 932
            --srcLeft;
        }
    }
    iconv_close(cd);
    const size_t produced = buffer.size() - dstLeft;
    for (size_t i = 0; i + 1 < produced; i += 2) {
        // The low byte comes first: 82 A0 is converted to 42 30, which makes U+3042.
        out += char16_t(uint8_t(buffer[i]) | uint8_t(buffer[i + 1]) << 8);
    }
    return out;
}

// The messages are in the order they are to be sent, the press before its release.
std::vector<int32_t> MouseMessagesFor(TrayActivation activation) {
    switch (activation) {
        case TrayActivation::Trigger:
            return {WM_LBUTTONDOWN, WM_LBUTTONUP};
        case TrayActivation::DoubleClick:
            return {WM_LBUTTONDBLCLK};
        case TrayActivation::Context:
            return {WM_RBUTTONDOWN, WM_RBUTTONUP};
        case TrayActivation::Middle:
            return {WM_MBUTTONDOWN, WM_MBUTTONUP};
    }
    return {};
}

}  // namespace win32_detail
