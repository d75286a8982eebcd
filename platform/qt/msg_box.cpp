/*
 * Shows a modal message with an OK button, unless the observer answers in its place.
 */
#include <QMessageBox>

#include "platform/forms/app.h"
#include "platform/qt/detail/qt_bridge.h"
#include "platform/seam/platform_seam.h"

using namespace forms_detail;

namespace {

QMessageBox::Icon IconFor(int buttons) {
    // The icon is chosen by bits 4 to 6 alone: 0x21 is masked to 0x20 and gives the question mark.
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
    // The observer gets the title already resolved and the prompt with its line ends untouched;
    // its answer keeps the box from opening.
    if (auto answer = platform_seam::Observed().MsgBox(prompt, buttons, shownTitle)) {
        return *answer;
    }
    QString text = ToQ(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(IconFor(buttons), ToQ(shownTitle), text, QMessageBox::Ok);
    box.exec();
    return vbOK;
}
