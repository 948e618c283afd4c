#pragma once
// The preview of the calculation report before it is saved: its pages as they will be
// written, with Save PDF... and Cancel.

#include <QDialog>

#include "plots/report_pages.h"

class QPrinter;
class QPrintPreviewWidget;

namespace corvex {

class TReportPreviewDialog : public QDialog {
  Q_OBJECT

 public:
  TReportPreviewDialog(const TCalculationReport& report, TReportPaper paper,
                       QWidget* parent = nullptr);
  ~TReportPreviewDialog() override;

  // Pages painted by the last update of the preview.
  int PageCount() const { return pages_; }

 private:
  const TCalculationReport& report_;
  QPrinter* printer_;
  QPrintPreviewWidget* preview_;
  int pages_ = 0;
};

}  // namespace corvex
