/*
 * Turns the graph of a plot window into PNG, SVG and PDF files and clipboard pictures, and adds
 * the Save As and Copy commands to the window's Plot menu. Every output goes through DrawExport,
 * which lays the graph out for the target's pixel size and resolution, scales fonts to it and
 * draws on a QPainter; files are built in memory and written in one piece by WriteBytes.
 * InstallGraphExport creates the TGraphExportCommands object as a child of the form, and
 * GraphExportOf finds it again by its object name.
 */
#include "plots/qt_graph_export.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "plots/format_dialog.h"
#include "plots/plot_form.h"
#include "plots/qt_canvas.h"
#include "plots/qt_graph_output.h"
#include "project/message_layer.h"
#include "results/bitmap_format.h"
#include "results/export_names.h"
#include "results/graph_render.h"
#include "results/graph_table_text.h"
#include "results/legend_placement.h"

namespace corvex {

namespace {

// Converts pixels per inch into the dots per metre that images store.
constexpr double kInchesPerMeter = 39.37007874015748;

// Draws the graph on `device`-sized pixels at `dpi`: laid out as the window is (half an inch
// for the soil-layer column), fonts and pens scaled to the resolution, the legend box where the
// window shows it when the legend is shown. Without `drawColumn` the space of the soil-layer
// column is kept but left empty.
TPlotLayout DrawExport(TPlotForm& form, QPainter& painter, int widthPx, int heightPx, int dpi,
                       bool drawColumn = true) {
  painter.fillRect(QRect(0, 0, widthPx, heightPx), Qt::white);
  const int fontHeight = PrinterFontHeight(dpi);
  TQtCanvas canvas(painter, dpi, dpi, fontHeight);
  TGraphPlot& graph = form.Graph();
  TPlotLayout layout = LayoutForWindow(graph, {0, 0, widthPx, heightPx}, dpi, dpi,
                                       TextHeight(fontHeight, graph.SizeFont), dpi / 2);
  TRenderOptions options = form.OutputOptions();
  // The legend box goes into every export whenever the legend is shown and there is at least one
  // curve, whatever the window's own output mode; screen patterns are never kept.
  options.LegendIntoOutput = graph.ShowLegend && graph.LineCount() > 0;
  options.ScreenPatterns = false;
  const bool showLayers = graph.ShowLayers;
  // ShowLayers is changed only for this drawing and set back afterwards, so the window's graph
  // keeps its setting.
  graph.ShowLayers = showLayers && drawColumn;
  // The legend is measured at the export's resolution: placed by the window's fractions it
  // could run off a picture of another size or resolution.
  PlaceLegendForOutput(canvas, graph, layout, form.CurrentRange(), options);
  DrawGraph(canvas, graph, layout, form.CurrentRange(), options);
  graph.ShowLayers = showLayers;
  return layout;
}

QSize PixelsOf(const TExportSize& size) {
  const TBitmapSize px = BitmapSizeFor(size.PixelsPerInch, size.WidthInches, size.HeightInches);
  return {px.Width, px.Height};
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // On a failed open or a short write the temporary file is dropped and any existing file at the
  // path stays as it was; only commit replaces it.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

const char* FilterOf(TGraphExportCommands::TFormat format) {
  switch (format) {
    case TGraphExportCommands::TFormat::Png:
      return "PNG image (*.png)";
    case TGraphExportCommands::TFormat::Svg:
      return "SVG drawing (*.svg)";
    case TGraphExportCommands::TFormat::Pdf:
      return "PDF document (*.pdf)";
  }
  return "";
}

const char* SuffixOf(TGraphExportCommands::TFormat format) {
  switch (format) {
    case TGraphExportCommands::TFormat::Png:
      return "png";
    case TGraphExportCommands::TFormat::Svg:
      return "svg";
    case TGraphExportCommands::TFormat::Pdf:
      return "pdf";
  }
  return "";
}

}  // namespace

QImage RenderGraphImage(TPlotForm& form, const TExportSize& size) {
  const QSize px = PixelsOf(size);
  QImage image(px, QImage::Format_RGB32);
  // A zero size or a failed allocation leaves the image null; it is returned without drawing.
  if (image.isNull()) return image;
  // At 300 pixels per inch this gives 11811 dots per metre.
  const int dpm = static_cast<int>(std::lround(size.PixelsPerInch * kInchesPerMeter));
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  QPainter painter(&image);
  DrawExport(form, painter, px.width(), px.height(), size.PixelsPerInch);
  return image;
}

bool SaveGraphAsPng(TPlotForm& form, const TExportSize& size, const QString& path) {
  QImage image = RenderGraphImage(form, size);
  if (image.isNull()) return false;
  if (size.Colors != TBitmapColors::TrueColor) {
    // The resolution is saved first and set again on the colour-reduced image.
    const int dpmX = image.dotsPerMeterX(), dpmY = image.dotsPerMeterY();
    image = BitmapInColors(image, size.Colors);
    image.setDotsPerMeterX(dpmX);
    image.setDotsPerMeterY(dpmY);
  }
  if (image.isNull()) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The PNG writer records the resolution (pHYs) from the image's dots per metre.
  if (!image.save(&buffer, "PNG")) return false;
  return WriteBytes(path, bytes);
}

bool SaveGraphAsSvg(TPlotForm& form, const TExportSize& size, const QString& path) {
  const QSize px = PixelsOf(size);
  if (px.isEmpty()) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(px);
  svg.setViewBox(QRect(QPoint(0, 0), px));
  svg.setResolution(size.PixelsPerInch);
  svg.setTitle(QString::fromStdString(form.Graph().Caption));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  // The column is drawn apart only when it is shown and has layers; otherwise DrawExport draws
  // everything itself.
  const bool column = form.Graph().ShowLayers && form.Graph().LayerCount() > 0;
  const TPlotLayout layout =
      DrawExport(form, painter, px.width(), px.height(), size.PixelsPerInch, !column);
  if (column) {
    // The SVG writer keeps neither fill patterns nor clipping: the soil-layer column with its
    // clipped layer names goes in as a picture of itself, so that it looks as on the screen;
    // the plot, its axes and the legend stay vector.
    const QImage raster = RenderGraphImage(form, size);
    const QRect column(QPoint(layout.Column.Left, layout.Column.Top),
                       QPoint(layout.Column.Right, layout.Column.Bottom));
    // The column's corners are inclusive; one pixel more on every side takes in its border, and
    // the cut is kept within the picture.
    const QRect cut = column.adjusted(-1, -1, 1, 1).intersected(raster.rect());
    // The raster is drawn at the same size and resolution, so its pixels line up with the vector
    // drawing.
    painter.drawImage(cut.topLeft(), raster.copy(cut));
  }
  painter.end();
  return WriteBytes(path, bytes);
}

bool SaveGraphAsPdf(TPlotForm& form, const TExportSize& size, const QString& path) {
  const QSize px = PixelsOf(size);
  if (px.isEmpty()) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QString::fromStdString(form.Graph().Caption));
    pdf.setCreator(QStringLiteral("Corvex"));
    // The page is exactly the chosen size in inches with no margins, and its resolution is the
    // export's pixels per inch, so the drawing's pixels are laid over the page.
    pdf.setResolution(size.PixelsPerInch);
    pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(size.WidthInches, size.HeightInches),
                                            QPageSize::Inch, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    DrawExport(form, painter, px.width(), px.height(), size.PixelsPerInch);
    painter.end();
  }
  return WriteBytes(path, bytes);
}

