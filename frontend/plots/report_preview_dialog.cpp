/*
 * Shows the calculation report as it will be written to PDF, in a dialog with Save and Cancel. The
 * dialog owns a high-resolution, PDF-format printer set to the chosen paper with zero margins and
 * full-page painting. Whenever the preview widget refreshes, its paint request runs
 * PaintCalculationReport on that printer and stores the returned page count for PageCount. The
 * report is held by reference and must outlive the dialog.
 */
#include "plots/report_preview_dialog.h"

#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvex {

TReportPreviewDialog::TReportPreviewDialog(const TCalculationReport& report, TReportPaper paper,
                                           QWidget* parent)
    : QDialog(parent), report_(report), printer_(new QPrinter(QPrinter::HighResolution)) {
  setObjectName(QStringLiteral("ReportPreview"));
  setWindowTitle(QStringLiteral("Calculation Report - Preview"));
  // A PDF printer: the preview needs no printer queue and shows the pages the file will have.
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setResolution(300);
  printer_->setPageLayout(
      QPageLayout(QPageSize(paper == TReportPaper::Letter ? QPageSize::Letter : QPageSize::A4),
                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  printer_->setFullPage(true);
  auto* layout = new QVBoxLayout(this);
  preview_ = new QPrintPreviewWidget(printer_, this);
  preview_->setObjectName(QStringLiteral("Pages"));
  connect(preview_, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* printer) { pages_ = PaintCalculationReport(report_, *printer); });
  layout->addWidget(preview_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Save)->setText(QStringLiteral("&Save PDF..."));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(760, 900);
  preview_->fitToWidth();
  preview_->updatePreview();
}

TReportPreviewDialog::~TReportPreviewDialog() {
  // The preview widget goes first, while the printer it was built on still exists.
  delete preview_;
  preview_ = nullptr;
  delete printer_;
}

}  // namespace corvex
