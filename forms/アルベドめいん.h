#pragma once
// The main window: the input box, the command buttons, the choice of direction, the menu bar with
// the hidden notification-area menu, and the status line. Each concern's handlers live in a file
// of their own, forms/アルベドめいん_<concern>.cpp, wired from the constructor.

#include "platform/forms/forms.h"

class アルベドめいん : public Form {
  public:
    アルベドめいん();

    CommandButton Cmd小窓{this,
                          {.Caption = u"結果非表示",
                           .Left = 2834,
                           .Top = 90,
                           .Width = 1245,
                           .Height = 375,
                           .TabIndex = 7,
                           .Tag = u"結果ウィンドウを閉じます。"}};
    FormTimer Timer1{this, {.Enabled = false, .Interval = 1}};
    Frame Frame1{this,
                 {.Caption = u"言語切り替え設定",
                  .Left = 4560,
                  .Top = 540,
                  .Width = 2145,
                  .Height = 1215,
                  .ToolTipText = u"変換の設定を行います。",
                  .Font = FontSpec{u"ＭＳ ゴシック", 8.25}}};
    // Element 0: 日本語 to アルベド語, element 1: back.
    OptionButtonArray Opt切り替え{&Frame1,
                                  {{.Caption = u"日本語→アルベド語",
                                    .Left = 180,
                                    .Top = 300,
                                    .Width = 1875,
                                    .Height = 345,
                                    .TabIndex = 5,
                                    .Tag = u"日本語からアルベド語へ変換します。",
                                    .Font = FontSpec{u"ＭＳ Ｐゴシック", 8.25},
                                    .Value = vbTrue},
                                   {.Caption = u"アルベド語→日本語",
                                    .Left = 180,
                                    .Top = 690,
                                    .Width = 1905,
                                    .Height = 345,
                                    .TabIndex = 6,
                                    .Font = FontSpec{u"ＭＳ Ｐゴシック", 8.25},
                                    .Value = vbFalse}}};
    CommandButton CmdClear{this,
                           {.Caption = u"くりあ",
                            .Left = 1507,
                            .Top = 90,
                            .Width = 1245,
                            .Height = 375,
                            .TabIndex = 2,
                            .Tag = u"入力をクリアします。"}};
    CommandButton CmdEnd{this,
                         {.Caption = u"終了",
                          .Left = 5490,
                          .Top = 90,
                          .Width = 1245,
                          .Height = 375,
                          .TabIndex = 4,
                          .Tag = u"ウィンドウを閉じます。",
                          .Cancel = true}};
    CommandButton CmdCopy{this,
                          {.Caption = u"ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ",
                           .Left = 4161,
                           .Top = 90,
                           .Width = 1245,
                           .Height = 375,
                           .TabIndex = 3,
                           .Tag = u"入力をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ送ります。"}};
    CommandButton Cmd変換{this,
                          {.Caption = u"変換開始",
                           .Left = 180,
                           .Top = 90,
                           .Width = 1245,
                           .Height = 375,
                           .TabIndex = 1,
                           .Tag = u"変換を開始します。"}};
    // Drops come to OLEDragDrop; the box inserts nothing by itself.
    TextBox TxtMain{this,
                    {.Left = 180,
                     .Top = 540,
                     .Width = 4200,
                     .Height = 1215,
                     .TabIndex = 0,
                     .Tag = u"[Shift] + [Enter]で変換を開始します。",
                     .BackColor = RGB(255, 255, 255),
                     .MultiLine = true,
                     .ScrollBars = vbVertical,
                     .HideSelection = false,
                     .OLEDropMode = vbOLEDropManual}};
    Line Line2{this,
               {.X1 = 0,
                .Y1 = 1830,
                .X2 = 6810,
                .Y2 = 1830,
                .BorderColor = SysColor(COLOR_INACTIVECAPTION)}};
    // Never shown: the record of the last notification-area message.
    Label lblState{this,
                   {.Caption = u"Label1",
                    .Left = 4440,
                    .Top = 420,
                    .Width = 2235,
                    .Height = 345,
                    .Visible = false}};
    Label StatusLbl{this,
                    {.Left = 0,
                     .Top = 1860,
                     .Width = 6810,
                     .Height = 225,
                     .Tag = u"ウィンドウのサイズを変更できます。",
                     .Font = FontSpec{u"ＭＳ ゴシック", 8.25},
                     .ForeColor = SysColor(COLOR_WINDOWTEXT),
                     .BackColor = SysColor(COLOR_WINDOW),
                     .BackStyle = vbTransparent}};
    // The rule under the menu bar.
    Line Line1{
        this,
        {.X1 = 0, .Y1 = 0, .X2 = 6810, .Y2 = 0, .BorderColor = SysColor(COLOR_INACTIVECAPTION)}};

