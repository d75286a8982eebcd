/*
 * Holds the window's layout and hint texts as member initialisers, next to the handlers the
 * constructor ties to them. Each control receives its parent first: the check boxes sit in the
 * frame, the rest on the window itself. A control's Tag is live data, which ShowHint copies to the
 * status line. The check boxes pass their state on to the main window's menus and take it back
 * from there on loading. Sizes and places are starting values, and a resize moves the status line
 * and the rule above it.
 */
#pragma once
// The result window: the read-only result box, its copy and clear buttons, the five option check
// boxes and its status line. Each concern's handlers live in a file of their own,
// forms/FormSub_<concern>.cpp, wired from the constructor.

#include "platform/forms/forms.h"

class FormSub : public Form {
  public:
    FormSub();

    // Declared before the check boxes because members are built in order and theirs take its
    // address. It has a tool tip instead of a Tag, since hovering over the frame empties the
    // status line.
    Frame Frame1{this,
                 {.Caption = u"設定",
                  .Left = 4560,
                  .Top = 0,
                  .Width = 2145,
                  .Height = 1725,
                  .ToolTipText = u"各種設定を行います。"}};
    // The five boxes are declared from the bottom up, while TabIndex 3 to 7 runs from the top
    // down. Their rows are 270 or 285 apart and each box is 375 high, so neighbours overlap by 105
    // or 90. This last one ends at 1320 + 375 = 1695, within the frame's 1725.
    CheckBox Chk位置{&Frame1,
                     {.Caption = u"サイズと位置の保持",
                      .Left = 270,
                      .Top = 1320,
                      .Width = 1785,
                      .Height = 375,
                      .TabIndex = 7,
                      .Tag = u"前回終了時のメインウィンドウの位置とサイズを保持します。",
                      .Font = FontSpec{u"ＭＳ Ｐゴシック", 8.25}}};
    // Its Click only updates the two menu items; no text is converted again at that moment.
    CheckBox Chkカタカナ{
        &Frame1,
        {.Caption = u"カタカナ変換もする",
         .Left = 270,
         .Top = 1050,
         .Width = 1695,
         .Height = 375,
         .TabIndex = 6,
         .Tag = u"カタカナの変換（日→ア）やひらがなの変換（ア→日）を行うように設定。",
         .Font = FontSpec{u"ＭＳ Ｐゴシック", 8.25}}};
    // Checking it adds the notification-area icon, and unchecking it deletes the icon.
    CheckBox Chk常駐{&Frame1,
                     {.Caption = u"常駐させる",
                      .Left = 270,
                      .Top = 765,
                      .Width = 1695,
                      .Height = 375,
                      .TabIndex = 5,
                      .Tag = u"常駐する設定を行います。",
                      .Font = FontSpec{u"ＭＳ Ｐゴシック", 8.25}}};
    // Acts on the main window at once, but on this window only while it is visible.
    CheckBox Chk手前表示{&Frame1,
                         {.Caption = u"常に手前に表示",
                          .Left = 270,
                          .Top = 495,
                          .Width = 1695,
                          .Height = 375,
                          .TabIndex = 4,
                          .Tag = u"ウィンドウを常に手前に表示する設定を行います。",
                          .Font = FontSpec{u"ＭＳ Ｐゴシック", 8.25}}};
    // The option is a negative one: by its caption, checked means no animation.
    CheckBox Chkアニメ{&Frame1,
                       {.Caption = u"アニメーション不要",
                        .Left = 270,
                        .Top = 210,
                        .Width = 1695,
                        .Height = 375,
                        .TabIndex = 3,
                        .Tag = u"結果ウィンドウ表示のアニメーションの設定を行います。",
                        .Font = FontSpec{u"ＭＳ Ｐゴシック", 8.25}}};
    // Its right edge, 3135 + 1245 = 4380, lines up with that of the text box, 180 + 4200.
    CommandButton CmdCopy{this,
                          {.Caption = u"ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ",
                           .Left = 3135,
                           .Top = 60,
                           .Width = 1245,
                           .Height = 375,
                           .TabIndex = 2,
                           .Tag = u"結果をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ送ります。"}};
    CommandButton CmdClear{this,
                           {.Caption = u"くりあ",
                            .Left = 1770,
                            .Top = 60,
                            .Width = 1245,
                            .Height = 375,
                            .TabIndex = 1,
                            .Tag = u"結果をクリアします。"}};
    // Locked keeps the user from typing, while code can still set the text, as CmdClear_Click
    // does. With HideSelection off, the selection stays visible when the focus moves to a button.
    // The bottom edge, 510 + 1215 = 1725, matches the frame's.
    TextBox TxtMain{this,
                    {.Left = 180,
                     .Top = 510,
                     .Width = 4200,
                     .Height = 1215,
                     .TabIndex = 0,
                     .Tag = u"ダブルクリックすると全選択されます。",
                     .BackColor = SysColor(COLOR_SCROLLBAR),
                     .MultiLine = true,
                     .ScrollBars = vbVertical,
                     .Locked = true,
                     .HideSelection = false}};
    // Form_Resize places this rule from the status line's top, so the two move together.
    Line Line1{this,
               {.X1 = 0,
                .Y1 = 1815,
                .X2 = 6810,
                .Y2 = 1815,
                .BorderColor = SysColor(COLOR_INACTIVECAPTION)}};
    // Form_Resize sets its top to the client height less its own height: 2055 - 225 = 1830 at the
    // starting size. Its own Tag appears when the mouse is over it.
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

