#include "platform/forms/line.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"

using namespace forms_detail;

namespace {

// The lines of each window they are drawn on, in the order they were made.
std::map<HWND, std::vector<const LineProps*>>& LinesOn() {
    static std::map<HWND, std::vector<const LineProps*>> lines;
    return lines;
}

RECT Bounds(const LineProps& p) {
    const int x1 = ToPixels(p.X1), y1 = ToPixels(p.Y1), x2 = ToPixels(p.X2), y2 = ToPixels(p.Y2);
    return RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
}

}  // namespace

namespace forms_detail {

bool HasLinesOn(HWND area) {
    return LinesOn().contains(area);
}

void DrawLinesOn(HWND area, HDC dc) {
    const auto it = LinesOn().find(area);
    if (it == LinesOn().end()) {
        return;
    }
    for (const LineProps* p : it->second) {
        if (!p->Visible) {
            continue;
        }
        const COLORREF colour = ToColorRef(p->BorderColor, SysColor(COLOR_WINDOWTEXT));
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        HGDIOBJ old = SelectObject(dc, pen);
        const int x2 = ToPixels(p->X2), y2 = ToPixels(p->Y2);
        MoveToEx(dc, ToPixels(p->X1), ToPixels(p->Y1), nullptr);
        LineTo(dc, x2, y2);
        SetPixelV(dc, x2, y2, colour);  // the end point too, as the line was laid out
        SelectObject(dc, old);
        DeleteObject(pen);
    }
}

}  // namespace forms_detail

// widget_ is the window the line is drawn on.
Line::Line(Container* parent, const LineProps& props)
    : form_(&parent->ParentForm()), widget_(parent->area_), p_(props) {
    LinesOn()[ToHwnd(widget_)].push_back(&p_);
    Apply();
}

Line::~Line() {
    auto& lines = LinesOn()[ToHwnd(widget_)];
    std::erase(lines, &p_);
    if (lines.empty()) {
        LinesOn().erase(ToHwnd(widget_));
    }
    Apply();
}

void Line::SetX1(int32_t v) {
    Apply();
    p_.X1 = v;
    Apply();
}

void Line::SetY1(int32_t v) {
    Apply();
    p_.Y1 = v;
    Apply();
}

void Line::SetX2(int32_t v) {
    Apply();
    p_.X2 = v;
    Apply();
}

void Line::SetY2(int32_t v) {
    Apply();
    p_.Y2 = v;
    Apply();
}

void Line::SetBorderColor(Colour colour) {
    p_.BorderColor = colour;
    Apply();
}

void Line::SetVisible(bool visible) {
    p_.Visible = visible;
    Apply();
}

// Where the line is (or was, before a change) is drawn again.
void Line::Apply() {
    const RECT r = Bounds(p_);
    InvalidateRect(ToHwnd(widget_), &r, TRUE);
}
