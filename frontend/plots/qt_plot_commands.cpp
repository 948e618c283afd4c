#include "plots/qt_plot_commands.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <string>
#include <vector>

#include "plots/active_lines_form.h"
#include "plots/format_dialog.h"
#include "plots/graph_caption_form.h"
#include "plots/line_names_form.h"
#include "plots/plot_form.h"
#include "plots/qt_graph_export.h"
#include "plots/qt_graph_output.h"
#include "plots/qt_print_preview.h"
#include "qt/qt_message_layer.h"
#include "results/curve_flags.h"

namespace corvex {

TPlotCommands::TPlotCommands(TPlotForm& form)
    : QObject(&form),
      form_(form),
      boxes_(std::make_unique<TQtMessageLayer>(&form)),
      messages_(boxes_.get()) {
  setObjectName(QStringLiteral("PlotCommands"));
  pageSetup_.SetOptions(poDefaultMinMargins | poThousandthsOfInches);
  pageSetup_.SetMarginLeft(form.Margins.Left);
  pageSetup_.SetMarginTop(form.Margins.Top);
  pageSetup_.SetMarginRight(form.Margins.Right);
  pageSetup_.SetMarginBottom(form.Margins.Bottom);
  pageSetup_.RunDialog = [this](QDialog& d) { return Run(d); };
}

TPlotCommands::~TPlotCommands() = default;

int TPlotCommands::Run(QDialog& dialog) { return RunDialog ? RunDialog(dialog) : dialog.exec(); }

QPrinter& TPlotCommands::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void TPlotCommands::PlotCaptionClick() {
  TGraphPlot& graph = form_.Graph();
  TfrmGraphCaption dialog(&form_);
  dialog.edtCaption->setText(QString::fromStdString(graph.Title));
  if (graph.TitleAtTop)
    dialog.rbTop->setChecked(true);
  else
    dialog.rbBottom->setChecked(true);
  Run(dialog);
  // However the dialog was closed, the typed title applies.
  graph.Title = dialog.edtCaption->text().toStdString();
  graph.TitleAtTop = dialog.rbTop->isChecked();
  form_.LayOut();
}

void TPlotCommands::mLineNameClick() {
  TGraphPlot& graph = form_.Graph();
  std::vector<std::string> names;
  for (int i = 0; i < graph.LineCount(); ++i) names.push_back(graph.DisplayName(graph.Lines(i)));
  TfrmLineNames dialog(names, *messages_, &form_);
  if (Run(dialog) != QDialog::Accepted) return;
  for (int i = 0; i < graph.LineCount() && i < static_cast<int>(names.size()); ++i)
    graph.Lines(i).Name = names[static_cast<std::size_t>(i)];
  // Legend and menu items follow the curve behind each legend position.
  form_.RefreshLegendNames();
}

void TPlotCommands::ActiveGraphsClick() {
  TGraphPlot& graph = form_.Graph();
  std::vector<std::string> names;
  std::vector<std::string> flags;
  for (int i = 0; i < graph.LineCount(); ++i) {
    names.push_back(graph.DisplayName(graph.Lines(i)));
    flags.push_back(FlagOf(graph.Lines(i).Active));
  }
  TfrmActiveLines dialog(names, flags, &form_);
  if (Run(dialog) != QDialog::Accepted) return;
  for (int i = 0; i < graph.LineCount() && i < static_cast<int>(flags.size()); ++i)
    graph.Lines(i).Active = IsActiveFlag(flags[static_cast<std::size_t>(i)]);
  form_.SyncLegendWithActiveCurves();
}

void TPlotCommands::PlotPrintClick() {
  QPrinter& printer = Printer();
  if (ChoosePrinter) {
    if (ChoosePrinter(printer) && !PrintGraph(form_, printer))
      messages_->ShowMessage("The printer could not start the document.");
    return;
  }
  // Without a printer queue the graph goes to a PDF file; the preview shows the page first and
  // its Print button prints it (or asks where the PDF file goes).
  OfferPdfTarget(printer,
                 QDir::current().filePath(QString::fromStdString(form_.Graph().Caption) + ".pdf"));
  bool started = true;
  PrintWithPreview(
      &form_, printer,
      [this, &started](QPrinter& target) { started = PrintGraph(form_, target) && started; },
      RunDialog);
  if (!started) messages_->ShowMessage("The printer could not start the document.");
}

void TPlotCommands::PlotPageClick() {
  OfferPdfTarget(Printer(),
                 QDir::current().filePath(QString::fromStdString(form_.Graph().Caption) + ".pdf"));
  if (!pageSetup_.Execute(&Printer(), &form_, *messages_)) return;
  form_.Margins.Left = pageSetup_.MarginLeft();
  form_.Margins.Top = pageSetup_.MarginTop();
  form_.Margins.Right = pageSetup_.MarginRight();
  form_.Margins.Bottom = pageSetup_.MarginBottom();
}

void TPlotCommands::PlotSaveClick() {
  QString path;
  if (ChooseBitmapFile) {
    path = ChooseBitmapFile();
  } else {
    QFileDialog dialog(&form_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Bitmap (*.bmp)"));
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    if (Run(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      path = dialog.selectedFiles().front();
  }
  if (path.isEmpty()) return;

  QImage bitmap;
  TdlgFormat format(bitmap, *messages_, &form_);
  const int result = Run(format);
  if (result == TdlgFormat::kAbort) {
    messages_->Information("There is not enough memory to complete this task.");
    return;
  }
  if (result != QDialog::Accepted || bitmap.isNull()) return;
  DrawGraphIntoBitmap(form_, bitmap);
  if (!WriteBitmapFile(bitmap, format.Colors(), path))
    messages_->ShowMessage("The bitmap could not be written to " + path.toStdString() + ".");
}

TPlotCommands* InstallPlotCommands(TPlotForm& form) {
  auto* commands = new TPlotCommands(form);
  form.OnGraphTitle = [commands](TPlotForm&) { commands->PlotCaptionClick(); };
  form.OnEditLegend = [commands](TPlotForm&) { commands->mLineNameClick(); };
  form.OnActiveCurves = [commands](TPlotForm&) { commands->ActiveGraphsClick(); };
  form.OnPrint = [commands](TPlotForm&) { commands->PlotPrintClick(); };
  form.OnPageSetup = [commands](TPlotForm&) { commands->PlotPageClick(); };
  form.OnSaveToDisk = [commands](TPlotForm&) { commands->PlotSaveClick(); };
  InstallGraphExport(form, commands->Messages());
  return commands;
}

TPlotCommands* PlotCommandsOf(TPlotForm& form) {
  return form.findChild<TPlotCommands*>(QStringLiteral("PlotCommands"), Qt::FindDirectChildrenOnly);
}

}  // namespace corvex
