/*
 * Opens the version window and runs its two animations. Form_Load places the window, picks one
 * random direction for all the dots, makes them and sets the text label below the view; only then
 * does it start the timers. From there Timer2 moves and redraws the dots, while Timer1 raises the
 * label and afterwards recolours it.
 */
#include <array>
#include <cmath>
#include <string>

#include "forms/frmVersion.h"
#include "forms/アルベドめいん.h"
#include "modules/Module2.h"
#include "modules/modFormUP.h"
#include "modules/whole_number.h"
#include "platform/win32/win32.h"

namespace {

// The colours the version text takes once it has risen.
constexpr std::array<Colour, 16> kTextColours = {
    0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF, 0xE0E0E0,
    0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF, 0xFFFFFF,
};

// From 2600 to 270 in steps of 10 is 233 ticks. The start lies below the client height of 2490, so
// the text begins out of sight.
constexpr int32_t kTextStartTop = 2600;
constexpr int32_t kTextRestTop = 270;
constexpr int32_t kTextStep = 10;

std::u16string VersionText() {
    return u"もじかえっこ バージョン情報\r"
           u"\r"
           u"Version " +
           WholeNumberText(App.Major()) + u"." + WholeNumberText(App.Minor()) +
           u"\r"
           u"\r"
           u"制作: もじかえっこ開発チーム\r"
           u"\r"
           u"ご利用ありがとうございます。";
}

}  // namespace

void frmVersion::Form_Load() {
    // Only the main window's size counts, not its place.
    アルベドめいん& main = Forms::アルベドめいん.Get();
    if (main.WindowState() == vbMinimized) {
        Move((Screen.Width() - Width()) / 2, (Screen.Height() - Height()) / 2, Width(), Height());
    } else {
        // The place is worked out as if the main window were centred: level with its top, and half
        // this window's width to the right of its left edge.
        Move((Screen.Width() - main.Width() + Width()) / 2, (Screen.Height() - main.Height()) / 2,
             Width(), Height());
    }
    SetTopmost(*this, main.mnu最前面.Checked() ? 1 : 3);
    SetCaption(u"バージョン情報");

    Randomize();
    angle_ = 359.0f * Rnd();
    cosine_ = std::cos(double(angle_));
    sine_ = std::sin(double(angle_));
    dots_ = MakeVersionDots(ScaleWidth(), ScaleHeight());

    ZoomOpen(hWnd());
    lblVersion.Move(lblVersion.Left(), kTextStartTop, lblVersion.Width(), 1);
    lblVersion.SetCaption(VersionText());
    // Started last, since the ticks use the dots, the direction and the label's start position set
    // above.
    Timer1.SetEnabled(true);
    Timer2.SetEnabled(true);
}

void frmVersion::Timer2_Timer() {
    const int32_t dc = hDC();
    const float width = float(ScaleWidth());
    const float height = float(ScaleHeight());
    for (size_t i = 0; i < dots_.size(); ++i) {
        VersionDot& dot = dots_[i];
        // Blacks out the pixel drawn on the last tick, so it must come before the move changes the
        // position.
        SetPixelV(dc, DotPixel(dot.X), DotPixel(dot.Y), RGB(0, 0, 0));
        MoveVersionDot(dot, cosine_, sine_, width, height);
        // Picture dots stay white. A star gets a new grey on each tick and so twinkles: Rnd 0.5
        // gives int(128.5) = 128.
        const int grey = i < size_t(kPictureDotCount) ? 255 : int(255.0f * Rnd() + 1.0f);
        SetPixelV(dc, DotPixel(dot.X), DotPixel(dot.Y), int32_t(RGB(grey, grey, grey)));
    }
}

void frmVersion::Timer1_Timer() {
    if (lblVersion.Top() > kTextRestTop) {
        // The bottom edge stays; the text at the label's top rises into view.
        Timer1.SetInterval(1);
        // Top and height change by the same step: 2600 and 1 become 2590 and 11, and both add up
        // to 2601.
        lblVersion.Move(lblVersion.Left(), lblVersion.Top() - kTextStep, lblVersion.Width(),
                        lblVersion.Height() + kTextStep);
    } else {
        Timer1.SetInterval(400);
        // The cast cuts off the fraction, so Rnd 0.99 gives index 15, the last colour; Rnd has to
        // stay below 1.
        lblVersion.SetForeColor(kTextColours[size_t(Rnd() * 16.0f)]);
    }
}
