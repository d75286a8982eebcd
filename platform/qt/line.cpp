/*
 * Draws a straight line as a small child widget of the container, placed by the line's end points.
 * The setters store one property and call Apply, which works out geometry, ends, colour and
 * visibility again from all of them.
 */
#include "platform/forms/line.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/qt/detail/native.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

namespace {

class LineWidget : public QWidget {
  public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) {
        // Clicks within the widget's rectangle go to what lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QPoint from, to;
    QColor colour;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(colour, 1));
        painter.drawLine(from, to);
    }
};

}  // namespace

Line::Line(Container* parent, const LineProps& props)
    : form_(&parent->ParentForm()),
      widget_(ToNative(new LineWidget(ToQWidget(parent->area_)))),
      p_(props) {
    Apply();
}

Line::~Line() {
    delete ToQWidget(widget_);
}

void Line::SetX1(int32_t v) {
    p_.X1 = v;
    Apply();
}

void Line::SetY1(int32_t v) {
    p_.Y1 = v;
    Apply();
}

void Line::SetX2(int32_t v) {
    p_.X2 = v;
    Apply();
}

void Line::SetY2(int32_t v) {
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

void Line::Apply() {
    auto* w = static_cast<LineWidget*>(ToQWidget(widget_));
    const QPoint a(ToPixels(p_.X1), ToPixels(p_.Y1));
    const QPoint b(ToPixels(p_.X2), ToPixels(p_.Y2));
    // A QRect counts both corners, so (10,20) to (50,20) is 41 by 1, and one more pixel each way
    // makes it 42 by 2.
    const QRect box = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
    w->setGeometry(box);
    // The widget paints in its own coordinates, so the ends are taken relative to the box.
    w->from = a - box.topLeft();
    w->to = b - box.topLeft();
    w->colour = ToQColor(p_.BorderColor, SysColor(COLOR_WINDOWTEXT));
    w->setVisible(p_.Visible);
    // A new colour can leave the geometry as it was, which alone would cause no repaint.
    w->update();
}
