#include "plots/report_pages.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "plots/qt_canvas.h"
#include "plots/qt_graph_output.h"
#include "results/graph_render.h"
#include "results/graph_scale.h"
#include "results/legend_placement.h"
#include "results/print_layout.h"
#include "results/side_view_geometry.h"
#include "results/table_columns.h"

namespace corvex {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The fonts of the report's text; the graphs keep their own.
QFont TextFont(double points, bool bold = false, bool italic = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  // No ligatures: a reader who searches or copies the text finds "ff" as two letters.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

QFont FixedFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSizeF(points);
  return font;
}

// Sets the pages: the first pass only counts them, the second paints them knowing the count.
class TPager {
 public:
  TPager(const TCalculationReport& report, QPagedPaintDevice& device, QPainter& painter,
         int pageCount)
      : report_(report), device_(device), painter_(painter), pageCount_(pageCount) {
    dpi_ = device.logicalDpiY();
    const int w = device.width(), h = device.height();
    const int side = Mm(18), top = Mm(14), bottom = Mm(14);
    painter_.setFont(TextFont(8));
    const int small = painter_.fontMetrics().height();
    header_ = QRect(side, top, w - 2 * side, small + Mm(2));
    footer_ = QRect(side, h - bottom - small - Mm(2), w - 2 * side, small + Mm(2));
    body_ = QRect(side, header_.bottom() + Mm(5), w - 2 * side,
                  footer_.top() - Mm(5) - (header_.bottom() + Mm(5)));
    y_ = body_.top();
  }

  bool Painting() const { return pageCount_ > 0; }
  int Page() const { return page_; }
  int Mm(double mm) const { return static_cast<int>(std::lround(mm * dpi_ / 25.4)); }
  int Dpi() const { return dpi_; }
  const QRect& Body() const { return body_; }
  int Y() const { return y_; }
  int Left() const { return body_.left(); }
  int Width() const { return body_.width(); }
  int Room() const { return body_.bottom() - y_; }
  QPainter& Painter() { return painter_; }
  void Advance(int height) { y_ += height; }

  void StartPage() {
    if (started_) {
      if (Painting()) device_.newPage();
    }
    started_ = true;
    ++page_;
    y_ = body_.top();
    if (Painting()) PaintFrame();
  }
  // A new page unless `height` fits below the current position (or the page is still empty).
  void Need(int height) {
    if (y_ + height > body_.bottom() && y_ > body_.top()) StartPage();
  }

 private:
  void PaintFrame() {
    painter_.save();
    painter_.setPen(QPen(Qt::black, std::max(1, Mm(0.2))));
    painter_.setFont(TextFont(8, true));
    painter_.drawText(header_, Qt::AlignLeft | Qt::AlignTop, Q(report_.Title));
    painter_.setFont(TextFont(8));
    if (!report_.JobNumber.empty())
      painter_.drawText(header_, Qt::AlignRight | Qt::AlignTop, "Job " + Q(report_.JobNumber));
    painter_.drawLine(header_.bottomLeft(), header_.bottomRight());
    painter_.drawLine(footer_.topLeft(), footer_.topRight());
    const QRect text = footer_.adjusted(0, Mm(1), 0, 0);
    painter_.drawText(text, Qt::AlignLeft | Qt::AlignBottom, Q(report_.Date));
    painter_.drawText(text, Qt::AlignHCenter | Qt::AlignBottom,
                      Q(TCalculationReport::PageText(page_, pageCount_)));
    painter_.drawText(text, Qt::AlignRight | Qt::AlignBottom, Q(report_.Program));
    painter_.restore();
  }

