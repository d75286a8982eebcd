#pragma once
// The layout of one control. Every visual control takes this one struct, so a layout is written
// with designated initialisers in this field order (skip the fields you do not need):
//   Caption, Text, Left, Top, Width, Height, TabIndex, Tag, ToolTipText, Visible, Enabled, Font,
//   ForeColor, BackColor, BackStyle, Alignment, MousePointer, BorderStyle, AutoSize, Value,
//   Cancel, MultiLine, ScrollBars, Locked, HideSelection, OLEDropMode, Picture
// A control reads the fields that apply to its kind. Measures are twips.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/colour.h"
#include "platform/forms/font.h"

// BackStyle
inline constexpr int vbTransparent = 0;
inline constexpr int vbOpaque = 1;
// Alignment
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;
// MousePointer
inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbCrosshair = 2;
inline constexpr int vbIbeam = 3;
inline constexpr int vbSizeNS = 7;
inline constexpr int vbSizeWE = 9;
inline constexpr int vbHourglass = 11;
// BorderStyle of a control
inline constexpr int vbBSNone = 0;
inline constexpr int vbFixedSingle = 1;
// ScrollBars
inline constexpr int vbSBNone = 0;
inline constexpr int vbHorizontal = 1;
inline constexpr int vbVertical = 2;
inline constexpr int vbBoth = 3;
// OLEDropMode
inline constexpr int vbOLEDropNone = 0;
inline constexpr int vbOLEDropManual = 1;
// Picture
inline constexpr int vbPictureNone = 0;
inline constexpr int vbProgramIcon = 1;
// Values
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbTrue = -1;
inline constexpr int vbFalse = 0;

struct ControlProps {
    std::u16string Caption{};
    std::u16string Text{};
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int TabIndex = -1;  // focus order within the window; -1 = after the numbered ones
    std::u16string Tag{};
    std::u16string ToolTipText{};
    bool Visible = true;
    bool Enabled = true;
    std::optional<FontSpec> Font{};  // none: the window's font
    Colour ForeColor = DefaultColour;
    Colour BackColor = DefaultColour;
    int BackStyle = vbOpaque;         // label
    int Alignment = vbLeftJustify;    // label
    int MousePointer = vbDefault;     // any control
    int BorderStyle = vbFixedSingle;  // picture box
    bool AutoSize = false;            // picture box: sized to its picture
    int Value = 0;                    // check box 0/1, option button vbTrue/vbFalse
    bool Cancel = false;              // command button: Esc anywhere in the window clicks it
    bool MultiLine = false;           // text box
    int ScrollBars = vbSBNone;        // text box; a horizontal bar means no wrapping
    bool Locked = false;              // text box: read-only, still focusable and selectable
    bool HideSelection = true;        // text box: false keeps the selection shown without focus
    int OLEDropMode = vbOLEDropNone;  // text box
    int Picture = vbPictureNone;      // picture box
};

// A line of a layout: two points in twips.
struct LineProps {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    Colour BorderColor = SysColor(COLOR_WINDOWTEXT);
    bool Visible = true;
};

struct TimerProps {
    bool Enabled = true;
    int32_t Interval = 0;  // milliseconds; 0 stops the timer
};

class Menu;
struct MenuProps {
    std::u16string Caption{};  // "-" makes a separator
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    // An entry added to a menu tree whose numbers are taken: shown right after this sibling (at
    // the end when it is none), numbered after every entry made without After, in the order
    // these are made, so that no other entry's number moves.
    const Menu* After = nullptr;
};

// BorderStyle of a window
inline constexpr int vbFixedSingleWindow = 1;
inline constexpr int vbSizable = 2;
inline constexpr int vbFixedToolWindow = 4;  // narrow title, close box only, no taskbar button
inline constexpr int vbSizableToolWindow = 5;

struct FormProps {
    std::u16string Caption{};
    int32_t ClientWidth = 4800;  // the stored client area (ScaleWidth, ScaleHeight)
    int32_t ClientHeight = 3600;
    int BorderStyle = vbSizable;
    bool MinButton = true;
    bool MaxButton = true;
    Colour BackColor = SysColor(COLOR_BTNFACE);
    FontSpec Font{};
};
