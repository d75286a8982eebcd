// The history window: the stored input texts, newest number first, the whole of the selected
// one below, and a splitter between the two. Enter or a double click puts the text shown back
// into the main input box.
#pragma once

#include "platform/forms/forms.h"

class frmHistory : public Form {
  public:
    frmHistory();

    TextBox txt履歴詳細{this,
                        {.Left = 0,
                         .Top = 2280,
                         .Width = 4695,
                         .Height = 1035,
                         .TabIndex = 1,
                         .MultiLine = true,
                         .ScrollBars = vbBoth}};
    ListBox lst履歴一覧{this, {.Left = 0, .Top = 0, .Width = 4695, .Height = 2220, .TabIndex = 0}};
    Label lbl境界{this,
                  {.Left = 30, .Top = 2220, .Width = 4605, .Height = 75, .MousePointer = vbSizeNS}};

  private:
    // Place, size and the splitter (forms/frmHistory.cpp)
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    void lbl境界_MouseDown(int Button, int Shift, int X, int Y);
    void lbl境界_MouseMove(int Button, int Shift, int X, int Y);
    void lbl境界_MouseUp(int Button, int Shift, int X, int Y);
    void FitTextBoxHeight();
    bool dragging_ = false;

    // The stored texts (forms/frmHistory_list.cpp)
    void FillList();
    void lst履歴一覧_Click();
    void lst履歴一覧_DblClick();
    void lst履歴一覧_KeyPress(int& KeyAscii);
    bool entryShown_ = false;  // an entry's file has been put into txt履歴詳細
};

namespace Forms {
inline FormHandle<::frmHistory> frmHistory;
}