  const TCalculationReport& report_;
  QPagedPaintDevice& device_;
  QPainter& painter_;
  int pageCount_;
  int dpi_ = 300;
  QRect header_, footer_, body_;
  int y_ = 0;
  int page_ = 0;
  bool started_ = false;
};

// Height of a wrapped text in the painter's current font.
int TextHeight(QPainter& painter, int width, const QString& text) {
  return painter.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

void Paragraph(TPager& p, const QString& text, const QFont& font, int spaceAfter) {
  QPainter& painter = p.Painter();
  painter.setFont(font);
  const int h = TextHeight(painter, p.Width(), text);
  p.Need(h);
  if (p.Painting()) painter.drawText(QRect(p.Left(), p.Y(), p.Width(), h), Qt::TextWordWrap, text);
  p.Advance(h + spaceAfter);
}

void TitleBlock(TPager& p, const TCalculationReport& r) {
  Paragraph(p, "Calculation Report", TextFont(11, false, true), p.Mm(2));
  Paragraph(p, Q(r.Title), TextFont(18, true), p.Mm(2));
  if (!r.Subtitle.empty()) Paragraph(p, Q(r.Subtitle), TextFont(12), p.Mm(1));
  if (!r.JobNumber.empty()) Paragraph(p, "Job number: " + Q(r.JobNumber), TextFont(12), p.Mm(1));
  p.Advance(p.Mm(4));
  const std::pair<const char*, std::string> rows[] = {{"Engineer", r.TitleBlock.Engineer},
                                                      {"Checker", r.TitleBlock.Checker},
                                                      {"Revision", r.TitleBlock.Revision},
                                                      {"Date", r.TitleBlock.Date}};
  QPainter& painter = p.Painter();
  painter.setFont(TextFont(10));
  const int rowHeight = painter.fontMetrics().height() + p.Mm(3);
  const int labelWidth = p.Mm(35), valueWidth = p.Mm(80);
  for (const auto& [label, value] : rows) {
    if (p.Painting()) {
      const QRect labelBox(p.Left(), p.Y(), labelWidth, rowHeight);
      const QRect valueBox(p.Left() + labelWidth, p.Y(), valueWidth, rowHeight);
      painter.setPen(QPen(Qt::black, std::max(1, p.Mm(0.2))));
      painter.fillRect(labelBox, QColor(235, 235, 235));
      painter.drawRect(labelBox);
      painter.drawRect(valueBox);
      painter.setFont(TextFont(10, true));
      painter.drawText(labelBox.adjusted(p.Mm(2), 0, 0, 0), Qt::AlignVCenter, label);
      painter.setFont(TextFont(10));
      painter.drawText(valueBox.adjusted(p.Mm(2), 0, 0, 0), Qt::AlignVCenter, Q(value));
    }
    p.Advance(rowHeight);
  }
  p.Advance(p.Mm(6));
}

void Table(TPager& p, const TReportTable& table) {
  QPainter& painter = p.Painter();
  const int columns = static_cast<int>(table.Columns.size());
  if (columns == 0) return;
  const int pad = p.Mm(1.5);
  // Each column's natural width (its widest entry on one line) and least width (its widest
  // word), shared out over the page so that long entries wrap and no short one is cut.
  // A table too wide for its words at 9 pt is set smaller, down to 6.5 pt.
  double size = 9.0;
  std::vector<int> natural, least;
  for (;; size -= 0.5) {
    natural.assign(static_cast<std::size_t>(columns), 0);
    least.assign(static_cast<std::size_t>(columns), 0);
    auto measure = [&](int c, const std::string& text, int most) {
      const QFontMetrics metrics = painter.fontMetrics();
      natural[c] =
          std::max(natural[c], std::min(most, metrics.horizontalAdvance(Q(text)) + 2 * pad));
      for (const QString& word : Q(text).split(' ', Qt::SkipEmptyParts))
        least[c] = std::max(least[c], metrics.horizontalAdvance(word) + 2 * pad);
    };
    painter.setFont(TextFont(size));
    for (const auto& row : table.Rows)
      for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c)
        measure(c, row[c], p.Width());
    painter.setFont(TextFont(size, true));
    for (int c = 0; c < columns; ++c) measure(c, table.Columns[c], p.Mm(40));
    // A little room beyond the measured text, so that the printed text is not wrapped by the
    // rounding of its glyphs.
    int leastTotal = 0;
    for (int c = 0; c < columns; ++c) {
      least[c] += p.Mm(1.5);
      natural[c] = std::max(natural[c] + p.Mm(1.5), least[c]);
      leastTotal += least[c];
    }
    if (leastTotal <= p.Width() || size <= 6.5) break;
  }
  const std::vector<int> widths = ShareColumnWidths(natural, least, p.Width());
  auto rowHeight = [&](const std::vector<std::string>& cells, bool bold) {
    painter.setFont(TextFont(size, bold));
    int h = 0;
    for (int c = 0; c < columns && c < static_cast<int>(cells.size()); ++c)
      h = std::max(h, TextHeight(painter, widths[c] - 2 * pad, Q(cells[c])));
    return h + 2 * pad;
  };
  auto paintRow = [&](const std::vector<std::string>& cells, bool bold, int h) {
    if (!p.Painting()) return;
    int x = p.Left();
    painter.setFont(TextFont(size, bold));
    painter.setPen(QPen(Qt::black, std::max(1, p.Mm(0.15))));
    for (int c = 0; c < columns; ++c) {
      const QRect box(x, p.Y(), widths[c], h);
      if (bold) painter.fillRect(box, QColor(230, 230, 230));
      painter.drawRect(box);
      if (c < static_cast<int>(cells.size()))
        painter.drawText(box.adjusted(pad, pad, -pad, -pad),
                         Qt::TextWordWrap | (c == 0 ? Qt::AlignLeft : Qt::AlignRight), Q(cells[c]));
      x += widths[c];
    }
  };
  const int headHeight = rowHeight(table.Columns, true);
  bool headDrawn = false;
  for (const auto& row : table.Rows) {
    const int h = rowHeight(row, false);
    if (!headDrawn || p.Y() + h > p.Body().bottom()) {
      p.Need(headHeight + h);
      paintRow(table.Columns, true, headHeight);
      p.Advance(headHeight);
      headDrawn = true;
    }
    paintRow(row, false, h);
    p.Advance(h);
  }
  if (!headDrawn) {
    p.Need(headHeight);
    paintRow(table.Columns, true, headHeight);
    p.Advance(headHeight);
  }
  p.Advance(p.Mm(4));
}

void Graph(TPager& p, const TReportBlock& block, int& figure) {
  const TGraphPlot& graph = *block.Graph;
  QPainter& painter = p.Painter();
  painter.setFont(TextFont(9, false, true));
  const int captionHeight = painter.fontMetrics().height() + p.Mm(2);
  const int height = block.Small ? p.Body().height() / 3
                                 : std::min(p.Body().height() - captionHeight, p.Width() * 5 / 4);
  p.Need(captionHeight + height);
  ++figure;
  if (p.Painting()) {
    painter.drawText(QRect(p.Left(), p.Y(), p.Width(), captionHeight), Qt::AlignLeft,
                     QString("Figure %1: %2").arg(figure).arg(Q(block.Text)));
    const TPixelRect target{p.Left(), p.Y() + captionHeight, p.Left() + p.Width(),
                            p.Y() + captionHeight + height};
    const int dpi = p.Dpi();
    const int fontHeight = PrinterFontHeight(dpi);
    const TAutoscale scale = Autoscale(graph);
    TPlotLayout layout =
        LayoutForPrint(graph, target, dpi, dpi, corvex::TextHeight(fontHeight, graph.SizeFont));
    painter.save();
    TQtCanvas canvas(painter, dpi, dpi, fontHeight);
    TRenderOptions options;
    options.LegendIntoOutput = graph.ShowLegend;
    PlaceLegendForOutput(canvas, graph, layout, scale.Range, options);
    DrawGraph(canvas, graph, layout, scale.Range, options);
    painter.restore();
  }
  p.Advance(captionHeight + height + p.Mm(5));
}

void Elevation(TPager& p, const TCalculationReport& r) {
  const TSideViewInput& in = r.Elevation;
  if (in.Layers.empty()) {
    Paragraph(p, "The project has no soil layers.", TextFont(10), p.Mm(2));
    return;
  }
  const int height = p.Body().height() * 2 / 3;
  p.Need(height);
  if (p.Painting()) {
    QPainter& painter = p.Painter();
    const TSidePrintPage page =
        SidePrintLayout(in.Layers, SidePileWidth(in.OuterDiameter, in.Perimeter, in.Units),
                        in.TotalLength, p.Width(), height);
    painter.save();
    painter.translate(p.Left(), p.Y());
    painter.setPen(QPen(Qt::black, std::max(1, p.Mm(0.4))));
    painter.setFont(TextFont(10));
    for (const TSidePrintLine& l : page.Lines) painter.drawLine(l.X1, l.Y1, l.X2, l.Y2);
    const int textHeight = painter.fontMetrics().height();
    for (const TSidePrintLabel& label : page.Labels)
      painter.drawText(QRect(label.X, label.Y + textHeight, p.Width() - label.X, textHeight),
                       Qt::AlignLeft | Qt::AlignTop, Q(label.Text));
    if (page.HasBar)
      painter.fillRect(
          QRect(QPoint(page.BarLeft, page.BarTop), QPoint(page.BarRight - 1, page.BarBottom - 1)),
          Qt::black);
    painter.restore();
  }
  p.Advance(height + p.Mm(4));
}

// Fixed-width lines in a size at which the widest line fits the width.
void Preformatted(TPager& p, const std::vector<std::string>& lines) {
  QPainter& painter = p.Painter();
  std::size_t widest = 1;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  double points = 8;
  for (; points > 4.5; points -= 0.5) {
    painter.setFont(FixedFont(points));
    if (painter.fontMetrics().horizontalAdvance(QString(static_cast<int>(widest), 'M')) <=
        p.Width())
      break;
  }
  painter.setFont(FixedFont(points));
  const int h = painter.fontMetrics().height();
  for (const std::string& line : lines) {
    p.Need(h);
    if (p.Painting()) {
      painter.setFont(FixedFont(points));
      painter.drawText(p.Left(), p.Y() + painter.fontMetrics().ascent(), Q(line));
    }
    p.Advance(h);
  }
  p.Advance(p.Mm(4));
}

void Warning(TPager& p, const std::string& text) {
  QPainter& painter = p.Painter();
  const bool error = text.starts_with("error");
  painter.setFont(TextFont(9.5));
  const int indent = p.Mm(4);
  const QString shown = Q(text);
  const int h = TextHeight(painter, p.Width() - indent, shown) + p.Mm(2);
  p.Need(h);
  if (p.Painting()) {
    const QColor mark = error ? QColor(180, 0, 0) : QColor(200, 120, 0);
    painter.fillRect(QRect(p.Left(), p.Y(), p.Mm(1.2), h - p.Mm(1)), mark);
    painter.drawText(QRect(p.Left() + indent, p.Y(), p.Width() - indent, h), Qt::TextWordWrap,
                     shown);
  }
  p.Advance(h);
}

void PaintAll(TPager& p, const TCalculationReport& report) {
  p.StartPage();
  TitleBlock(p, report);
  int figure = 0;
  bool first = true;
  for (const TReportChapter& chapter : report.Chapters) {
    if (!first) p.StartPage();
    first = false;
    Paragraph(p, Q(chapter.Title), TextFont(14, true), p.Mm(3));
    for (const TReportBlock& block : chapter.Blocks) {
      switch (block.Kind) {
        case TReportBlockKind::Heading:
          p.Need(p.Mm(20));
          Paragraph(p, Q(block.Text), TextFont(11, true), p.Mm(2));
          break;
        case TReportBlockKind::Text:
          Paragraph(p, Q(block.Text), TextFont(10), p.Mm(2));
          break;
        case TReportBlockKind::Warning:
          Warning(p, block.Text);
          break;
        case TReportBlockKind::Table:
          Table(p, block.Table);
          break;
        case TReportBlockKind::Graph:
          if (block.Graph != nullptr) Graph(p, block, figure);
          break;
        case TReportBlockKind::Elevation:
          Elevation(p, report);
          break;
        case TReportBlockKind::Preformatted:
          Preformatted(p, block.Lines);
          break;
      }
    }
  }
}

}  // namespace

