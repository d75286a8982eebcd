// The system's measures.

#include "platform/qt/detail/qt_bridge.h"
#include "platform/win32/win32.h"

int32_t GetSystemMetrics(int32_t nIndex) {
    // A caption with the icon and three boxes above a frame, as at 96 DPI, scaled with the DPI.
    switch (nIndex) {
        case SM_CXMINTRACK:
            return forms_detail::ToPixels(136 * 15);
        case SM_CYMINTRACK:
            return forms_detail::ToPixels(39 * 15);
        default:
            return 0;
    }
}
