#include "platform/forms/form.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/form_timer.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/frame_extents.h"
#include "platform/qt/detail/given_places.h"
#include "platform/qt/detail/menu_impl.h"
#include "platform/qt/detail/native.h"
#include "platform/qt/detail/program_icon.h"
#include "platform/qt/detail/qt_bridge.h"
#include "platform/qt/detail/registry.h"
#include "platform/win32/win32.h"

using namespace forms_detail;

std::optional<QMargins>& forms_detail::FrameOfStyle(int border) {
    static std::array<std::optional<QMargins>, vbSizableToolWindow + 1> frames;
    return frames[size_t(std::clamp(border, 0, vbSizableToolWindow))];
}

namespace {

bool IsToolWindow(int border) {
    return border == vbFixedToolWindow || border == vbSizableToolWindow;
}

bool IsFixed(int border) {
    return border != vbSizable && border != vbSizableToolWindow;
}

// The boxes reach the window manager as Motif hints. Openbox reads only their move and resize:
// it draws both boxes on every window and maximises any window that can be resized.
Qt::WindowFlags FlagsFor(const FormProps& p) {
    Qt::WindowFlags flags =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (IsToolWindow(p.BorderStyle)) {
        return flags | Qt::Tool;
    }
    flags |= Qt::Window | Qt::WindowSystemMenuHint;
    if (p.MinButton) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (p.MaxButton) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// The frame last seen on any window: the guess when neither the style nor the window manager
// tells.
QMargins& LastFrame() {
    static QMargins margins;
    return margins;
}

// The largest client width or height, in pixels: X11's limit, kept on every platform so that a
// huge size asked for paints as it does on the desktop.
constexpr int kLargestSide = 32767;

Form*& LastActive() {
    static Form* form = nullptr;
    return form;
}

// The window the program asked last to be active: a request made for a window not mapped yet
// is carried out once it is exposed, unless the program has asked for another window since.
Form*& AskedActive() {
    static Form* form = nullptr;
    return form;
}

int32_t MakeLong(int low, int high) {
    return int32_t(uint32_t(high & 0xFFFF) << 16 | uint32_t(low & 0xFFFF));
}

// Windows raised while another one waits to be mapped before it is activated: the window
// manager raises the activated window, so these are raised again after it.
std::vector<QPointer<FormWindow>>& RaisedMeanwhile() {
    static std::vector<QPointer<FormWindow>> raised;
    return raised;
}

}  // namespace

// ---- Form::Impl

Form::Impl::Impl(Form* f, const FormProps& p)
    : form(f),
      props(p),
      window(new FormWindow(f, FlagsFor(p))),
      client(new ClientArea(f, window)),
      wndProc(AddressOf(ToolkitWindowProc)) {
    window->setWindowTitle(ToQ(p.Caption));
    window->setWindowIcon(ProgramIcon());
    window->setFont(ToQFont(p.Font));
}

QMargins Form::Impl::GuessMargins() {
    if (const std::optional<QMargins>& seen = FrameOfStyle(props.BorderStyle)) {
        return *seen;
    }
    if (IsFixed(props.BorderStyle)) {  // the manager gives a window it cannot size no grip
        window->setFixedSize(ToPixels(props.ClientWidth), ToPixels(props.ClientHeight));
    }
    if (const std::optional<QMargins> asked = FrameBeforeShowing(window)) {
        FrameOfStyle(props.BorderStyle) = asked;
        return *asked;
    }
    return LastFrame();
}

int Form::Impl::MenuBarHeight(int widthPx) const {
    if (!bar || bar->isHidden()) {
        return 0;
    }
    const int h = bar->heightForWidth(std::max(widthPx, 1));
    return h > 0 ? h : bar->sizeHint().height();
}

QRect Form::Impl::OuterPixels() const {
    return QRect(ToPixels(form->left_), ToPixels(form->top_), ToPixels(form->width_),
                 ToPixels(form->height_));
}

void Form::Impl::FinishLayout() {
    if (laidOut) {
        return;
    }
    laidOut = true;
    if (!topMenus.empty()) {
        bar = new QMenuBar(window);
        bar->setNativeMenuBar(false);
        barHandle = NewHandle();
        Menu::NumberTree(topMenus, addedMenus);
        for (Menu* menu : topMenus) {
            menu->Build();
        }
        QObject::connect(bar, &QMenuBar::hovered, bar, [this](QAction* action) {
            for (Menu* menu : topMenus) {
                if (menu->impl_->action == action) {
                    SendMenuSelect(menu->id_, menu->children_.empty() ? 0 : MF_POPUP, barHandle);
                }
            }
        });
        bar->setVisible(
            std::any_of(topMenus.begin(), topMenus.end(), [](Menu* m) { return m->Visible(); }));
    }
    std::vector<Control*> order;
    for (Control* c : controls) {
        // An option button that is not selected has no Tab stop but keeps its place.
        if (c->widget<QWidget>()->focusPolicy() & Qt::TabFocus || dynamic_cast<OptionButton*>(c)) {
            order.push_back(c);
        }
    }
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) {
        return (a->tabIndex_ < 0 ? INT_MAX : a->tabIndex_) <
               (b->tabIndex_ < 0 ? INT_MAX : b->tabIndex_);
    });
    for (size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1]->widget<QWidget>(), order[i]->widget<QWidget>());
    }
    if (!order.empty()) {
        const auto stop = std::find_if(order.begin(), order.end(), [](Control* c) {
            return c->widget<QWidget>()->focusPolicy() & Qt::TabFocus;
        });
        firstFocus = stop != order.end() ? *stop : order.front();
    } else {
        window->setFocusPolicy(Qt::StrongFocus);
    }
    margins = GuessMargins();
    if (!sizeSet) {
        const QMargins& m = margins;
        const int clientW = ToPixels(props.ClientWidth);
        form->width_ = ToTwips(clientW + m.left() + m.right());
        form->height_ =
            ToTwips(ToPixels(props.ClientHeight) + m.top() + m.bottom() + MenuBarHeight(clientW));
    }
    ApplyGeometry();
}

