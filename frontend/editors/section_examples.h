// Example cross sections for the noncircular pile window, with the dimensions that its
// perimeter and area rules use marked: a square section of sides L1 and L2, or a steel beam of
// flange width L1, depth L2, flange thickness W1 and web thickness W2.
#pragma once

#include <QWidget>

namespace corvex {

class TSectionExamples : public QWidget {
  Q_OBJECT

 public:
  enum class TShape { Square, SteelBeam };
  explicit TSectionExamples(TShape shape, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TShape shape_;
};

}  // namespace corvex
