/*
 * Two windows built from the toolkit's controls write their event handlers' calls as strings to
 * one shared log, and a test fixture clears that log before a test and unloads both windows after
 * it. Tests reach the windows through the global handles, drive them through properties or
 * simulated input, then compare the log, the counters or the underlying Qt widgets. Window
 * destruction is deferred, so it needs the fixture's event flush to finish before the next test.
 */
#pragma once
// Small windows for the toolkit's tests, recording the events they receive.

#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/testing/recording.h"
#include "platform/win32/win32.h"

inline std::vector<std::string> g_log;  // events of every test window, in order
// Counted by TestForm's constructor alone and not reset by SetUp, so a test should compare with a
// value read beforehand.
inline int g_made = 0;                  // windows made so far

// Members are built in declaration order, and a child takes its container's address, so Frame1
// must stay above Opt and each parent menu above its entries.
class TestForm : public Form {
  public:
    TestForm();

    // Keep this the form's only TextBox: the text box tests take the window's first QPlainTextEdit
    // child to be its editor.
    TextBox Txt{this,
                {.Left = 120,
                 .Top = 120,
                 .Width = 3000,
                 .Height = 1200,
                 .TabIndex = 0,
                 .Tag = u"hint",
                 .MultiLine = true,
                 .ScrollBars = vbVertical}};
    CommandButton CmdOk{
        this,
        {.Caption = u"OK", .Left = 3300, .Top = 120, .Width = 1200, .Height = 375, .TabIndex = 1}};
    CommandButton CmdEnd{this,
                         {.Caption = u"終了",
                          .Left = 3300,
                          .Top = 600,
                          .Width = 1200,
                          .Height = 375,
                          .TabIndex = 2,
                          .Cancel = true}};
    CheckBox Chk{this,
                 {.Caption = u"常駐させる",
                  .Left = 120,
                  .Top = 1500,
                  .Width = 1800,
                  .Height = 375,
                  .TabIndex = 3}};
    Frame Frame1{this,
                 {.Caption = u"設定",
                  .Left = 4600,
                  .Top = 120,
                  .Width = 2100,
                  .Height = 1500,
                  .Font = FontSpec{u"ＭＳ ゴシック", 8.25}}};
    OptionButtonArray Opt{&Frame1,
                          {{.Caption = u"日本語→アルベド語",
                            .Left = 150,
                            .Top = 300,
                            .Width = 1800,
                            .Height = 345,
                            .TabIndex = 4,
                            .Value = vbTrue},
                           {.Caption = u"アルベド語→日本語",
                            .Left = 150,
                            .Top = 690,
                            .Width = 1800,
                            .Height = 345,
                            .TabIndex = 5}}};
    ListBox Lst{this, {.Left = 120, .Top = 2000, .Width = 3000, .Height = 900, .TabIndex = 6}};
    Label Lbl{this,
              {.Caption = u"Label1",
               .Left = 3300,
               .Top = 2000,
               .Width = 1500,
               .Height = 400,
               .MousePointer = vbSizeNS}};
    // Spans the full client width of 6810 in the gap between Chk, which ends at 1500 + 375 = 1875,
    // and Lst, which starts at 2000.
    Line Line1{this, {.X1 = 0, .Y1 = 1950, .X2 = 6810, .Y2 = 1950}};
    // Starts disabled, so ticks stays 0 until a test enables it.
    FormTimer Tmr{this, {.Enabled = false, .Interval = 1}};
    Menu mnuFile{this, {.Caption = u"ファイル"}};
    Menu mnu履歴{&mnuFile, {.Caption = u"履歴"}};
    Menu mnusen{&mnuFile, {.Caption = u"-"}};
    Menu mnuEnd{&mnuFile, {.Caption = u"終了", .Checked = true}};
    Menu mnuHelp{this, {.Caption = u"ヘルプ"}};
    Menu mnuVer{&mnuHelp, {.Caption = u"バージョン情報"}};
    Menu mnuFile2{this, {.Visible = false}};
    Menu mnu隠しend{&mnuFile2, {.Caption = u"終了"}};

    // Read when the event arrives, not when the handler is set, so a test can change the answer on
    // a live window.
    int cancelQuery = 0;  // what QueryUnload answers
    int cancelUnload = 0;
    int ticks = 0;
};