void Form::Impl::ApplyGeometry() {
    const QRect outer = OuterPixels();
    const QMargins& m = margins;
    const int w = std::clamp(outer.width() - m.left() - m.right(), 1, kLargestSide);
    const int h = std::clamp(outer.height() - m.top() - m.bottom(), 1, kLargestSide);
    const QRect inner(outer.x() + m.left(), outer.y() + m.top(), w, h);
    if (window->isVisible()) {
        given.push_back(inner);
    } else {
        given.assign(1, inner);  // a hidden window is followed again from its showing
    }
    if (IsFixed(props.BorderStyle)) {
        window->setFixedSize(w, h);
    }
    window->setGeometry(inner);
    window->LayoutChildren(inner.size());
}

void Form::Impl::AdoptMargins(const QMargins& m) {
    const int32_t width = form->width_;
    const int32_t height = form->height_;
    const int32_t scaleWidth = form->ScaleWidth();
    const int32_t scaleHeight = form->ScaleHeight();
    const QMargins before = margins;
    margins = m;
    if (!sizeSet) {  // keep the layout's client area
        form->width_ += ToTwips(m.left() + m.right() - before.left() - before.right());
        form->height_ += ToTwips(m.top() + m.bottom() - before.top() - before.bottom());
    }
    ApplyGeometry();
    if (form->width_ != width || form->height_ != height || form->ScaleWidth() != scaleWidth ||
        form->ScaleHeight() != scaleHeight) {
        SendSize();
    }
}

void Form::Impl::SyncFromWindow() {
    if (!window->isVisible() || window->isMinimized()) {
        return;
    }
    const std::optional<ShownPlace> shown = AskShownPlace(window);
    if (!shown) {
        return;
    }
    // A window shown (again) is reported without a frame until the window manager has framed
    // it; only an exposed window without one has none.
    const bool exposed = window->windowHandle()->isExposed();
    if (const std::optional<QMargins>& m = shown->frame;
        m && (exposed || !m->isNull()) && (!framed || *m != margins)) {
        framed = true;
        FrameOfStyle(props.BorderStyle) = *m;
        LastFrame() = *m;
        if (*m != margins) {
            AdoptMargins(*m);
            return;
        }
    }
    if (!exposed) {
        return;  // the window manager is still framing and placing it: none of this is the user's
    }
    const QRect last = given.empty() ? OuterPixels().marginsRemoved(margins) : given.back();
    QRect reported = shown->client;
    if (!shown->placeKnown) {
        reported.moveTopLeft(last.topLeft());
    }
    AfterReport after = FollowReport(std::move(given), reported);
    given = std::move(after.given);
    if (!after.outside) {
        return;
    }
    // Only what changed is taken: a side given beyond the largest window keeps its measure.
    const QRect frame = reported.marginsAdded(margins);
    if (reported.x() != last.x()) {
        form->left_ = ToTwips(frame.x());
    }
    if (reported.y() != last.y()) {
        form->top_ = ToTwips(frame.y());
    }
    if (reported.width() != last.width()) {
        form->width_ = ToTwips(frame.width());
        sizeSet = true;
    }
    if (reported.height() != last.height()) {
        form->height_ = ToTwips(frame.height());
        sizeSet = true;
    }
    if (reported.topLeft() != last.topLeft()) {
        SendMove();
    }
    if (reported.size() != last.size()) {
        SendSize();
    }
}

