// The record of the notification-area icon, byte by byte.

#include <cstring>
#include <string>

#include "platform/testing/recording.h"
#include "window_services_test.h"

namespace {

std::string Int32Bytes(int32_t v) {
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &v, 4);  // little-endian, as the record is read
    return bytes;
}

std::string RecordBytes(const TrayIconRecord& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

std::string Expected(int32_t hWnd, int32_t flags, int32_t hIcon, const std::string& tip) {
    std::string bytes;
    for (int32_t field : {96, hWnd, 1, flags, 1025, hIcon}) {
        bytes += Int32Bytes(field);
    }
    bytes += tip + std::string(64 - tip.size(), ' ');
    return bytes + std::string(8, '\0');
}

}  // namespace

TEST_F(WindowServicesTest, TrayRecordsOfAddAndDelete) {
    const int32_t h = Main().hWnd();
    const int32_t icon = Main().Icon();
    // もじかえっこ in code page 932, then the NUL.
    const std::string title("\x82\xe0\x82\xb6\x82\xa9\x82\xa6\x82\xc1\x82\xb1\0", 13);
    EXPECT_EQ(RecordBytes(MakeTrayRecord(NIM_ADD)), Expected(h, 7, icon, title));
    EXPECT_EQ(RecordBytes(MakeTrayRecord(NIM_DELETE)), Expected(h, 5, icon, std::string(1, '\0')));
}

// The offscreen platform has no notification area: both calls fail, silently.
TEST_F(WindowServicesTest, TrayCallsReturnTheSystemsResult) {
    EXPECT_EQ(TrayAddIcon(), 0);
    EXPECT_EQ(TrayDeleteIcon(), 0);
    EXPECT_EQ(TrayDeleteIcon(), 0);
}

// A panel that starts after the program, or starts again: the icon asked for comes with it.
TEST_F(WindowServicesTest, AnIconAskedForWithoutANotificationAreaComesWithOne) {
    const recording::TrayIcon icon{Main().hWnd(), 1, 1025, u"もじかえっこ"};
    EXPECT_EQ(TrayAddIcon(), 0);
    EXPECT_TRUE(recording::PlacedTrayIcons().empty());
    recording::GiveNotificationArea(true);
    EXPECT_EQ(recording::PlacedTrayIcons(), std::vector{icon});
    recording::GiveNotificationArea(false);
    EXPECT_TRUE(recording::PlacedTrayIcons().empty());
    recording::GiveNotificationArea(true);
    EXPECT_EQ(recording::PlacedTrayIcons(), std::vector{icon});
    EXPECT_EQ(TrayDeleteIcon(), 1);
    EXPECT_TRUE(recording::PlacedTrayIcons().empty());
    recording::GiveNotificationArea(false);
}
