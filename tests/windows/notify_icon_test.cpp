// The notification-area icon through the system's shell: the program's 96-byte record placed
// and removed, and placed again when a new notification area starts.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/win32/win32.h"
#include "system_window.h"

namespace {

struct Record {
    int32_t cbSize, hWnd, uID, uFlags, uCallbackMessage, hIcon;
    char szTip[64];
    int32_t reserved[2];
};

Record RecordFor(int32_t window, int32_t flags) {
    Record record{};
    record.cbSize = sizeof record;
    record.hWnd = window;
    record.uID = 1;
    record.uFlags = flags;
    record.uCallbackMessage = 1025;
    std::memcpy(record.szTip, "\x82\xe0\x82\xb6", 4);  // もじ
    return record;
}

TEST(NotifyIcon, PlacedRemovedAndPlacedAgainByANewNotificationArea) {
    const int32_t window = MakeSystemWindow();
    const Record add = RecordFor(window, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    const Record remove = RecordFor(window, NIF_MESSAGE | NIF_TIP);

    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &add), 1);
    EXPECT_TRUE(SystemHasIcon(window, 1));
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &add), 0) << "placed twice";

    SystemRemoveIcon(window, 1);
    BroadcastTrayStart();
    EXPECT_TRUE(SystemHasIcon(window, 1)) << "not placed again in the new area";

    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &remove), 1);
    EXPECT_FALSE(SystemHasIcon(window, 1));
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &remove), 0) << "nothing to remove";
    BroadcastTrayStart();
    EXPECT_FALSE(SystemHasIcon(window, 1)) << "a removed icon came back";

    Record tooShort = add;
    tooShort.cbSize = 40;
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &tooShort), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, nullptr), 0);
    DestroySystemWindow(window);
}

}  // namespace
