// The program's GUI tests over the system's windows, each seeing the platform through the
// recording, which starts afresh with each test: tests/gui/main.cpp's twin.

#include <gtest/gtest.h>

#include "platform/testing/recording.h"
#include "test_desktop.h"

namespace {
class FreshRecording : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        recording::Reset();
        PutPointerAway();
    }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    recording::Install();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRecording);
    const int result = RUN_ALL_TESTS();
    DestroyWindowsLeft();
    return result;
}
