// The steel-pipe example's capacity graph saved as PNG, SVG and PDF through the Plot menu, read
// back by other programs (rsvg-convert for the SVG, pdftoppm for the PDF): the pictures have the
// chosen size and resolution and the curves lie where the PNG has them. Copying puts the graph
// on the clipboard; printing with no printer queue goes through the preview into a PDF file.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "../results/engine_run.h"
#include "plots/format_dialog.h"
#include "plots/plot_form.h"
#include "plots/qt_graph_export.h"
#include "plots/qt_plot_commands.h"
#include "plots/qt_print_preview.h"
#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "results/graph_palette.h"
#include "results/plot_reader.h"
#include "results/result_graphs.h"

using namespace corvex;

namespace {

struct SteelPipe {
  testing_support::EngineRun run{"steel_pipe_layered"};
  TProjectTables tables;
  TMessageRecorder messages;
  TProgramData project;
  TResultGraphs graphs;
  TPlotForm* form = nullptr;

  bool Open() {
    if (run.Plot().empty()) return false;
    project = TProgramData::CreateFromFile(run.Project(), false, tables, messages);
    if (!ReadPlotFile(run.Plot(), true, graphs, project, tables, messages)) return false;
    TGraphPlot& total = graphs.pltTotal;
    total.ShowLayers = true;
    total.SetWindowFactory([](TGraphPlot& g) -> TPlotWindow* { return new TPlotForm(g); });
    total.ShowPlot();
    form = static_cast<TPlotForm*>(total.Window());
    PlotCommandsOf(*form)->SetMessages(messages);
    GraphExportOf(*form)->SetMessages(messages);
    return true;
  }

  // Saves through the Plot menu item with Save Attributes answered: 6 in x 4 in at `ppi`.
  QString Save(const QString& item, const QString& path, int ppi) {
    TGraphExportCommands* commands = GraphExportOf(*form);
    commands->ChooseFile = [&](TGraphExportCommands::TFormat) { return path; };
    commands->RunDialog = [ppi](QDialog& d) {
      auto* format = qobject_cast<TdlgFormat*>(&d);
      if (format == nullptr) return int(QDialog::Rejected);
      // The dialog starts from the graph's size on the screen; these pictures are 6 x 4 in.
      format->deWidth->setText("6");
      format->deHeight->setText("4");
      format->dePPI->setText(QString::number(ppi));
      format->OkClick();
      return format->result();
    };
    QAction* action = form->PlotMenu()->findChild<QAction*>(item);
    if (action == nullptr) return QString("no item ") + item;
    action->trigger();
    return QString();
  }
};

QImage Convert(const QString& program, const QStringList& arguments, const QString& output) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    qWarning() << program << process.readAllStandardError();
    return QImage();
  }
  return QImage(output);
}

// A curve pixel of the PNG has a pixel of the same colour within two pixels in the other picture
// (its renderer smooths edges differently).
bool ColourNear(const QImage& image, QPoint p, QColor colour) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const QPoint q = p + QPoint(dx, dy);
      if (!image.rect().contains(q)) continue;
      const QColor c = image.pixelColor(q);
      if (std::abs(c.red() - colour.red()) < 90 && std::abs(c.green() - colour.green()) < 90 &&
          std::abs(c.blue() - colour.blue()) < 90)
        return true;
    }
  return false;
}

}  // namespace

class GraphExportTest : public QObject {
  Q_OBJECT

 private slots:
  // Save Attributes for a picture: a PNG starts at the graph's size, 300 pixels per inch and
  // true colour; SVG and PDF ask only for the size.
  void pictureDefaultsFollowTheGraphAndTheFormat() {
    QImage unused;
    TMessageRecorder messages;
    TdlgFormat png(unused, messages);
    png.ForPicture(false, 7.456, 5.0);
    QCOMPARE(png.deWidth->text(), QString("7.46"));
    QCOMPARE(png.deHeight->text(), QString("5"));
    QCOMPARE(png.dePPI->text(), QString("300"));
    QCOMPARE(png.Colors(), TBitmapColors::TrueColor);
    QVERIFY(!png.dePPI->isHidden());
    TdlgFormat svg(unused, messages);
    svg.ForPicture(true, 1.2, 9);
    QCOMPARE(svg.deWidth->text(), QString("2"));  // never below the dialog's 2 inches
    QVERIFY(svg.dePPI->isHidden());
  }

