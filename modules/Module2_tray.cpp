#include <algorithm>
#include <string>

#include "forms/アルベドめいん.h"
#include "modules/Module2.h"
#include "platform/ansi/cp932.h"
#include "platform/win32/win32.h"

namespace {

constexpr size_t kTipLength = sizeof(TrayIconRecord::szTip);

int32_t NotifyIcon(int32_t message, int32_t flags, std::u16string_view tip) {
    const TrayIconRecord record = MakeTrayRecord(flags, tip);
    return Shell_NotifyIconA(message, &record);
}

}  // namespace

TrayIconRecord MakeTrayRecord(int32_t flags, std::u16string_view tip) {
    std::u16string text(tip.substr(0, kTipLength));
    text.resize(kTipLength, u' ');
    const std::string bytes = EncodeCp932(text);

    auto& main = *Forms::アルベドめいん;
    TrayIconRecord record{};
    record.cbSize = sizeof(TrayIconRecord);
    record.hWnd = main.hWnd();
    record.uID = 1;
    record.uFlags = flags;
    record.uCallbackMessage = kTrayCallbackMessage;
    record.hIcon = main.Icon();
    // A surrogate pair encodes as one byte, so the bytes may fall short of the field.
    std::copy_n(bytes.begin(), std::min(bytes.size(), kTipLength), record.szTip);
    return record;
}

int32_t TrayAddIcon() {
    return NotifyIcon(NIM_ADD, NIF_MESSAGE | NIF_ICON | NIF_TIP, App.Title() + u'\0');
}

int32_t TrayDeleteIcon() {
    return NotifyIcon(NIM_DELETE, NIF_MESSAGE | NIF_TIP, std::u16string(1, u'\0'));
}
