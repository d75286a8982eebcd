#pragma once
// The window behind a control's opaque handle.

#include "platform/windows/detail/win.h"

namespace forms_detail {

inline HWND ToHwnd(Native* native) {
    return reinterpret_cast<HWND>(native);
}
inline Native* ToNative(HWND hwnd) {
    return reinterpret_cast<Native*>(hwnd);
}
// A 32-bit handle of the API and the system's handle: on 64-bit Windows these fit in 32 bits.
inline int32_t ToHandle(const void* handle) {
    return int32_t(reinterpret_cast<intptr_t>(handle));
}
template <class H>
H FromHandle(int32_t handle) {
    return reinterpret_cast<H>(intptr_t(handle));
}

}  // namespace forms_detail

// widget<HWND__>() is the control's window.
template <class W>
W* Control::widget() const {
    return reinterpret_cast<W*>(widget_);
}
