/*
 * Adds and removes the notification-area icon, building a fresh record for each request. The shell
 * knows the icon by window handle and uID together, so deletion must come while the main window
 * still has the handle used for adding.
 */
#include <algorithm>
#include <string>

#include "forms/アルベドめいん.h"
#include "modules/Module2.h"
#include "platform/ansi/cp932.h"
#include "platform/win32/win32.h"

namespace {

constexpr size_t kTipLength = sizeof(TrayIconRecord::szTip);

int32_t NotifyIcon(int32_t message) {
    const TrayIconRecord record = MakeTrayRecord(message);
    return Shell_NotifyIconA(message, &record);
}

}  // namespace

TrayIconRecord MakeTrayRecord(int32_t message) {
    const bool add = message == NIM_ADD;
    // The tip is held as 64 characters, then encoded; the field keeps the first 64 bytes.
    std::u16string tip = add ? App.Title() + u'\0' : std::u16string(1, u'\0');
    tip.resize(kTipLength, u' ');
    const std::string bytes = EncodeCp932(tip);

    auto& main = *Forms::アルベドめいん;
    TrayIconRecord record{};
    record.cbSize = sizeof(TrayIconRecord);
    record.hWnd = main.hWnd();
    record.uID = 1;
    record.uFlags = add ? NIF_MESSAGE | NIF_ICON | NIF_TIP : NIF_MESSAGE | NIF_TIP;
    record.uCallbackMessage = kTrayCallbackMessage;
    record.hIcon = main.Icon();
    // Characters may take two bytes: ten of them, a null and 53 spaces encode to 74 bytes, of
    // which 64 are copied.
    std::copy_n(bytes.begin(), std::min(bytes.size(), kTipLength), record.szTip);
    return record;
}

int32_t TrayAddIcon() {
    return NotifyIcon(NIM_ADD);
}

int32_t TrayDeleteIcon() {
    return NotifyIcon(NIM_DELETE);
}
