// The notification-area icon through the system's shell: the program's 96-byte record placed
// and removed, and placed again when a new notification area starts.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "system_window.h"
#include "tray_record.h"

namespace {

TEST(NotifyIcon, PlacedRemovedAndPlacedAgainByANewNotificationArea) {
    const int32_t window = MakeSystemWindow();
    const TrayRecord add = TrayRecordFor(window, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    // Without NIF_ICON the record still names the icon that `add` placed, because the window and
    // uID identify it, not the flags.
    const TrayRecord remove = TrayRecordFor(window, NIF_MESSAGE | NIF_TIP);

    ASSERT_EQ(Shell_NotifyIconA(NIM_ADD, &add), 1);
    EXPECT_TRUE(SystemHasIcon(window, 1));
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &add), 0) << "placed twice";

    // Taken away behind the subset's back, so the subset still counts the icon as placed and has
    // to restore it when the new area is announced.
    SystemRemoveIcon(window, 1);
    BroadcastTrayStart();
    EXPECT_TRUE(SystemHasIcon(window, 1)) << "not placed again in the new area";

    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &remove), 1);
    EXPECT_FALSE(SystemHasIcon(window, 1));
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &remove), 0) << "nothing to remove";
    // After a proper NIM_DELETE the same announcement must place nothing.
    BroadcastTrayStart();
    EXPECT_FALSE(SystemHasIcon(window, 1)) << "a removed icon came back";

    // A record whose cbSize says 40 and not 96 is refused, and so is a null one.
    TrayRecord tooShort = add;
    tooShort.cbSize = 40;
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &tooShort), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, nullptr), 0);
    DestroySystemWindow(window);
}

}  // namespace