// The body runs after the base and all controls are built, so nothing raised during their
// construction, such as by Opt's initial Value, can reach the log.
inline TestForm::TestForm()
    : Form({.Caption = u"テスト",
            .ClientWidth = 6810,
            .ClientHeight = 3000,
            .MaxButton = false,
            .Font = {u"ＭＳ ゴシック", 9}}) {
    ++g_made;
    Load = [this] { g_log.push_back("Load"); };
    Activate = [this] { g_log.push_back("Activate"); };
    Resize = [this] { g_log.push_back("Resize"); };
    QueryUnload = [this](int& Cancel, int UnloadMode) {
        g_log.push_back("QueryUnload " + std::to_string(UnloadMode));
        Cancel = cancelQuery;
    };
    Unload = [this](int& Cancel) {
        g_log.push_back("Unload");
        Cancel = cancelUnload;
    };
    KeyPress = [this](int& KeyAscii) {
        g_log.push_back("Form_KeyPress " + std::to_string(KeyAscii));
    };
    CmdOk.Click = [this] { g_log.push_back("CmdOk_Click"); };
    CmdEnd.Click = [this] { g_log.push_back("CmdEnd_Click"); };
    Chk.Click = [this] { g_log.push_back("Chk_Click " + std::to_string(Chk.Value())); };
    Opt.Click = [this](int Index) { g_log.push_back("Opt_Click " + std::to_string(Index)); };
    Lst.Click = [this] { g_log.push_back("Lst_Click " + std::to_string(Lst.ListIndex())); };
    // Counts instead of logging, so a varying number of ticks doesn't disturb comparisons of
    // g_log.
    Tmr.Timer = [this] { ++ticks; };
    mnu履歴.Click = [this] { g_log.push_back("mnu履歴_Click"); };
    mnu隠しend.Click = [this] { g_log.push_back("mnu隠しend_Click"); };
}

class OtherForm : public Form {
  public:
    OtherForm()
        : Form({.Caption = u"別窓",
                .ClientWidth = 3000,
                .ClientHeight = 2000,
                .BorderStyle = vbSizableToolWindow}) {
        Activate = [] { g_log.push_back("Other_Activate"); };
    }
    CommandButton Cmd{
        this, {.Caption = u"閉じる", .Left = 100, .Top = 100, .Width = 1200, .Height = 375}};
};

inline FormHandle<TestForm> Win;
inline FormHandle<OtherForm> Other;

// Puts a procedure in front of the window's that keeps the lParam of every WM_MOVE.
inline std::vector<int32_t>* g_moves = nullptr;
inline int32_t g_movesPrev = 0;
// Keeps the address of moves, which must outlive the window's last WM_MOVE. There is one slot for
// the list and one for the previous procedure, so record one window at a time and install this
// once on it; a second call would make the procedure its own predecessor.
inline void RecordMoves(Form& form, std::vector<int32_t>& moves) {
    g_moves = &moves;
    g_movesPrev = SetWindowLongA(form.hWnd(), GWL_WNDPROC,
                                 AddressOf([](int32_t h, int32_t m, int32_t w, int32_t l) {
                                     if (m == WM_MOVE) {
                                         // The low 16 bits hold x and the high 16 bits y of the
                                         // client area: x 100, y 50 arrives as 50 * 65536 + 100 =
                                         // 3276900.
                                         g_moves->push_back(l);
                                     }
                                     return CallWindowProcA(g_movesPrev, h, m, w, l);
                                 }));
}

// Each test starts with no window and an empty log, and leaves none behind.
class FormsTest : public testing::Test {
  protected:
    void SetUp() override {
        g_log.clear();
        recording::GiveAnimationDuration(0);
    }
    void TearDown() override {
        Win.Unload();
        Other.Unload();
        Settle();  // the unloaded windows are destroyed
    }
    static QWidget* WidgetOf(Form& form) { return forms_detail::ImplOf(form).window; }
    // processEvents alone doesn't run deferred deletions posted outside an event loop, so these
    // are sent explicitly; the null receiver means all objects.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Shown and active, as a window the user works in.
    static void ShowActive(Form& form) {
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
    }
    // A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips and 375 gives 25. The vertical dpi
    // serves for widths as well.
    static int ToPixelsOf(int twips) {
        return qRound(twips / (1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    }
    // The Qt widget of a kind showing a text (a button's caption, a check box's).
    template <class W>
    static W* Find(Form& form, const char* text) {
        // The search is recursive, so buttons inside Frame1 are found too; the first exact match
        // wins.
        for (W* w : WidgetOf(form)->findChildren<W*>()) {
            if (w->text() == QString::fromUtf8(text)) {
                return w;
            }
        }
        // Marks the test failed but doesn't stop it, so the caller must check for null before
        // using the result.
        ADD_FAILURE() << "no widget " << text;
        return nullptr;
    }
};
