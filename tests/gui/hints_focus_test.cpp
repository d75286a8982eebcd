// The status lines as the focus moves: each control that takes it shows its hint in its own
// window's line; a window that loses it empties its own.

#include "hints_test.h"

namespace {

TEST_F(HintsTest, AfterStartTheMainLineExplainsTheInputBox) {
    ::アルベドめいん& main = StartActive();
    EXPECT_TRUE(Reads(main.StatusLbl, u"[Shift] + [Enter]で変換を開始します。"));
}

TEST_F(HintsTest, TabbingThroughTheMainWindow) {
    ::アルベドめいん& m = StartActive();
    ASSERT_TRUE(Reads(m.StatusLbl, u"[Shift] + [Enter]で変換を開始します。"));
    // Seven presses make a full round that ends on the input box where it began; the two option
    // buttons count as one stop, the chosen one.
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
    ASSERT_EQ(m.Opt切り替え(1).Value(), vbTrue);
    m.TxtMain.SetFocus();
    // These presses pass the four command buttons that follow the input box, so the next one, made
    // inside TabThrough, reaches the option buttons.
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
    // Set only once the result window is active, because the main window empties its line as it
    // loses the focus and would wipe this marker.
    main.StatusLbl.SetCaption(u"メインの表示");
    // Eight presses go once round the result window and end on the result box, whose hint stood
    // there at the start.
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
    EXPECT_EQ(main.StatusLbl.Caption(), u"メインの表示");
}

TEST_F(HintsTest, AWindowLosingTheFocusEmptiesItsOwnLine) {
    ::アルベドめいん& main = StartActive();
    ::FormSub& sub = *Forms::FormSub;
    // Both lines are marked anew in each round; otherwise the line emptied in the first round
    // would still be empty in the second and fail its check.
    for (Form* form : std::vector<Form*>{&main, &sub}) {
        main.StatusLbl.SetCaption(kMark);
        sub.StatusLbl.SetCaption(kMark);
        form->LostFocus();
        EXPECT_EQ(main.StatusLbl.Caption(), form == &main ? u"" : kMark);
        EXPECT_EQ(sub.StatusLbl.Caption(), form == &sub ? u"" : kMark);
    }
}

}  // namespace
