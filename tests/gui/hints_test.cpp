// The status lines: moving the mouse over a control, or giving it the focus, shows its hint in
// its own window's line; the bare window and the frames empty it.

#include <cstdint>
#include <string>
#include <vector>

#include "hints_test.h"

namespace {

// One place to move the mouse to and what the status line must then read; an empty hint means that
// the line must have been emptied.
struct Spot {
    const char* what;
    int32_t x, y;  // twips in the client area
    std::u16string hint;
};

// The middle of a control, in the client area; a control of a frame is placed in the frame.
Spot Over(const char* what, const Control& control, std::u16string hint,
          const Control* frame = nullptr) {
    // A framed control's place counts from the frame's corner, so the frame's own place is added.
    // With Left 150 and Width 1200 in a frame at Left 100, x is 150 + 600 + 100 = 850. Without a
    // frame the last term is 0.
    const int32_t x = control.Left() + control.Width() / 2 + (frame ? frame->Left() : 0);
    const int32_t y = control.Top() + control.Height() / 2 + (frame ? frame->Top() : 0);
    return {what, x, y, std::move(hint)};
}

// The mouse moved, by the window system, to each spot in turn.
void Hover(Form& form, Label& line, const std::vector<Spot>& spots) {
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.what);
        // The marker keeps a text left from the spot before from passing as the answer. It matters
        // most where the hint is empty, as the line must really be cleared there and not merely
        // have been empty already.
        line.SetCaption(kMark);
        driver::MoveMouse(form, spot.x, spot.y);
        // A failed spot does not stop the run: the trace names it and the remaining spots are
        // still tried.
        EXPECT_TRUE(Reads(line, spot.hint));
    }
}

TEST_F(HintsTest, TheMouseOverTheMainWindow) {
    ::アルベドめいん& m = StartActive();
    const Control* frame = &m.Frame1;
    // Spots that expect an empty line stand between controls with hints, so the mouse really
    // leaves a control for them. The frame is touched 90 twips in from its left and bottom edges,
    // not in its middle, where one of its own option buttons could lie.
    Hover(m, m.StatusLbl,
          {
              Over("変換開始", m.Cmd変換, u"変換を開始します。"),
              {"the bare window between two buttons", 1466, 280, u""},
              Over("くりあ", m.CmdClear, u"入力をクリアします。"),
              Over("ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ", m.CmdCopy, u"入力をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ送ります。"),
              Over("終了", m.CmdEnd, u"ウィンドウを閉じます。"),
              Over("結果非表示", m.Cmd小窓, u"結果ウィンドウを閉じます。"),
              Over("the input box", m.TxtMain, u"[Shift] + [Enter]で変換を開始します。"),
              {"the frame 言語切り替え設定", m.Frame1.Left() + 90,
               m.Frame1.Top() + m.Frame1.Height() - 90, u""},
              Over("日本語→アルベド語", m.Opt切り替え(0), u"日本語からアルベド語へ変換します。",
                   frame),
              Over("アルベド語→日本語", m.Opt切り替え(1), u"アルベド語から日本語へ変換します。",
                   frame),
              // Lines take no mouse: the rule over the status line is the bare window.
              {"the rule over the status line", 3000, m.Line2.Y1(), u""},
              Over("the status line", m.StatusLbl, u"ウィンドウのサイズを変更できます。"),
          });
}

TEST_F(HintsTest, TheMouseOverTheResultWindowWritesOnlyItsOwnLine) {
    ::アルベドめいん& main = StartActive();
    ::FormSub& s = *Forms::FormSub;
    s.Show();
    ASSERT_TRUE(driver::WaitActive(s));
    main.StatusLbl.SetCaption(u"メインの表示");
    // The check boxes are placed within this frame, so Over needs it to turn their places into
    // those of the client area.
    const Control* frame = &s.Frame1;
    Hover(s, s.StatusLbl,
          {
              Over("くりあ", s.CmdClear, u"結果をクリアします。"),
              {"the bare window between two buttons", 3075, 240, u""},
              Over("ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ", s.CmdCopy, u"結果をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ送ります。"),
              Over("the result box", s.TxtMain, u"ダブルクリックすると全選択されます。"),
              Over("アニメーション不要", s.Chkアニメ,
                   u"結果ウィンドウ表示のアニメーションの設定を行います。", frame),
              {"the frame 設定", s.Frame1.Left() + s.Frame1.Width() - 90,
               s.Frame1.Top() + s.Frame1.Height() - 90, u""},
              Over("常に手前に表示", s.Chk手前表示,
                   u"ウィンドウを常に手前に表示する設定を行います。", frame),
              Over("常駐させる", s.Chk常駐, u"常駐する設定を行います。", frame),
              Over("カタカナ変換もする", s.Chkカタカナ,
                   u"カタカナの変換（日→ア）やひらがなの変換（ア→日）を行うように設定。", frame),
              Over("サイズと位置の保持", s.Chk位置,
                   u"前回終了時のメインウィンドウの位置とサイズを保持します。", frame),
              Over("the status line", s.StatusLbl, u"ウィンドウのサイズを変更できます。"),
          });
    // The main line still holds its own marker, so none of the moves over the result window wrote
    // to the other window's line.
    EXPECT_EQ(main.StatusLbl.Caption(), u"メインの表示");
}

