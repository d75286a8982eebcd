#include <QMessageBox>

#include "platform/forms/app.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

namespace {

std::function<int(const forms_testing::MsgBoxCall&)>& Answerer() {
    static std::function<int(const forms_testing::MsgBoxCall&)> answerer;
    return answerer;
}

QMessageBox::Icon IconFor(int buttons) {
    switch (buttons & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case 0x20:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

int MsgBox(const std::u16string& prompt, int buttons, const std::u16string& title) {
    const std::u16string shownTitle = title.empty() ? App.Title() : title;
    if (Answerer()) {
        return Answerer()({prompt, buttons, shownTitle});
    }
    QString text = ToQ(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(IconFor(buttons), ToQ(shownTitle), text, QMessageBox::Ok);
    box.exec();
    return vbOK;
}

namespace forms_testing {
void SetMsgBoxAnswerer(std::function<int(const MsgBoxCall&)> answerer) {
    Answerer() = std::move(answerer);
}
}  // namespace forms_testing
