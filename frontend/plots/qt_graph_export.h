#pragma once
// A plot window's graph as a picture for other programs: PNG at a chosen size and resolution
// (written into the file), SVG and PDF as vector drawings of the same size, and the graph as an
// image or its curves as tab-separated text on the clipboard. Legend box and soil-layer column
// appear as on the screen. The window's own layout and output flags are left as they were.

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

#include "results/bitmap_format.h"

class QDialog;

namespace corvex {

class TMessageLayer;
class TPlotForm;

// Size of an exported picture: inches and pixels per inch (the Save Attributes choices).
struct TExportSize {
  double WidthInches = 6;
  double HeightInches = 4;
  int PixelsPerInch = 72;
  // Colours of a PNG (the vector drawings keep every colour).
  TBitmapColors Colors = TBitmapColors::TrueColor;
};

// The graph drawn at the given size and resolution, white background.
QImage RenderGraphImage(TPlotForm& form, const TExportSize& size);
// Each writes the whole file or leaves an existing one intact; false on failure.
bool SaveGraphAsPng(TPlotForm& form, const TExportSize& size, const QString& path);
bool SaveGraphAsSvg(TPlotForm& form, const TExportSize& size, const QString& path);
bool SaveGraphAsPdf(TPlotForm& form, const TExportSize& size, const QString& path);
// The graph as the plot area shows it, as an image on the clipboard.
void CopyGraphImage(TPlotForm& form);
// The shown curves as tab-separated text on the clipboard.
void CopyGraphData(TPlotForm& form);

// The Plot-menu items Save As PNG, SVG and PDF, Copy (Ctrl+C) and Copy Data, placed before the
// curve items. One object per window, a child of it.
class TGraphExportCommands : public QObject {
  Q_OBJECT

 public:
  enum class TFormat { Png, Svg, Pdf };

  TGraphExportCommands(TPlotForm& form, TMessageLayer& messages);

  // Where messages go (message boxes unless a test puts a recorder here).
  void SetMessages(TMessageLayer& messages) { messages_ = &messages; }

  // Asks for the file and the size (Save Attributes), then writes the file.
  void SaveAs(TFormat format);

  // How modal dialogs are run (tests answer them themselves).
  std::function<int(QDialog&)> RunDialog;
  // Chooses the file to write (a save dialog); empty on Cancel.
  std::function<QString(TFormat)> ChooseFile;

 private:
  TPlotForm& form_;
  TMessageLayer* messages_;
};

// Adds the export items to a plot window's Plot menu; the commands object is returned.
TGraphExportCommands* InstallGraphExport(TPlotForm& form, TMessageLayer& messages);
TGraphExportCommands* GraphExportOf(TPlotForm& form);

}  // namespace corvex
