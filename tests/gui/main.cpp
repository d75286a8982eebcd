// The GUI tests run in one QApplication on the offscreen platform, each seeing the platform
// through the recording, which starts afresh with each test.

#include <QApplication>
#include <QtMessageHandler>

#include <gtest/gtest.h>

#include <cstring>

#include "platform/qt/detail/form_impl.h"
#include "platform/testing/recording.h"

namespace {
class FreshRecording : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { recording::Reset(); }
};
}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {  // listing needs no display
            testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    }
    testing::InitGoogleTest(&argc, argv);
    // The offscreen platform reports each raise() and mask it cannot do.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& msg) {
            if (!msg.startsWith(QLatin1String("This plugin does not support"))) {
                previous(type, context, msg);
            }
        });
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    recording::Install();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRecording);
    const int result = RUN_ALL_TESTS();
    forms_detail::DestroyAllForms();
    return result;
}