void Form::Impl::SendMove() {
    const QRect outer = OuterPixels();
    const QMargins& m = margins;
    const int x = outer.x() + m.left();
    const int y = outer.y() + m.top() + MenuBarHeight(outer.width() - m.left() - m.right());
    SendMessageA(form->hwnd_, WM_MOVE, 0, MakeLong(x, y));
}

void Form::Impl::SendSize() {
    const bool minimised = window->windowState() & Qt::WindowMinimized;
    SendMessageA(form->hwnd_, WM_SIZE, minimised ? 1 : 0,
                 MakeLong(ToPixels(form->ScaleWidth()), ToPixels(form->ScaleHeight())));
}

void Form::Impl::Activated() {
    if (LastActive() != form) {
        LastActive() = form;
        if (form->Activate) {
            form->Activate();
        }
    }
}

void Form::Impl::ActivateWindow() {
    AskedActive() = form;
    const QWindow* handle = window->windowHandle();
    if (!handle || !handle->isExposed()) {
        // Qt would activate it when it maps, after the requests for other windows made since.
        activateWhenExposed = true;
        return;
    }
    activateWhenExposed = false;
    window->activateWindow();
    // A platform that missed the window's deactivation when it was hidden (offscreen) still
    // counts it as its active window and ignores the request.
    if (QApplication::activeWindow() != window &&
        QGuiApplication::focusWindow() == window->windowHandle()) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    }
}

void Form::Impl::ShowWindow(bool activate) {
    FinishLayout();  // a window made without a handle
    const bool first = !shownOnce;
    if (first) {
        shownOnce = true;
        SendSize();  // Resize at the first showing, before it is active
    }
    ApplyGeometry();
    // While one of the program's windows is active, the window manager gives a new one the focus
    // only when the program asks for it.
    window->setAttribute(Qt::WA_ShowWithoutActivating,
                         !activate || QApplication::activeWindow() != nullptr);
    if (!window->isVisible() && PlacedOnlyAtMapping(window)) {
        window->MakeNativeAnew();
    }
    window->show();
    window->windowHandle()->installEventFilter(window);  // its exposure: framed by now
    window->raise();
    if (activate) {
        ActivateWindow();
    }
    if (first && firstFocus) {
        firstFocus->widget<QWidget>()->setFocus(Qt::OtherFocusReason);
    }
    SyncFromWindow();
}

void Form::Impl::Raise() {
    window->raise();
    const std::vector<Form*> forms = AllForms();
    if (std::any_of(forms.begin(), forms.end(), [this](Form* f) {
            return f != form && forms_detail::ImplOf(*f).activateWhenExposed;
        })) {
        RaisedMeanwhile().push_back(window);
    }
}

void Form::Impl::Exposed() {
    SyncFromWindow();
    if (activateWhenExposed && window->windowHandle()->isExposed()) {
        activateWhenExposed = false;
        if (AskedActive() == form) {
            ActivateWindow();
        }
        for (const QPointer<FormWindow>& raised : std::exchange(RaisedMeanwhile(), {})) {
            if (raised && raised != window) {
                raised->raise();
            }
        }
    }
}

void Form::Impl::HideWindow() {
    if (activateWhenExposed) {
        RaisedMeanwhile().clear();
    }
    activateWhenExposed = false;
    window->hide();
    if (LastActive() == form) {
        LastActive() = nullptr;
    }
}

bool Form::Impl::HandleCancelKey(int qtKey) {
    if (qtKey != Qt::Key_Escape) {
        return false;
    }
    for (Control* c : controls) {
        auto* button = dynamic_cast<CommandButton*>(c);
        if (button && button->Cancel() && button->Enabled() && button->Visible()) {
            if (button->Click) {
                button->Click();
            }
            return true;
        }
    }
    return false;
}

void Form::Impl::SetTopmost(bool topmost) {
    window->winId();  // the QWindow, without showing
    QWindow* handle = window->windowHandle();
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    window->overrideWindowFlags(flags);  // no re-creation of the window, so no flicker
    if (handle) {
        handle->setFlags(flags);
    }
}

QImage& Form::Impl::FitSurface() {
    const QSize size = client->size().expandedTo(QSize(1, 1));
    if (surface.size() != size) {
        // The window's own format, opaque: painted by plain copies of rows.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(ToQColor(form->backColor_, SysColor(COLOR_BTNFACE)));
        if (!surface.isNull()) {
            QPainter(&image).drawImage(0, 0, surface);
        }
        surface = std::move(image);
    }
    pixels = {reinterpret_cast<QRgb*>(surface.bits()), surface.width(), surface.height(),
              surface.bytesPerLine() / qsizetype(sizeof(QRgb))};
    return surface;
}

