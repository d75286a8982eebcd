#pragma once
// The inside of a window: its Qt widgets, its controls and menus, and the state the toolkit and
// the Win32 subset keep for it.

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/forms/detail/form_lifecycle.h"
#include "platform/forms/form.h"

class QMenu;
class QMenuBar;
class FormTimer;
class CommandButton;

class FormWindow : public QWidget {
  public:
    FormWindow(Form* form, Qt::WindowFlags flags);
    void LayoutChildren(QSize size);                // menu bar on top, client area below
    void MakeNativeAnew() { destroy(true, true); }  // made again at its place when it shows

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    Form* form_;
};

// The client area below the menu bar: background, drawing surface, MouseMove of the bare window.
class ClientArea : public QWidget {
  public:
    ClientArea(Form* form, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    Form* form_;
};

struct Form::Impl {
    Impl(Form* form, const FormProps& props);

    void FinishLayout();  // once the members are built: menus, focus order, first size
    void ApplyGeometry();
    void SyncFromWindow();  // the window system moved or sized the window
    void SendMove();
    void SendSize();
    void Activated();
    void ActivateWindow();  // a visible window: now, or once exposed if still the last asked
    void ShowWindow(bool activate);
    void Exposed();
    void HideWindow();
    bool HandleCancelKey(int qtKey);
    void SetTopmost(bool topmost);
    void Raise();
    QMargins GuessMargins();  // the frame a window not framed yet will have
    void AdoptMargins(const QMargins& m);
    const QMargins& Margins() const { return margins; }
    int MenuBarHeight(int widthPx) const;
    QRect OuterPixels() const;                                          // the truth in pixels
    QImage& Surface() { return pixels.bits ? surface : FitSurface(); }  // the client area's size
    QImage& FitSurface();
    void SendMenuSelect(int32_t id, int32_t flags, int32_t menuHandle);
    void MenuClosed();
    QMenu* HiddenMenu() const;  // the first top-level menu kept out of the bar: the window's popup
    void ControlFocusIn(Control* control);
    void ControlFocusOut(Control* control, Qt::FocusReason reason);
    void StopTimers();

    Form* form;
    FormProps props;
    FormWindow* window;
    ClientArea* client;
    QMenuBar* bar = nullptr;
    int32_t barHandle = 0;
    std::vector<Control*> controls;
    std::vector<Menu*> topMenus;
    std::vector<Menu*> addedMenus;  // made with After, numbered after the rest
    std::vector<FormTimer*> timers;
    forms_detail::Lifecycle lifecycle;
    bool laidOut = false;
    bool shownOnce = false;
    bool activateWhenExposed = false;
    bool sizeSet = false;  // the program set the outer size: keep it when the frame is known
    bool framed = false;   // margins are the window manager's frame, not a guess
    QMargins margins;
    // Client rectangles given to the window that the window system has not reported yet, oldest
    // first; the last is where the program has the window.
    std::vector<QRect> given;
    Control* activeControl = nullptr;
    Control* firstFocus = nullptr;
    int32_t wndProc;
    int32_t hdc = 0;
    QImage surface;
    // The surface's pixels for SetPixelV, which draws thousands a tick; no bits until the surface
    // is sized to the client area again.
    struct Pixels {
        QRgb* bits = nullptr;
        int width = 0;
        int height = 0;
        qsizetype stride = 0;  // pixels a row
    } pixels;
    bool repaintPending = false;
    bool popupOpen = false;
    bool menuLoopActive = false;
};

namespace forms_detail {

struct FormAccess {
    static Form::Impl& Of(Form& form) { return *form.impl_; }
};
// The inside of a window, for the backend alone.
inline Form::Impl& ImplOf(Form& form) {
    return FormAccess::Of(form);
}
// The toolkit's own window procedure, the tail of every window's chain.
int32_t ToolkitWindowProc(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam);
void RemoveTrayIconsOf(int32_t hwnd);
void HoldTimerTicks(bool hold);  // while held, ticks wait and come once afterwards
void DestroyAllForms();          // at the end of the program, while Qt still runs
// The frame last seen per border style: what a window of the style not framed yet gets.
std::optional<QMargins>& FrameOfStyle(int border);
}  // namespace forms_detail
