#pragma once
// Printing through a print preview, with a PDF file as the target whenever no printer is
// installed: the preview shows the pages, and its Print button prints them on the chosen
// printer or asks for the PDF file.

#include <QString>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace corvex {

// True when at least one printer queue is installed.
bool PrinterInstalled();

// Without an installed printer the printer writes a PDF file, `defaultPdf` unless it already
// names one.
void OfferPdfTarget(QPrinter& printer, const QString& defaultPdf);

// Shows the preview of what `paint` draws on the printer; `runDialog` runs it (tests answer it
// themselves; null runs it modally). True when the preview was accepted (the pages printed).
bool PrintWithPreview(QWidget* parent, QPrinter& printer,
                      const std::function<void(QPrinter&)>& paint,
                      const std::function<int(QDialog&)>& runDialog);

}  // namespace corvex
