// Qt's own texts, the edit menu of a text box among them, read in Japanese on a Japanese desktop
// and stay as Qt has them on any other.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include <cstdlib>
#include <memory>

#include "platform/qt/detail/toolkit_translation.h"

namespace {

// The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr; declared
// after the box, it is destroyed before it.
QStringList EditMenu() {
    QPlainTextEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // Qt may put the shortcut behind a tab, so "&Undo\tCtrl+Z" is cut to "&Undo"; the
            // mnemonic sign stays.
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return texts;
}

bool AllAscii(const QStringList& texts) {
    for (const QString& text : texts) {
        for (QChar c : text) {
            if (c.unicode() > 0x7F) {
                return false;
            }
        }
    }
    return true;
}

TEST(ToolkitTranslation, FollowsTheFirstLocaleVariableThatIsSet) {
    // The order is LC_ALL, LC_MESSAGES, LANG, and an empty value counts as not set. The language
    // code must match as a whole: "ja" is Japanese, "jam_JM" is not.
    struct Row {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool japanese;
    } rows[] = {
        {"", "", "ja_JP.UTF-8", true},
        {"", "", "ja_JP.eucJP", true},
        {"", "ja_JP.UTF-8", "C.UTF-8", true},
        {"ja_JP.UTF-8", "", "en_US.UTF-8", true},
        {"", "", "ja", true},
        {"C.UTF-8", "", "ja_JP.UTF-8", false},
        {"", "en_GB.UTF-8", "ja_JP.UTF-8", false},
        {"", "", "C.UTF-8", false},
        {"", "", "jam_JM.UTF-8", false},
        {"", "", "", false},
    };
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.lcAll) + "/" + row.lcMessages + "/" + row.lang);
        qputenv("LC_ALL", row.lcAll);
        qputenv("LC_MESSAGES", row.lcMessages);
        qputenv("LANG", row.lang);
        // The Japanese rows come first, so the later ones also prove that a call takes an
        // installed translation out again.
        EXPECT_EQ(forms_detail::UseToolkitTranslation(), row.japanese);
        const QStringList menu = EditMenu();
        // An empty menu would pass the loop below without checking anything.
        ASSERT_GE(menu.size(), 7);
        if (row.japanese) {
            EXPECT_FALSE(menu.join(u',').contains(QLatin1String("Undo")))
                << qPrintable(menu.join(u','));
            for (const QString& text : menu) {
                // Tested one by one, so that a single untranslated entry fails and is named.
                EXPECT_FALSE(AllAscii({text})) << qPrintable(text);
            }
        } else {
            EXPECT_TRUE(menu.contains(QLatin1String("&Undo"))) << qPrintable(menu.join(u','));
        }
    }
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_MESSAGES", saved[1]);
    qputenv("LANG", saved[2]);
    // Called once more under the restored variables, so that later tests get the texts that belong
    // to the real environment.
    forms_detail::UseToolkitTranslation();
}

}  // namespace