  void pngSvgAndPdfOfTheSteelPipeGraphOpenElsewhere() {
    SteelPipe s;
    if (!s.Open()) QSKIP("engine library not built");
    QTemporaryDir dir;
    const QString png = dir.filePath("total.png"), svg = dir.filePath("total.svg"),
                  pdf = dir.filePath("total.pdf");
    QCOMPARE(s.Save("PlotSavePng", png, 150), QString());
    QCOMPARE(s.Save("PlotSaveSvg", svg, 150), QString());
    QCOMPARE(s.Save("PlotSavePdf", pdf, 150), QString());
    QVERIFY(s.messages.Entries.empty());

    // PNG: 6 in x 4 in at 150 pixels per inch, the resolution in the file (5906 dots per metre).
    const QImage image(png);
    QCOMPARE(image.size(), QSize(900, 600));
    QCOMPARE(image.dotsPerMeterX(), 5906);
    QCOMPARE(image.dotsPerMeterY(), 5906);

    // Vector files: drawing commands, no embedded picture of the graph.
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    QVERIFY(svgText.contains("<svg"));
    QVERIFY(svgText.contains("<polyline") || svgText.contains("<path"));
    // Only the soil-layer column is a picture: one, and much smaller than the graph.
    QCOMPARE(svgText.count("<image"), 1);
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray pdfBytes = pdfFile.readAll();
    QVERIFY(pdfBytes.startsWith("%PDF"));

    const QImage fromSvg =
        Convert("rsvg-convert",
                {"-w", "900", "-h", "600", "-b", "white", "-o", dir.filePath("svg.png"), svg},
                dir.filePath("svg.png"));
    const QImage fromPdf =
        Convert("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, dir.filePath("pdf")},
                dir.filePath("pdf.png"));
    QCOMPARE(fromSvg.size(), QSize(900, 600));
    QCOMPARE(fromPdf.size(), QSize(900, 600));

    // Pixels of the second curve (red in the palette) in the upper half of the plot, where
    // neither the legend nor the axis labels lie, sampled along the curve.
    const TColor red = CurveColor(1);
    const QColor curve(red.R, red.G, red.B);
    QVector<QPoint> onCurve;
    for (int y = 150; y < 300; ++y)
      for (int x = 100; x < 800; ++x)
        if (image.pixelColor(x, y) == curve) onCurve << QPoint(x, y);
    QVERIFY2(onCurve.size() > 20, "the curve is not in the PNG");
    for (int k = 0; k < 6; ++k) {
      const QPoint p = onCurve[k * (onCurve.size() - 1) / 5];
      QVERIFY2(ColourNear(fromSvg, p, curve),
               qPrintable(QString("SVG at %1,%2").arg(p.x()).arg(p.y())));
      QVERIFY2(ColourNear(fromPdf, p, curve),
               qPrintable(QString("PDF at %1,%2").arg(p.x()).arg(p.y())));
    }

    if (qEnvironmentVariableIsSet("CORVEX_SCREENSHOT_DIR")) {
      const QString shots = qEnvironmentVariable("CORVEX_SCREENSHOT_DIR");
      QFile::copy(png, shots + "/exported_graph_steel_pipe.png");
      fromSvg.save(shots + "/exported_graph_steel_pipe_svg.png");
      fromPdf.save(shots + "/exported_graph_steel_pipe_pdf.png");
    }
  }

  void copyPutsTheGraphAndItsCurvesOnTheClipboard() {
    SteelPipe s;
    if (!s.Open()) QSKIP("engine library not built");
    QAction* copy = s.form->PlotMenu()->findChild<QAction*>("PlotCopy");
    QVERIFY(copy != nullptr);
    QCOMPARE(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    copy->trigger();
    const QImage image = QGuiApplication::clipboard()->image();
    QCOMPARE(image.size(), s.form->PlotArea()->size());
    s.form->PlotMenu()->findChild<QAction*>("PlotCopyData")->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY2(text.startsWith("FHWA: Total Capacity (kips)\tFHWA: Depth (ft)\t"),
             qPrintable(text.left(80)));
    // One header line and one line per printed depth.
    QCOMPARE(text.count('\n'), 1 + s.graphs.pltTotal.PointCount());
  }

  void printsIntoAPdfFileThroughThePreviewWithoutAPrinter() {
    SteelPipe s;
    if (!s.Open()) QSKIP("engine library not built");
    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    int pages = -1;
    bool pdfOffered = false;
    PlotCommandsOf(*s.form)->RunDialog = [&](QDialog& d) {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(&d);
      if (preview == nullptr) return int(QDialog::Rejected);
      pdfOffered = preview->printer()->outputFormat() == QPrinter::PdfFormat;
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      widget->updatePreview();
      pages = widget->pageCount();
      preview->printer()->setOutputFormat(QPrinter::PdfFormat);
      preview->printer()->setOutputFileName(path);
      widget->print();
      return int(QDialog::Accepted);
    };
    s.form->PrintAction()->trigger();
    QVERIFY(s.form->PrintAction()->isEnabled());
    QCOMPARE(pages, 1);
    if (!PrinterInstalled()) QVERIFY(pdfOffered);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(4) == "%PDF");
    QVERIFY(s.messages.Entries.empty());
  }
};

QTEST_MAIN(GraphExportTest)
#include "qt_graph_export_test.moc"
