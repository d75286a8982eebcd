// The convert command of the main window: direction and katakana option, the result window it
// brings out, its topmost state, and the history it stores.

#include "main_window_test.h"
#include "platform/ansi/utf8.h"

namespace {

using ConvertTest = MainWindowTest;

// One conversion to try: the direction as ChooseDirection takes it, the katakana option, the text
// typed and the text expected.
struct Conversion {
    int direction;
    bool katakana;
    std::u16string input, output;
};

// Direction 0 goes from Japanese and 1 goes back. Text inside 「」 passes through unchanged: in the
// third row the first カ becomes ア, but the one in brackets stays. Line ends pass through too.
const Conversion kConversions[] = {
    {0, false, u"かきくけこ「あ」", u"アチルテヨ「あ」"},
    {0, false, u"かカ", u"アカ"},  // katakana is no Japanese letter without the option
    {0, true, u"かカ「カ」", u"アア「カ」"},
    {1, false, u"アチルテヨ「ア」", u"かきくけこ「ア」"},
    {1, false, u"アわ", u"かわ"},
    {1, true, u"アわ「わ」", u"かあ「わ」"},
    {0, false, u"あ\r\nい", u"ワ\r\nミ"},
};

// The option as the user sets it: from the main menu.
void SetKatakana(bool on) {
    // Click toggles the entry, so it is used only when the state differs from the one wanted.
    if (Forms::アルベドめいん->mnuカタカナ.Checked() != on) {
        Forms::アルベドめいん->mnuカタカナ.Click();
    }
}

TEST_F(ConvertTest, ButtonAndShiftEnterConvertWithTheChosenDirectionAndOption) {
    for (const bool byKey : {false, true}) {
        for (const Conversion& c : kConversions) {
            SCOPED_TRACE(testing::Message()
                         << (byKey ? "Shift+Enter " : "button ") << EncodeUtf8(c.input));
            ChooseDirection(c.direction);
            SetKatakana(c.katakana);
            main().TxtMain.SetText(c.input);
            // Hidden first, so that Visible below proves that this conversion brought the window
            // out.
            result().Hide();
            if (byKey) {
                PressShiftEnter();
            } else {
                ClickConvert();
            }
            EXPECT_EQ(result().TxtMain.Text(), c.output);
            EXPECT_TRUE(result().Visible());
            EXPECT_EQ(main().TxtMain.Text(), c.input);  // Shift+Enter inserts no line break
        }
    }
}

TEST_F(ConvertTest, HistoryKeepsEachNewTextWithALineEndAdded) {
    // A text is stored only if it differs from the one stored last. A, B, A therefore gives three
    // files and A, A only one.
    struct Case {
        std::vector<std::u16string> inputs;
        std::vector<std::string> files;
    } cases[] = {
        {{u"abc"}, {"abc\r\n"}},
        {{u"abc\r\n"}, {"abc\r\n\r\n"}},
        {{u"あ\r\nい"}, {"\x82\xa0\r\n\x82\xa2\r\n"}},  // code page 932
        {{u""}, {}},  // the first empty text equals the text stored last
        {{u"あ", u""}, {"\x82\xa0\r\n", "\r\n"}},
        {{u"A", u"B", u"A"}, {"A\r\n", "B\r\n", "A\r\n"}},
        {{u"A", u"A"}, {"A\r\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.inputs.size() << " texts, first " << EncodeUtf8(c.inputs.front()));
        std::filesystem::remove_all(HistoryFolder());
        // The folder and the remembered text have to be reset together. With "A" still remembered
        // from an earlier case, a first "A" would not be stored.
        Module1.FormInfo.LastText.clear();  // as in a new run
        for (const std::u16string& input : c.inputs) {
            main().TxtMain.SetText(input);
            ClickConvert();
            EXPECT_TRUE(result().Visible());
        }
        EXPECT_EQ(HistoryFiles(), c.files);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ConvertTest, EmptyInputStillShowsTheEmptyResult) {
    // Old text is put in first, so that an empty result can only come from the conversion.
    result().TxtMain.SetText(u"前の結果");
    ClickConvert();
    EXPECT_TRUE(result().Visible());
    EXPECT_EQ(result().TxtMain.Text(), u"");
}

TEST_F(ConvertTest, PlainFileNamedHistoryStoresNothingAndSaysNothing) {
    // The unnamed stream is destroyed at the end of this statement, which writes and closes the
    // file before the conversion looks for the folder.
    std::ofstream(HistoryFolder()) << "not a folder";
    main().TxtMain.SetText(u"abc");
    ClickConvert();
    EXPECT_EQ(result().TxtMain.Text(), u"abc");
    EXPECT_TRUE(std::filesystem::is_regular_file(HistoryFolder()));
    EXPECT_EQ(Bytes(HistoryFolder()), "not a folder");
    EXPECT_TRUE(Boxes().empty());
}

// Runs with the result window sliding out from behind the main window, moved by Timer1. Checking
// Chkアニメ turns the slide off.
class SlideTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        result().Chkアニメ.SetValue(vbUnchecked);  // slide the result out
    }
    static int32_t MainBottom() { return main().Top() + main().Height(); }
    // A finished slide leaves the result window 30 twips over the main window's lower edge. With
    // Top 1000 and Height 3000 it rests at 3970, while a jump without the slide puts it at 4000.
    static bool AtRest() { return !main().Timer1.Enabled() && result().Top() == MainBottom() - 30; }
};

TEST_F(SlideTest, ConvertingAgainPutsTheResultBackBehindAndSlidesItOut) {
    main().TxtMain.SetText(u"あ");
    ClickConvert();
    EXPECT_EQ(result().Top(), main().Top());
    EXPECT_TRUE(main().Timer1.Enabled());
    ASSERT_TRUE(driver::WaitFor(AtRest, 10000));
    EXPECT_EQ(result().Left(), main().Left());

    // The result window is at rest below by now. A second conversion must take it back to the main
    // window's Top and start the timer again, not leave it where it is.
    ClickConvert();
    EXPECT_EQ(result().Top(), main().Top());
    EXPECT_TRUE(result().Visible());
    EXPECT_TRUE(main().Timer1.Enabled());
    ASSERT_TRUE(driver::WaitFor(AtRest, 10000));
}

TEST_F(SlideTest, WithoutTheAnimationTheResultJumpsUnderTheMainWindow) {
    ClickConvert();
    // The slide has to end before the option changes, or the timer would still be moving the
    // window.
    ASSERT_TRUE(driver::WaitFor(AtRest, 10000));
    result().Chkアニメ.SetValue(vbChecked);
    main().SetLeft(main().Left() + 300);  // the docking moves it along
    ClickConvert();
    EXPECT_EQ(result().Top(), MainBottom());
    EXPECT_EQ(result().Left(), main().Left());
    EXPECT_FALSE(main().Timer1.Enabled());
}

TEST_F(ConvertTest, ResultTakesTheTopmostOptionAtEachConversion) {
    ClickConvert();
    EXPECT_FALSE(Topmost(result()));
    main().mnu最前面.Click();
    EXPECT_TRUE(Topmost(result()));  // the option reaches a shown result window at once

    result().Hide();
    // The main window is no longer topmost but the hidden result window still is, and only the
    // next conversion brings the two into line. The steps after it repeat this in the other
    // direction.
    main().mnu最前面.Click();  // a hidden result window is left as it was
    EXPECT_FALSE(Topmost(main()));
    EXPECT_TRUE(Topmost(result()));
    ClickConvert();
    EXPECT_FALSE(Topmost(result()));

    result().Hide();
    main().mnu最前面.Click();
    EXPECT_TRUE(Topmost(main()));
    EXPECT_FALSE(Topmost(result()));
    ClickConvert();
    EXPECT_TRUE(Topmost(result()));
}

}  // namespace
