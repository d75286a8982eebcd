// The probe's part in the Win32 subset, called as the program calls it: the window subclassed
// through SetWindowLongA, the icon placed with the program's 96-byte record, its callback
// message arriving through the procedure chain. The title tells the test what came.

#include "probe_tray.h"

#include "platform/win32/win32.h"
#include "probe_window.h"
#include "tray_record.h"

namespace {

constexpr int32_t kCallback = 1025;
int32_t previous = 0;

int32_t Notify(int32_t message) {
    const TrayRecord record =
        TrayRecordFor(ProbeWindow(), NIF_MESSAGE | NIF_ICON | NIF_TIP, ProbeIcon());
    return Shell_NotifyIconA(message, &record);
}

int32_t ProbeProc(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    if (uMsg == kCallback && wParam == 1 && lParam == WM_LBUTTONUP) {
        SetProbeTitle(u"tray probe: clicked");
    }
    return CallWindowProcA(previous, hWnd, uMsg, wParam, lParam);
}

}  // namespace

void StartProbe() {
    previous = SetWindowLongA(ProbeWindow(), GWL_WNDPROC, AddressOf(ProbeProc));
    SetProbeTitle(Notify(NIM_ADD) ? u"tray probe: placed" : u"tray probe: no tray");
}
