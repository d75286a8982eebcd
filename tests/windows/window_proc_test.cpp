// The Win32 subset's window procedures over the system's: the program's 32-bit procedure values
// in front of a real window, the chain back to the system's procedure with the message's own
// wide parameters, and the window given its procedure back.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/win32.h"
#include "system_window.h"

namespace {

int32_t previous = 0;
std::vector<int32_t> seen;  // the messages the program's procedure saw

int32_t Watching(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    seen.push_back(uMsg);
    if (uMsg == WM_USER + 1) {
        return 7000 + lParam;
    }
    return CallWindowProcA(previous, hWnd, uMsg, wParam, lParam);
}

int32_t Other(int32_t, int32_t, int32_t, int32_t) {
    return 0;
}

class WindowProc : public testing::Test {
  protected:
    void SetUp() override {
        window_ = MakeSystemWindow();
        ASSERT_NE(window_, 0);
        seen.clear();
    }
    void TearDown() override { DestroySystemWindow(window_); }
    int32_t window_ = 0;
};

TEST_F(WindowProc, AProcedureHasOneValueAndUnknownOnesAreRefused) {
    EXPECT_EQ(AddressOf(Watching), AddressOf(Watching));
    EXPECT_NE(AddressOf(Watching), AddressOf(Other));
    EXPECT_EQ(SetWindowLongA(window_, GWL_WNDPROC, 12345), 0);
    EXPECT_EQ(SetWindowLongA(window_, -16, AddressOf(Watching)), 0);
    EXPECT_EQ(SetWindowLongA(0, GWL_WNDPROC, AddressOf(Watching)), 0);
    EXPECT_EQ(CallWindowProcA(12345, window_, WM_USER, 0, 0), 0);
    EXPECT_TRUE(HasSystemProcedure(window_));
}

TEST_F(WindowProc, TheProgramsProcedureSeesEveryMessageAndPassesItOn) {
    previous = SetWindowLongA(window_, GWL_WNDPROC, AddressOf(Watching));
    ASSERT_NE(previous, 0);
    EXPECT_FALSE(HasSystemProcedure(window_));

    EXPECT_EQ(SendMessageA(window_, WM_USER + 1, 1, 5), 7005);
    // The title's text is a pointer the 32-bit parameter cannot hold: the chain hands the system
    // the message's own.
    EXPECT_TRUE(SetTitleFromHighMemory(window_, u"もじかえっこ"));
    EXPECT_EQ(SystemWindowTitle(window_), u"もじかえっこ");
    // A posted message, as the notification area's callback comes, through the same chain.
    PostToWindow(window_, WM_USER + 1, 1, WM_LBUTTONUP);
    seen.clear();
    DeliverPosted();
    EXPECT_EQ(seen, std::vector<int32_t>{WM_USER + 1});

    EXPECT_EQ(SetWindowLongA(window_, GWL_WNDPROC, previous), AddressOf(Watching));
    EXPECT_TRUE(HasSystemProcedure(window_));
    seen.clear();
    SendMessageA(window_, WM_USER + 1, 1, 5);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
