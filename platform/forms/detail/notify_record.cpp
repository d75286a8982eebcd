/*
 * Reads a tray-icon record at fixed byte offsets and lists the mouse messages that each kind of
 * tray activation turns into.
 */
#include "platform/forms/detail/notify_record.h"

#include <cstring>

#include "platform/ansi/cp932.h"
#include "platform/win32/win32.h"

namespace win32_detail {

namespace {
// Little-endian, built from single bytes so that p needs no alignment; the unsigned casts let a
// top byte of 0x80 or more be shifted by 24 without overflowing an int.
int32_t Int32At(const unsigned char* p, size_t offset) {
    return int32_t(uint32_t(p[offset]) | uint32_t(p[offset + 1]) << 8 |
                   uint32_t(p[offset + 2]) << 16 | uint32_t(p[offset + 3]) << 24);
}
}  // namespace

std::optional<NotifyRecord> ReadNotifyRecord(const void* data) {
    const auto* p = static_cast<const unsigned char*>(data);
    // 88 is the 24 bytes before the tip plus its 64. The comparison is signed, so a negative size
    // is turned down too.
    if (Int32At(p, 0) < 88) {
        return std::nullopt;
    }
    const auto* tip = reinterpret_cast<const char*>(p + 24);
    // A tip that fills all 64 bytes has no NUL, so the length is bounded.
    return NotifyRecord{Int32At(p, 0),
                        Int32At(p, 4),
                        Int32At(p, 8),
                        Int32At(p, 12),
                        Int32At(p, 16),
                        Int32At(p, 20),
                        DecodeCp932(std::string_view(tip, strnlen(tip, 64)))};
}

std::vector<int32_t> MouseMessagesFor(TrayActivation activation) {
    switch (activation) {
        case TrayActivation::Trigger:
            return {WM_LBUTTONDOWN, WM_LBUTTONUP};
        case TrayActivation::DoubleClick:
            return {WM_LBUTTONDBLCLK};
        case TrayActivation::Context:
            return {WM_RBUTTONDOWN, WM_RBUTTONUP};
        case TrayActivation::RightDoubleClick:
            return {WM_RBUTTONDBLCLK, WM_RBUTTONUP};
        case TrayActivation::Middle:
            return {WM_MBUTTONDOWN, WM_MBUTTONUP};
    }
    return {};
}

}  // namespace win32_detail
