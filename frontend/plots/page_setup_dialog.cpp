/*
 * Keeps the page margins and options of a plot window and edits them on a dialog. For native
 * printers it primes the printer with the stored margins, runs QPageSetupDialog and reads the
 * paper size and margins back in the options' unit. For other output, such as a PDF file, it runs
 * TPageMarginsDialog instead. RunDialog, when set, replaces exec for either dialog.
 */
#include "plots/page_setup_dialog.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "plots/page_margins_dialog.h"
#include "project/message_layer.h"

namespace corvex {

// Each setter raises the value to its minimum: with MinMarginLeft 500, SetMarginLeft(200) stores
// 500.
void TPageSetupDialog::SetMarginLeft(int v) { marginLeft_ = std::max(v, MinMarginLeft); }
void TPageSetupDialog::SetMarginTop(int v) { marginTop_ = std::max(v, MinMarginTop); }
void TPageSetupDialog::SetMarginRight(int v) { marginRight_ = std::max(v, MinMarginRight); }
void TPageSetupDialog::SetMarginBottom(int v) { marginBottom_ = std::max(v, MinMarginBottom); }

bool TPageSetupDialog::Execute(QPrinter* printer, QWidget* parent, TMessageLayer& messages) {
  if (printer == nullptr) {
    messages.ShowMessage(PageSetupError("GetPrinter", "Printer not Assigned"));
    return false;
  }
  if (!printer->isValid()) {
    messages.ShowMessage("Error getting Printer\rThe printer's settings cannot be read");
    return false;
  }
  if (printer->outputFormat() != QPrinter::NativeFormat) {
    // The platform dialog serves installed printers only; a PDF file gets the margins alone.
    TPageMarginsDialog margins(marginLeft_, marginTop_, marginRight_, marginBottom_, parent);
    // On Cancel, nothing is changed and false is returned.
    if ((RunDialog ? RunDialog(margins) : margins.exec()) != QDialog::Accepted) return false;
    const QSizeF paper = printer->pageLayout().fullRect(QPageLayout::Inch).size();
    // Paper size in thousandths of an inch: Letter's 8.5 in gives 8500, and A4's 8.27 in gives
    // 8268.
    PaperWidth = static_cast<int>(std::lround(paper.width() * 1000));
    PaperLength = static_cast<int>(std::lround(paper.height() * 1000));
    SetMarginLeft(margins.Left->value());
    SetMarginTop(margins.Top->value());
    SetMarginRight(margins.Right->value());
    SetMarginBottom(margins.Bottom->value());
    return true;
  }
  // Margins travel in thousandths of an inch or hundredths of a millimetre.
  const bool metric = (options_ & poHundredthsOfMillimeters) != 0;
  const QPageLayout::Unit unit = metric ? QPageLayout::Millimeter : QPageLayout::Inch;
  const double perUnit = metric ? 100.0 : 1000.0;
  // The printer's layout before priming, restored if the dialog is cancelled, so a cancel leaves
  // the printer as it was.
  const QPageLayout kept = printer->pageLayout();
  printer->setPageMargins(QMarginsF(marginLeft_ / perUnit, marginTop_ / perUnit,
                                    marginRight_ / perUnit, marginBottom_ / perUnit),
                          unit);

  QPageSetupDialog dialog(printer, parent);
  dialog.setWindowTitle(QStringLiteral("Page Setup"));
  // Horizontally centred, a third of the remaining height from the top.
  QTimer::singleShot(0, &dialog, [&dialog] {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect s = screen->availableGeometry();
      dialog.move(s.left() + (s.width() - dialog.width()) / 2,
                  s.top() + (s.height() - dialog.height()) / 3);
    }
  });
  const int result = RunDialog ? RunDialog(dialog) : dialog.exec();
  if (result != QDialog::Accepted) {
    printer->setPageLayout(kept);
    return false;
  }
  const QPageLayout chosen = printer->pageLayout();
  const QMarginsF m = chosen.margins(unit);
  const QSizeF paper = chosen.fullRect(unit).size();
  PaperWidth = static_cast<int>(std::lround(paper.width() * perUnit));
  PaperLength = static_cast<int>(std::lround(paper.height() * perUnit));
  // Read-back margins still go through the setters, so each stays at least its minimum.
  SetMarginLeft(static_cast<int>(std::lround(m.left() * perUnit)));
  SetMarginTop(static_cast<int>(std::lround(m.top() * perUnit)));
  SetMarginRight(static_cast<int>(std::lround(m.right() * perUnit)));
  SetMarginBottom(static_cast<int>(std::lround(m.bottom() * perUnit)));
  // The margins are applied when the graph is printed; the printer keeps its paper, its
  // orientation and its own smallest margins.
  printer->setPageMargins(QMarginsF(0, 0, 0, 0), unit);
  return true;
}

}  // namespace corvex