  private:
    // The result text's commands, Esc and the resize (FormSub_result.cpp).
    void Form_Activate();
    void Form_Resize();
    void Form_KeyPress(int& KeyAscii);
    void TxtMain_KeyPress(int& KeyAscii);
    void CmdCopy_KeyPress(int& KeyAscii);
    void CmdClear_KeyPress(int& KeyAscii);
    void Chkアニメ_KeyPress(int& KeyAscii);
    void Chk手前表示_KeyPress(int& KeyAscii);
    void Chk常駐_KeyPress(int& KeyAscii);
    void Chkカタカナ_KeyPress(int& KeyAscii);
    void Chk位置_KeyPress(int& KeyAscii);
    void TxtMain_KeyDown(int& KeyCode, int Shift);
    void TxtMain_DblClick();
    void CmdCopy_Click();
    void CmdClear_Click();
    // Hides the window without unloading it, so the result text and the options stay as they are.
    void HideOnEsc(int KeyAscii);

    // Options: the check boxes, and taking them from the menu when the window is made.
    void Form_Load();
    // Setting a box's value from code raises its Click as well, which start-up relies on and
    // Form_Load has to suppress.
    void Chkアニメ_Click();
    void Chk手前表示_Click();
    void Chk常駐_Click();
    void Chkカタカナ_Click();
    void Chk位置_Click();

    // Status-line hints (FormSub_hints.cpp).
    void ShowHint(const Control& control);
    void Form_MouseMove();
    void Form_LostFocus();
    void Frame1_MouseMove();
    void CmdCopy_MouseMove();
    void CmdCopy_GotFocus();
    void CmdClear_MouseMove();
    void CmdClear_GotFocus();
    void TxtMain_MouseMove();
    void TxtMain_GotFocus();
    void Chkアニメ_MouseMove();
    void Chkアニメ_GotFocus();
    void Chk手前表示_MouseMove();
    void Chk手前表示_GotFocus();
    void Chk常駐_MouseMove();
    void Chk常駐_GotFocus();
    void Chkカタカナ_MouseMove();
    void Chkカタカナ_GotFocus();
    void Chk位置_MouseMove();
    void Chk位置_GotFocus();
    void StatusLbl_MouseMove();
};

namespace Forms {
// The leading :: names the class, since the handle has the same name. Being inline, it is one
// handle shared by all files that include this header.
inline FormHandle<::FormSub> FormSub;
}