void Form::Impl::SendMenuSelect(int32_t id, int32_t flags, int32_t menuHandle) {
    menuLoopActive = true;
    SendMessageA(form->hwnd_, WM_MENUSELECT, MakeLong(id, flags), menuHandle);
}

void Form::Impl::MenuClosed() {
    if (menuLoopActive) {
        menuLoopActive = false;
        SendMessageA(form->hwnd_, WM_MENUSELECT, MakeLong(0, 0xFFFF), 0);
    }
}

void Form::Impl::ControlFocusIn(Control* control) {
    if (activeControl == control) {
        return;  // back from another window or a menu
    }
    if (activeControl && activeControl->LostFocus) {
        activeControl->LostFocus();
    }
    activeControl = control;
    if (control->GotFocus) {
        control->GotFocus();
    }
}

void Form::Impl::ControlFocusOut(Control* control, Qt::FocusReason reason) {
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        activeControl != control) {
        return;
    }
    activeControl = nullptr;
    if (control->LostFocus) {
        control->LostFocus();
    }
}

void Form::Impl::StopTimers() {
    for (FormTimer* timer : timers) {
        timer->SetEnabled(false);
    }
}

// ---- Form

Form::Form(const FormProps& props)
    : impl_(std::make_unique<Impl>(this, props)),
      caption_(props.Caption),
      backColor_(props.BackColor),
      font_(props.Font),
      hwnd_(NewHandle()) {
    Container::form_ = this;
    area_ = forms_detail::ToNative(impl_->client);
    RegisterForm(this);
}

Form::~Form() {
    RemoveTrayIconsOf(hwnd_);
    if (LastActive() == this) {
        LastActive() = nullptr;
    }
    if (AskedActive() == this) {
        AskedActive() = nullptr;
    }
    UnregisterForm(this);
    delete impl_->window;
}

void Form::Show() {
    impl_->ShowWindow(true);
}

void Form::Hide() {
    impl_->HideWindow();
}

bool Form::Visible() const {
    return impl_->window->isVisible();
}

void Form::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
    const bool moved = left != left_ || top != top_;
    const bool sized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (sized) {
        impl_->sizeSet = true;
    }
    if (!moved && !sized) {
        return;
    }
    impl_->ApplyGeometry();
    if (moved) {
        impl_->SendMove();
    }
    if (sized) {
        impl_->SendSize();
    }
}

int32_t Form::ScaleWidth() const {
    const QMargins& m = impl_->margins;
    return std::max(0, width_ - ToTwips(m.left() + m.right()));
}

int32_t Form::ScaleHeight() const {
    const QMargins& m = impl_->margins;
    const int bar = impl_->MenuBarHeight(ToPixels(width_) - m.left() - m.right());
    return std::max(0, height_ - ToTwips(m.top() + m.bottom() + bar));
}

int Form::WindowState() const {
    const Qt::WindowStates state = impl_->window->windowState();
    return state & Qt::WindowMinimized ? vbMinimized
                                       : (state & Qt::WindowMaximized ? vbMaximized : vbNormal);
}

void Form::SetWindowState(int state) {
    Qt::WindowStates s =
        impl_->window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == vbMinimized) {
        s |= Qt::WindowMinimized;
    } else if (state == vbMaximized) {
        s |= Qt::WindowMaximized;
    }
    impl_->window->setWindowState(s);
}

void Form::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    impl_->window->setWindowTitle(ToQ(caption_));
}

void Form::SetBackColor(Colour colour) {
    backColor_ = colour;
    impl_->surface = QImage();
    impl_->pixels = {};
    impl_->client->update();
}

int32_t Form::hDC() {
    if (impl_->hdc == 0) {
        impl_->hdc = NewHandle();
    }
    return impl_->hdc;
}

int32_t Form::Icon() const {
    return ProgramIconHandle();
}

void Form::ZOrder(int position) {
    if (position == 1) {
        impl_->window->lower();
        return;
    }
    impl_->window->raise();
    if (impl_->window->isVisible()) {
        impl_->ActivateWindow();
    }
}

void Form::PopupMenu(Menu& menu, int) {
    if (impl_->popupOpen || !menu.impl_->menu) {
        return;
    }
    impl_->popupOpen = true;
    menu.impl_->menu->exec(QCursor::pos());
    impl_->popupOpen = false;
    impl_->MenuClosed();
}
