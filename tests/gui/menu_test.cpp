#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "test_forms.h"

namespace {

struct Message {
    int32_t msg, wParam, lParam;
    bool operator==(const Message&) const = default;
};
std::vector<Message> g_messages;
int32_t g_prev = 0;

int32_t Recorder(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    g_messages.push_back({uMsg, wParam, lParam});
    return CallWindowProcA(g_prev, hWnd, uMsg, wParam, lParam);
}

std::vector<Message> MenuSelects() {
    std::vector<Message> out;
    for (const Message& m : g_messages) {
        if (m.msg == WM_MENUSELECT) {
            out.push_back(m);
        }
    }
    return out;
}

int32_t Long(int low, int high) {
    return int32_t(uint32_t(high) << 16 | uint32_t(low));
}

}  // namespace

TEST_F(FormsTest, MenuEntriesAreNumberedInTreeOrderAndTheHiddenOneStaysOffTheBar) {
    TestForm& f = *Win;
    const Menu* entries[] = {&f.mnuFile, &f.mnu履歴, &f.mnusen,   &f.mnuEnd,
                             &f.mnuHelp, &f.mnuVer,  &f.mnuFile2, &f.mnu隠しend};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(entries[i]->Id(), i + 1);
    }
    QStringList shown;
    for (QAction* a : forms_detail::ImplOf(f).bar->actions()) {
        if (a->isVisible()) {
            shown << a->text();
        }
    }
    EXPECT_EQ(shown, (QStringList{"ファイル", "ヘルプ"}));
    EXPECT_NE(GetMenu(f.hWnd()), 0);
}

TEST_F(FormsTest, HighlightsAndClosingSendMenuSelect) {
    TestForm& f = *Win;
    f.Show();
    g_messages.clear();
    g_prev = SetWindowLongA(f.hWnd(), GWL_WNDPROC, AddressOf(Recorder));
    QMenuBar* bar = forms_detail::ImplOf(f).bar;
    QMenu* file = bar->actions().at(0)->menu();
    ASSERT_TRUE(file);
    Q_EMIT bar->hovered(bar->actions().at(0));    // the bar's entry "ファイル"
    Q_EMIT file->hovered(file->actions().at(0));  // 履歴
    Q_EMIT file->hovered(file->actions().at(2));  // 終了, checked
    file->popup(QPoint(0, 0));
    file->hide();
    Settle();
    const int32_t barHandle = GetMenu(f.hWnd());
    const std::vector<Message> s = MenuSelects();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], (Message{WM_MENUSELECT, Long(1, MF_POPUP), barHandle}));
    EXPECT_EQ(s[1].wParam, Long(2, 0));
    EXPECT_EQ(s[2].wParam, Long(4, MF_CHECKED));
    EXPECT_EQ(s[1].lParam, s[2].lParam);  // the handle of the menu "ファイル"
    EXPECT_NE(s[1].lParam, barHandle);
    EXPECT_NE(s[1].lParam, 0);
    EXPECT_EQ(s[3], (Message{WM_MENUSELECT, Long(0, 0xFFFF), 0}));
    SetWindowLongA(f.hWnd(), GWL_WNDPROC, g_prev);
}

TEST_F(FormsTest, PopupMenuReturnsWhenTheMenuClosesAfterTheChosenClick) {
    TestForm& f = *Win;
    f.Show();
    g_messages.clear();
    g_prev = SetWindowLongA(f.hWnd(), GWL_WNDPROC, AddressOf(Recorder));
    int nested = 0;
    QTimer::singleShot(0, [&] {
        f.PopupMenu(f.mnuFile2, 2);  // a second request while it is open is dropped
        ++nested;
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(popup);
        Q_EMIT popup->hovered(popup->actions().at(0));
        popup->actions().at(0)->trigger();
        popup->close();
    });
    f.PopupMenu(f.mnuFile2, 2);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "mnu隠しend_Click"), 1);
    const std::vector<Message> selects = MenuSelects();
    ASSERT_EQ(selects.size(), 2u);
    EXPECT_EQ(selects[0].wParam, Long(8, 0));
    EXPECT_EQ(selects[1], (Message{WM_MENUSELECT, Long(0, 0xFFFF), 0}));
    SetWindowLongA(f.hWnd(), GWL_WNDPROC, g_prev);
}

TEST_F(FormsTest, MenuStateIsTheProgramsNotTheClicks) {
    TestForm& f = *Win;
    QAction* end = forms_detail::ImplOf(f).bar->actions().at(0)->menu()->actions().at(2);
    EXPECT_TRUE(end->isChecked());
    end->trigger();
    EXPECT_TRUE(end->isChecked());
    EXPECT_TRUE(f.mnuEnd.Checked());
    f.mnuEnd.SetChecked(false);
    EXPECT_FALSE(end->isChecked());
    f.mnuEnd.SetCaption(u"おわり");
    EXPECT_EQ(end->text(), QStringLiteral("おわり"));
    EXPECT_TRUE(
        forms_detail::ImplOf(f).bar->actions().at(0)->menu()->actions().at(1)->isSeparator());
}
