/*
 * Paints one of two fixed example cross sections, a square or a steel beam, with blue dimension
 * lines and their names. The shape given at construction decides the object name, the size hint
 * and which drawing paintEvent makes. All coordinates are fixed widget pixels, and sizeHint's
 * heights leave room for each drawing.
 */
#include "editors/section_examples.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <utility>

namespace corvex {

namespace {

// A dimension line with arrow heads at both ends and its name beside the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF textOffset) {
  p.setPen(QPen(Qt::blue, 1));
  p.drawLine(a, b);
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  // A zero-length line has no direction, so the arrow heads are skipped to avoid dividing by zero.
  if (length <= 0) return;
  // u is the unit vector from a to b and n is perpendicular to it; the arrow heads are built from
  // both.
  const QPointF u = d / length, n(-u.y(), u.x());
  const double s = 5;
  p.setBrush(Qt::blue);
  // The head at a points toward b and the head at b points back. Each head's tip is on the
  // endpoint, with its base 8 px along the line (5 x 1.6) and 3 px to each side (5 x 0.6).
  for (auto [tip, dir] : {std::pair{a, u}, std::pair{b, -u}}) {
    QPolygonF head{tip, tip + dir * s * 1.6 + n * s * 0.6, tip + dir * s * 1.6 - n * s * 0.6};
    p.drawPolygon(head);
  }
  p.setPen(Qt::black);
  const QPointF mid = (a + b) / 2 + textOffset;
  // A 40 x 18 box centred on the midpoint plus the offset, so short names centre beside the line.
  const QRectF box(mid.x() - 20, mid.y() - 9, 40, 18);
  p.drawText(box, Qt::AlignCenter, name);
}

}  // namespace

TSectionExamples::TSectionExamples(TShape shape, QWidget* parent) : QWidget(parent), shape_(shape) {
  setObjectName(shape == TShape::Square ? "SquareSection" : "SteelBeamSection");
}

// The square's drawing ends at y = 114 and the beam's at y = 146 (30 + 116), which sets the
// heights 130 and 160.
QSize TSectionExamples::sizeHint() const { return {200, shape_ == TShape::Square ? 130 : 160}; }

void TSectionExamples::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor steel(200, 200, 200);
  if (shape_ == TShape::Square) {
    // L1 across, L2 down.
    const QRectF square(50, 34, 80, 80);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(steel);
    p.drawRect(square);
    Dimension(p, {square.left(), square.top() - 14}, {square.right(), square.top() - 14}, "L1",
              {0, -11});
    Dimension(p, {square.left() - 16, square.top()}, {square.left() - 16, square.bottom()}, "L2",
              {-20, 0});
    return;
  }
  // Two flanges L1 wide and W1 thick, a web W2 thick, L2 deep over both flanges.
  const double left = 46, top = 30, flange = 100, depth = 116, w1 = 14, w2 = 12;
  // webLeft = 46 + (100 - 12) / 2 = 90 centres the web under the flanges.
  const double webLeft = left + (flange - w2) / 2;
  QPainterPath beam;
  beam.addRect(left, top, flange, w1);
  beam.addRect(webLeft, top + w1, w2, depth - 2 * w1);
  beam.addRect(left, top + depth - w1, flange, w1);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(steel);
  // simplified merges the three rectangles into one outline, so the joints between web and flanges
  // are not stroked.
  p.drawPath(beam.simplified());
  Dimension(p, {left, top - 14}, {left + flange, top - 14}, "L1", {0, -11});
  Dimension(p, {left + flange + 14, top}, {left + flange + 14, top + depth}, "L2", {16, 0});
  // W1 is measured on the lower flange, to the left of the beam.
  Dimension(p, {left - 10, top + depth - w1}, {left - 10, top + depth}, "W1", {-16, -16});
  Dimension(p, {webLeft, top + depth / 2}, {webLeft + w2, top + depth / 2}, "W2", {26, 0});
}

}  // namespace corvex
