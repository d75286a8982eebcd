/*
 * Checks how menus are numbered, placed and chosen from, and which WM_MENUSELECT messages they
 * send. The tests of messages put Recorder in place of the form's window procedure, keep the old
 * one in g_prev so that Recorder can pass messages on, and read what was collected through
 * MenuSelects. The message list and g_prev are shared between tests, so each of these clears the
 * list before it starts and puts the old procedure back at its end.
 */
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <utility>

#include "platform/qt/detail/qt_bridge.h"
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
    // Passing the message on keeps the form working as it does without the recorder.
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

// Builds the wParam of WM_MENUSELECT: the entry's number in the low word, its flags in the high
// word. The shift is done unsigned so that a high word of 0xFFFF fits: Long(0, 0xFFFF) is
// 0xFFFF0000, which is -65536 as a signed value.
int32_t Long(int low, int high) {
    return int32_t(uint32_t(high) << 16 | uint32_t(low));
}

}  // namespace

TEST_F(FormsTest, MenuEntriesAreNumberedInTreeOrderAndTheHiddenOneStaysOffTheBar) {
    TestForm& f = *Win;
    const Menu* entries[] = {&f.mnuFile, &f.mnu履歴, &f.mnusen,   &f.mnuEnd,
                             &f.mnuHelp, &f.mnuVer,  &f.mnuFile2, &f.mnu隠しend};
    // Numbers start at 1 and go through each menu's entries before the next menu. The separator
    // uses one up, so 終了 is 4 although it is the third entry, and the hidden menu is counted as 7
    // although the bar does not show it.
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

// A tree whose numbers are taken, and entries added to it later.
class AddedEntriesForm : public Form {
  public:
    AddedEntriesForm() : Form({.Caption = u"追加"}) {
        mnuAdded.Click = [] { g_log.push_back("mnuAdded_Click"); };
        mnuGreyed.Click = [] { g_log.push_back("mnuGreyed_Click"); };
    }
    // Members are constructed in the order they are declared, so a parent or an After sibling must
    // stand above the entry that points to it.
    Menu mnuFile{this, {.Caption = u"ファイル"}};
    Menu mnuOpen{&mnuFile, {.Caption = u"開く"}};
    Menu mnuEnd{&mnuFile, {.Caption = u"終了"}};
    Menu mnuHelp{this, {.Caption = u"ヘルプ"}};
    Menu mnuVer{&mnuHelp, {.Caption = u"版"}};
    // After settles only the place, not the number: this entry shows between 開く and 終了 but is
    // number 6, behind the five that came before it.
    Menu mnuAdded{&mnuFile, {.Caption = u"追加", .After = &mnuOpen}};
    Menu mnuTools{this, {.Caption = u"道具", .After = &mnuFile}};
    Menu mnuGreyed{&mnuTools, {.Caption = u"灰色", .Enabled = false}};
    Menu mnuLast{&mnuHelp, {.Caption = u"最後", .After = &mnuOpen}};  // not a sibling: at the end
};

TEST_F(FormsTest, AnAddedEntryShowsAfterItsSiblingAndIsNumberedAfterTheTree) {
    AddedEntriesForm f;
    f.Show();
    const std::pair<const Menu*, int32_t> ids[] = {
        {&f.mnuFile, 1},  {&f.mnuOpen, 2},  {&f.mnuEnd, 3},    {&f.mnuHelp, 4}, {&f.mnuVer, 5},
        {&f.mnuAdded, 6}, {&f.mnuTools, 7}, {&f.mnuGreyed, 8}, {&f.mnuLast, 9},
    };
    for (const auto& [menu, id] : ids) {
        EXPECT_EQ(menu->Id(), id) << forms_detail::ToQ(menu->Caption()).toStdString();
    }
    QStringList shown;
    for (QAction* top : forms_detail::ImplOf(f).bar->actions()) {
        shown << top->text();
        for (QAction* item : top->menu()->actions()) {
            shown << "  " + item->text();
        }
    }
    EXPECT_EQ(shown, (QStringList{"ファイル", "  開く", "  追加", "  終了", "道具", "  灰色",
                                  "ヘルプ", "  版", "  最後"}));

    // Highlighted, each says its own number; the greyed one with its flag, and it is not chosen.
    g_messages.clear();
    g_prev = SetWindowLongA(f.hWnd(), GWL_WNDPROC, AddressOf(Recorder));
    QMenu* file = forms_detail::ImplOf(f).bar->actions().at(0)->menu();
    Q_EMIT file->hovered(file->actions().at(1));
    QMenu* tools = forms_detail::ImplOf(f).bar->actions().at(1)->menu();
    tools->popup(QPoint(0, 0));
    // The entry's geometry and the mouse events below need the menu to be on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tools));
    const QPoint greyed = tools->actionGeometry(tools->actions().at(0)).center();
    // The mouse highlights the greyed entry, then a click and a direct trigger() both try to
    // choose it. Neither may reach its Click, so g_log has to stay empty.
    QTest::mouseMove(tools, greyed);
    QTest::mouseClick(tools, Qt::LeftButton, {}, greyed);
    tools->actions().at(0)->trigger();
    tools->hide();
    Settle();
    const std::vector<Message> s = MenuSelects();
    // Only the first two messages are compared, as closing the menu can add more after them.
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[0].wParam, Long(6, 0));
    EXPECT_EQ(s[1].wParam, Long(8, MF_GRAYED));
    EXPECT_EQ(g_log, std::vector<std::string>{});
    SetWindowLongA(f.hWnd(), GWL_WNDPROC, g_prev);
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
    // Opening and closing without a highlight in between adds one message, the closing one, which
    // makes four with the three highlights above.
    file->popup(QPoint(0, 0));
    file->hide();
    Settle();
    const int32_t barHandle = GetMenu(f.hWnd());
    const std::vector<Message> s = MenuSelects();
    ASSERT_EQ(s.size(), 4u);
    // The lParam is the handle of the menu that holds the entry: the bar for ファイル, and the menu
    // ファイル for the two entries inside it. The closing message has no entry and no menu, so its
    // flags are 0xFFFF and its handle is 0.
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
    // PopupMenu returns only once the menu has closed, so the steps to take while it is open are
    // queued beforehand and run from the event loop inside the call.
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
    // The count is already 1 here, so the queued steps, with the dropped request among them, ran
    // before the outer call returned. The Click is logged once, and the two messages are one
    // highlight and one closing.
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
    // Qt flips a checkable action when it is triggered, so the check has to be put back for this
    // to hold. Only SetChecked on the program's Menu may change what is shown.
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