void CopyGraphImage(TPlotForm& form) {
  const QWidget* area = form.PlotArea();
  // Without a plot area the clipboard picture is drawn at 96 pixels per inch.
  const int dpi = area != nullptr ? area->logicalDpiX() : 96;
  TExportSize size;
  size.PixelsPerInch = dpi;
  if (area != nullptr && area->width() > 0 && area->height() > 0) {
    // The picture keeps the on-screen pixel count: an area of 600 by 400 pixels at 96 dpi becomes
    // 6.25 by about 4.17 inches.
    size.WidthInches = static_cast<double>(area->width()) / dpi;
    size.HeightInches = static_cast<double>(area->height()) / dpi;
  }
  QApplication::clipboard()->setImage(RenderGraphImage(form, size));
}

void CopyGraphData(TPlotForm& form) {
  QApplication::clipboard()->setText(QString::fromStdString(CurvesAsTabText(form.Graph())));
}

TGraphExportCommands::TGraphExportCommands(TPlotForm& form, TMessageLayer& messages)
    : QObject(&form), form_(form), messages_(&messages) {
  setObjectName(QStringLiteral("GraphExportCommands"));
}

void TGraphExportCommands::SaveAs(TFormat format) {
  QString path;
  // A ChooseFile function, when set, replaces the file dialog and gives the path directly;
  // RunDialog likewise replaces exec for both dialogs.
  if (ChooseFile) {
    path = ChooseFile(format);
  } else {
    QFileDialog dialog(&form_, QStringLiteral("Save Graph As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromLatin1(FilterOf(format)));
    dialog.setDefaultSuffix(QString::fromLatin1(SuffixOf(format)));
    // The suggested name comes from the project file, when the owner supplies one, and the graph's
    // caption.
    dialog.selectFile(QString::fromStdString(
        GraphFileName(form_.ProjectFile ? form_.ProjectFile() : std::string(),
                      form_.Graph().Caption, SuffixOf(format))));
    const int result = RunDialog ? RunDialog(dialog) : dialog.exec();
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      path = dialog.selectedFiles().front();
  }
  // An empty path means the choice was cancelled.
  if (path.isEmpty()) return;

  // Save Attributes gives the size and the resolution; its bitmap is not used here.
  QImage unused;
  TdlgFormat attributes(unused, *messages_, &form_);
  // The graph's size on the screen is the starting size.
  const QWidget* area = form_.PlotArea();
  const double dpi = area != nullptr && area->logicalDpiX() > 0 ? area->logicalDpiX() : 96.0;
  // The first argument is true for SVG and PDF; without a plot area the starting size is 6 by 4
  // inches.
  attributes.ForPicture(format != TFormat::Png, area != nullptr ? area->width() / dpi : 6.0,
                        area != nullptr ? area->height() / dpi : 4.0);
  const int result = RunDialog ? RunDialog(attributes) : attributes.exec();
  // kAbort is reported as lack of memory; any other result but Accepted cancels without a message.
  if (result == TdlgFormat::kAbort) {
    messages_->Information("There is not enough memory to complete this task.");
    return;
  }
  if (result != QDialog::Accepted) return;
  // Vector drawings are laid out at 300 units per inch; only their size was asked for.
  TExportSize size{
      attributes.ChosenWidth, attributes.ChosenHeight,
      format == TFormat::Png ? static_cast<int>(std::lround(attributes.ChosenPixelsPerInch)) : 300};
  size.Colors = attributes.Colors();
  bool written = false;
  switch (format) {
    case TFormat::Png:
      written = SaveGraphAsPng(form_, size, path);
      break;
    case TFormat::Svg:
      written = SaveGraphAsSvg(form_, size, path);
      break;
    case TFormat::Pdf:
      written = SaveGraphAsPdf(form_, size, path);
      break;
  }
  // A failure at any stage, from a null image to a failed commit, ends in one message naming the
  // path.
  if (!written)
    messages_->ShowMessage("The graph could not be written to " + path.toStdString() + ".");
}

TGraphExportCommands* InstallGraphExport(TPlotForm& form, TMessageLayer& messages) {
  auto* commands = new TGraphExportCommands(form, messages);
  QMenu* menu = form.PlotMenu();
  // The curve items follow the last item (a separator) of the menu as it is built.
  QAction* before = menu->actions().isEmpty() ? nullptr : menu->actions().back();
  // Each item is inserted before the same action, so the items keep the order in which they are
  // added.
  auto add = [&](const QString& text, const QString& name, auto slot) {
    auto* action = new QAction(text, menu);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, commands, slot);
    menu->insertAction(before, action);
    return action;
  };
  using F = TGraphExportCommands::TFormat;
  add(QStringLiteral("Save As P&NG..."), QStringLiteral("PlotSavePng"),
      [commands] { commands->SaveAs(F::Png); });
  add(QStringLiteral("Save As S&VG..."), QStringLiteral("PlotSaveSvg"),
      [commands] { commands->SaveAs(F::Svg); });
  add(QStringLiteral("Save As P&DF..."), QStringLiteral("PlotSavePdf"),
      [commands] { commands->SaveAs(F::Pdf); });
  QAction* copy =
      add(QStringLiteral("&Copy"), QStringLiteral("PlotCopy"), [&form] { CopyGraphImage(form); });
  copy->setShortcut(QKeySequence::Copy);
  // Adding the action to the form makes the platform's Copy key work anywhere inside the window,
  // not just while the menu is open.
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  form.addAction(copy);
  add(QStringLiteral("Copy &Data"), QStringLiteral("PlotCopyData"),
      [&form] { CopyGraphData(form); });
  return commands;
}

TGraphExportCommands* GraphExportOf(TPlotForm& form) {
  // Returns the commands installed on this form, or null when InstallGraphExport has not run for
  // it.
  return form.findChild<TGraphExportCommands*>(QStringLiteral("GraphExportCommands"),
                                               Qt::FindDirectChildrenOnly);
}

}  // namespace corvex