    // Entries are numbered from 1 in this order; entry n + 100 of the string table is its hint.
    Menu mnuFile{this, {.Caption = u"ファイル"}};
    Menu mnu履歴{&mnuFile, {.Caption = u"履歴"}};
    Menu mnusen2{&mnuFile, {.Caption = u"-"}};
    Menu mnuEnd{&mnuFile, {.Caption = u"終了"}};
    Menu mnu設定{this, {.Caption = u"設定"}};
    Menu mnuアニメ{&mnu設定, {.Caption = u"アニメーション不要"}};
    Menu mnu最前面{&mnu設定, {.Caption = u"常に手前に表示"}};
    Menu mnu常駐{&mnu設定, {.Caption = u"常駐させる"}};
    Menu mnuカタカナ{&mnu設定, {.Caption = u"カタカナ変換もする"}};
    Menu mnu位置{&mnu設定, {.Caption = u"サイズと位置の保持"}};
    Menu mnuHelp{this, {.Caption = u"ヘルプ"}};
    Menu mnuVer{&mnuHelp, {.Caption = u"バージョン情報"}};
    // The popup of the notification-area icon; never in the menu bar.
    Menu mnuFile2{this, {.Visible = false}};
    Menu mnu隠しアニメ{&mnuFile2, {.Caption = u"アニメーション不要"}};
    Menu mnu隠し最前面{&mnuFile2, {.Caption = u"常に手前に表示"}};
    Menu mnu隠し常駐{&mnuFile2, {.Caption = u"常駐させる"}};
    Menu mnu隠しカタカナ{&mnuFile2, {.Caption = u"カタカナ変換もする"}};
    Menu mnu隠し位置{&mnuFile2, {.Caption = u"サイズと位置の保持"}};
    Menu mnusen{&mnuFile2, {.Caption = u"-"}};
    Menu mnu隠しHelp{&mnuFile2, {.Caption = u"ヘルプ"}};
    Menu mnu隠しend{&mnuFile2, {.Caption = u"終了"}};
    // Added after all the other entries, so that none of their numbers and hints moves: shown
    // in "設定" after the five options, numbered 22.
    Menu mnu漢字{&mnu設定, {.Caption = u"漢字もかなに変換", .After = &mnu位置}};

    // Places and shows the result window after a conversion: under this window at once without
    // the animation, otherwise behind it with the slide out started.
    void ShowResult();

  private:
    // The result window's slide (アルベドめいん_slide.cpp).
    bool SlideOut = false;
    void Cmd小窓_Click();
    void Timer1_Timer();

    // Start-up and the settings file it reads.
    void Form_Load();
    void LoadSettings();

    // Options: the items of the menu "設定" and their twins in the notification-area menu.
    void mnuアニメ_Click();
    void mnu最前面_Click();
    void mnu常駐_Click();
    void mnuカタカナ_Click();
    void mnu位置_Click();
    void mnu隠しアニメ_Click();
    void mnu隠し最前面_Click();
    void mnu隠し常駐_Click();
    void mnu隠しカタカナ_Click();
    void mnu隠し位置_Click();
    void mnu漢字_Click();

    // The other windows (forms/アルベドめいん_windows.cpp).
    void mnu履歴_Click();
    void mnuVer_Click();
    void mnu隠しHelp_Click();

    // The input box and the main commands (アルベドめいん_commands.cpp).
    bool SuppressKeyPress = false;  // the key stroke was a command: drop its character
    void Cmd変換_Click();
    void TxtMain_KeyDown(int& KeyCode, int Shift);
    void TxtMain_KeyPress(int& KeyAscii);
    void TxtMain_KeyUp(int& KeyCode, int Shift);
    void TxtMain_DblClick();
    void TxtMain_OLEDragDrop(const std::optional<std::vector<std::filesystem::path>>& Files,
                             int Button, int Shift, int X, int Y);
    void CmdClear_Click();
    void CmdCopy_Click();
    void CmdEnd_Click();
    void mnuEnd_Click();
    void mnu隠しend_Click();

    // resize: this window's side of the pair of windows (アルベドめいん_resize.cpp).
    void Form_Activate();
    void Form_Resize();

    // shutdown: the settings, the other windows, the icon and the window procedure
    // (アルベドめいん_shutdown.cpp).
    bool ShutdownDone = false;
    void Form_QueryUnload();
    void Form_Unload();

    // Status-line hints (アルベドめいん_hints.cpp).
    void ShowHint(const Control& control);
    void Form_MouseMove();
    void Form_LostFocus();
    void Frame1_MouseMove();
    void Cmd変換_MouseMove();
    void Cmd変換_GotFocus();
    void CmdClear_MouseMove();
    void CmdClear_GotFocus();
    void CmdCopy_MouseMove();
    void CmdCopy_GotFocus();
    void CmdEnd_MouseMove();
    void CmdEnd_GotFocus();
    void Cmd小窓_MouseMove();
    void Cmd小窓_GotFocus();
    void TxtMain_MouseMove();
    void TxtMain_GotFocus();
    void Opt切り替え_MouseMove(int Index);
    void Opt切り替え_GotFocus(int Index);
    void StatusLbl_MouseMove();
};

namespace Forms {
inline FormHandle<::アルベドめいん> アルベドめいん;
}
