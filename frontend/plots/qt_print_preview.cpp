#include "plots/qt_print_preview.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace corvex {

bool PrinterInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

void OfferPdfTarget(QPrinter& printer, const QString& defaultPdf) {
  if (PrinterInstalled()) return;
  printer.setOutputFormat(QPrinter::PdfFormat);
  if (printer.outputFileName().isEmpty()) printer.setOutputFileName(defaultPdf);
}

bool PrintWithPreview(QWidget* parent, QPrinter& printer,
                      const std::function<void(QPrinter&)>& paint,
                      const std::function<int(QDialog&)>& runDialog) {
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(QStringLiteral("Print Preview"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&paint](QPrinter* target) { paint(*target); });
  const int result = runDialog ? runDialog(preview) : preview.exec();
  return result == QDialog::Accepted;
}

}  // namespace corvex
