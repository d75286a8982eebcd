/*
 * Keeps the installed observer as a bare pointer, which Observed reads at each call, so an Install
 * takes effect from the next one.
 */
#include "platform/seam/platform_seam.h"

namespace platform_seam {

namespace {
Observer*& Installed() {
    static Observer* installed = nullptr;
    return installed;
}
}  // namespace

Observer& Observed() {
    static Observer none;
    return Installed() ? *Installed() : none;
}

void Install(Observer* observer) {
    Installed() = observer;
}

}  // namespace platform_seam