// No input is made here: starting the program and activating its window must alone put the focus
// on the input box and show the hint.
TEST_F(HintsTest, AfterStartTheMainLineExplainsTheInputBox) {
    ::アルベドめいん& main = StartActive();
    EXPECT_TRUE(Reads(main.StatusLbl, u"[Shift] + [Enter]で変換を開始します。"));
}

TEST_F(HintsTest, TabbingThroughTheMainWindow) {
    ::アルベドめいん& m = StartActive();
    // Waiting for this hint makes sure that the focus is on the input box before the first press,
    // since the expected order is counted from there.
    ASSERT_TRUE(Reads(m.StatusLbl, u"[Shift] + [Enter]で変換を開始します。"));
    TabThrough(m.StatusLbl, {
                                u"変換を開始します。",
                                u"入力をクリアします。",
                                u"入力をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ送ります。",
                                u"ウィンドウを閉じます。",
                                u"日本語からアルベド語へ変換します。",
                                u"結果ウィンドウを閉じます。",
                                u"[Shift] + [Enter]で変換を開始します。",
                            });

    // Tabbing onto the option buttons lands on the one the user chose.
    driver::Click(m, u"アルベド語→日本語");
    // An assertion that ends the test, because the hint expected at the end depends on the second
    // option being the chosen one.
    ASSERT_EQ(m.Opt切り替え(1).Value(), vbTrue);
    m.TxtMain.SetFocus();
    // From the input box, four presses reach the last of the command buttons; the fifth, in
    // TabThrough, enters the option group.
    for (int i = 0; i < 4; ++i) {
        driver::PressKey(driver::kKeyTab, 0);
    }
    TabThrough(m.StatusLbl, {u"アルベド語から日本語へ変換します。"});
}

TEST_F(HintsTest, TabbingThroughTheResultWindowWritesOnlyItsOwnLine) {
    ::アルベドめいん& main = StartActive();
    ::FormSub& s = *Forms::FormSub;
    s.Show();
    ASSERT_TRUE(driver::WaitActive(s));
    ASSERT_TRUE(Reads(s.StatusLbl, u"ダブルクリックすると全選択されます。"));
    // The result window must be active by now: the main window clears its line when the focus
    // leaves it, which would remove a text set earlier.
    main.StatusLbl.SetCaption(u"メインの表示");
    TabThrough(s.StatusLbl,
               {
                   u"結果をクリアします。",
                   u"結果をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ送ります。",
                   u"結果ウィンドウ表示のアニメーションの設定を行います。",
                   u"ウィンドウを常に手前に表示する設定を行います。",
                   u"常駐する設定を行います。",
                   u"カタカナの変換（日→ア）やひらがなの変換（ア→日）を行うように設定。",
                   u"前回終了時のメインウィンドウの位置とサイズを保持します。",
                   u"ダブルクリックすると全選択されます。",
               });
    // Eight focus changes within the result window have left the main line alone.
    EXPECT_EQ(main.StatusLbl.Caption(), u"メインの表示");
}

TEST_F(HintsTest, AWindowLosingTheFocusEmptiesItsOwnLine) {
    ::アルベドめいん& main = StartActive();
    ::FormSub& sub = *Forms::FormSub;
    // Each window in turn loses the focus while both lines hold the marker, so a handler that
    // cleared the wrong line, or both, would fail.
    for (Form* form : std::vector<Form*>{&main, &sub}) {
        main.StatusLbl.SetCaption(kMark);
        sub.StatusLbl.SetCaption(kMark);
        // The handler is called directly and no real focus moves, so the lines can be read at once
        // without waiting for events.
        form->LostFocus();
        EXPECT_EQ(main.StatusLbl.Caption(), form == &main ? u"" : kMark);
        EXPECT_EQ(sub.StatusLbl.Caption(), form == &sub ? u"" : kMark);
    }
}

}  // namespace