TReportPaper DefaultReportPaper() {
  switch (QLocale().territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
      return TReportPaper::Letter;
    default:
      return TReportPaper::A4;
  }
}

bool ParseReportPaper(const QString& text, TReportPaper& paper) {
  if (text.compare(QStringLiteral("A4"), Qt::CaseInsensitive) == 0) {
    paper = TReportPaper::A4;
    return true;
  }
  if (text.compare(QStringLiteral("Letter"), Qt::CaseInsensitive) == 0) {
    paper = TReportPaper::Letter;
    return true;
  }
  return false;
}

int PaintCalculationReport(const TCalculationReport& report, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  // Counting pass: the same flow without painting, so that every footer knows N.
  TPager count(report, device, painter, 0);
  PaintAll(count, report);
  TPager pages(report, device, painter, count.Page());
  PaintAll(pages, report);
  painter.end();
  return pages.Page();
}

bool WriteCalculationReportPdf(const TCalculationReport& report, const QString& path,
                               TReportPaper paper, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error != nullptr) *error = file.errorString();
    return false;
  }
  {
    QPdfWriter writer(&file);
    writer.setResolution(300);
    writer.setTitle(QString::fromStdString(report.Title));
    writer.setCreator(QString::fromStdString(report.Program));
    writer.setPageLayout(
        QPageLayout(QPageSize(paper == TReportPaper::Letter ? QPageSize::Letter : QPageSize::A4),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    if (PaintCalculationReport(report, writer) == 0) {
      file.cancelWriting();
      if (error != nullptr) *error = QStringLiteral("the PDF could not be started");
      return false;
    }
  }
  if (!file.commit()) {
    if (error != nullptr) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace corvex
