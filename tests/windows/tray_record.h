#pragma once
// The program's 96-byte record for Shell_NotifyIconA, as the tests fill it.

#include <cstdint>
#include <cstring>

struct TrayRecord {
    int32_t cbSize, hWnd, uID, uFlags, uCallbackMessage, hIcon;
    char szTip[64];  // code page 932
    int32_t reserved[2];
};
static_assert(sizeof(TrayRecord) == 96);

// uID 1, callback 1025 and the tip "もじかえっこ", as the program places its icon.
inline TrayRecord TrayRecordFor(int32_t window, int32_t flags, int32_t icon = 0) {
    TrayRecord record{};
    record.cbSize = sizeof record;
    record.hWnd = window;
    record.uID = 1;
    record.uFlags = flags;
    record.uCallbackMessage = 1025;
    record.hIcon = icon;
    std::memcpy(record.szTip, "\x82\xe0\x82\xb6\x82\xa9\x82\xa6\x82\xc1\x82\xb1", 12);
    return record;
}
