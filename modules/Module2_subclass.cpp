/*
 * Puts MainWindowProc in front of the main window's own procedure, so that moves,
 * notification-area messages and menu selections can be handled before each message is passed on.
 * HookMainWindow must run first, because the forwarding and UnhookMainWindow both use the
 * procedure it stores. The Module2 record carries what lasts between messages: that procedure, the
 * last docked corner, the hint target and the flag against nested hints.
 */
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "forms/FormSub.h"
#include "forms/アルベドめいん.h"
#include "modules/Module2.h"
#include "modules/whole_number.h"
#include "platform/win32/win32.h"

namespace {

constexpr int32_t kRButtonDblClk = 518;
constexpr int32_t kMButtonDblClk = 521;
constexpr int32_t kTpmRightButton = 2;

// lblState keeps a record of the last notification-area message.
constexpr std::array<std::pair<int32_t, std::u16string_view>, 10> kTrayMessageCaptions{{
    {WM_MOUSEMOVE, u"WM_MOUSEMOVE(マウスが移動しました)"},
    {WM_LBUTTONDOWN, u"WM_LBUTTONDOWN(左ボタンが押された)"},
    {WM_LBUTTONUP, u"WM_LBUTTONUP(左ボタンが放された)"},
    {WM_LBUTTONDBLCLK, u"WM_LBUTTONDBLCLK(左ボタンがダブルクリックされた)"},
    {WM_RBUTTONDOWN, u"WM_RBUTTONDOWN(右ボタンが押された)"},
    {WM_RBUTTONUP, u"WM_RBUTTONUP(右ボタンが放された)"},
    {kRButtonDblClk, u"WM_RBUTTONDBLCLK(右ボタンがダブルクリックされた)"},
    {WM_MBUTTONDOWN, u"WM_MBUTTONDOWN(中央ボタンが押された)"},
    {WM_MBUTTONUP, u"WM_MBUTTONUP(中央ボタンが放された)"},
    {kMButtonDblClk, u"WM_MBUTTONDBLCLK(中央ボタンがダブルクリックされた)"},
}};

std::u16string TrayMessageCaption(int32_t mouseMessage) {
    for (const auto& [message, caption] : kTrayMessageCaptions) {
        if (message == mouseMessage) {
            return std::u16string(caption);
        }
    }
    // A message outside the table is shown by its number, so 1024 gives the text followed by
    // "1024".
    return u"その他のメッセージ " + WholeNumberText(mouseMessage);
}

// The result window hangs at the main window's bottom-left corner, shown or hidden.
void DockResultWindow() {
    auto& main = *Forms::アルベドめいん;
    // The sum stops at the 32-bit limit instead of wrapping, which would throw the result window
    // to a negative position.
    const int32_t bottom = SaturatingSum(main.Top(), main.Height());
    const int32_t left = main.Left();
    // When the corner is where it was last docked, nothing is left to do and the result window is
    // not touched.
    if (Module2.DockedBottom == bottom && Module2.DockedLeft == left) {
        return;
    }
    Module2.DockedBottom = bottom;
    Module2.DockedLeft = left;
    auto& sub = *Forms::FormSub;
    sub.Move(Module2.DockedLeft, Module2.DockedBottom, sub.Width(), sub.Height());
}

void RestoreMainWindow() {
    auto& main = *Forms::アルベドめいん;
    main.SetWindowState(vbNormal);
    main.SetVisible(true);
    SetTopmost(main, 3);
    // SetTopmost also shows the window it is given, so without the Visible test a hidden result
    // window would appear here.
    if (Forms::FormSub.IsLoaded() && Forms::FormSub->Visible()) {
        SetTopmost(*Forms::FormSub, 3);
    }
}

void HandleTrayMessage(int32_t mouseMessage) {
    auto& main = *Forms::アルベドめいん;
    main.lblState.SetCaption(TrayMessageCaption(mouseMessage));
    switch (mouseMessage) {
        case WM_LBUTTONDOWN:
            RestoreMainWindow();
            break;
        case WM_RBUTTONUP:
            // A release is treated as a press: the caption just set is replaced by that of the
            // press, and control falls through to the menu.
            main.lblState.SetCaption(TrayMessageCaption(WM_RBUTTONDOWN));
            [[fallthrough]];
        case WM_RBUTTONDOWN:
            main.PopupMenu(main.mnuFile2, kTpmRightButton);
            break;
        default:
            break;
    }
}

void ShowMenuHint(int32_t wParam, int32_t lParam) {
    // HiWordOf extends the sign, so flags of 0xFFFF arrive as -1, which has the MF_SYSMENU bit set
    // as well.
    if ((HiWordOf(wParam) & MF_SYSMENU) != 0) {
        return;  // the system menu, or the menu has closed (flags all ones)
    }
    if (Module2.StatusTarget == nullptr) {
        return;
    }
    // An entry of the main menu itself clears the hint. For other entries the item's id plus
    // kMenuHintOffset selects the string, and when none is found the former caption stays.
    if (lParam == Module2.MainMenuHandle) {
        Module2.StatusTarget->SetCaption(u"");
    } else if (auto hint = LoadResString(LoWordOf(wParam) + kMenuHintOffset)) {
        Module2.StatusTarget->SetCaption(std::move(*hint));
    }
}

}  // namespace

// The low half is read as a signed 16-bit number: 0x00018000 gives -32768, not 32768.
int32_t LoWordOf(int32_t value) {
    return static_cast<int16_t>(static_cast<uint32_t>(value) & 0xFFFF);
}

// The high half, also signed: 0xFFFF0000 gives -1 and 0x00050000 gives 5.
int32_t HiWordOf(int32_t value) {
    return static_cast<int16_t>(static_cast<uint32_t>(value) >> 16);
}

// Must not run twice without UnhookMainWindow in between: the second call would store
// MainWindowProc as its own predecessor, and forwarding would never end.
void HookMainWindow() {
    Module2.PrevWndProc =
        SetWindowLongA(Forms::アルベドめいん->hWnd(), GWL_WNDPROC, AddressOf(MainWindowProc));
}

void UnhookMainWindow() {
    SetWindowLongA(Forms::アルベドめいん->hWnd(), GWL_WNDPROC, Module2.PrevWndProc);
}

int32_t MainWindowProc(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    if (uMsg == WM_MOVE) {
        DockResultWindow();
    }
    // For this message lParam holds the mouse message that occurred over the icon.
    if (uMsg == kTrayCallbackMessage) {
        HandleTrayMessage(lParam);
    }
    // The status caption can cause messages of its own; the hint step never runs inside itself.
    if (!Module2.MenuHintBusy) {
        // A nested call finds the flag set and skips the whole block, so only the call that set
        // the flag clears it.
        Module2.MenuHintBusy = true;
        if (uMsg == WM_MENUSELECT) {
            ShowMenuHint(wParam, lParam);
        }
        Module2.MenuHintBusy = false;
    }
    return CallWindowProcA(Module2.PrevWndProc, hWnd, uMsg, wParam, lParam);
}
