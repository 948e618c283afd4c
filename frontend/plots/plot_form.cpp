/*
 * Shows one graph in a window whose central TPlotArea paints it and forwards the mouse. full_
 * holds the autoscaled range and current_ the zoomed range; a left-button drag zooms into a band
 * and a right click zooms out. A floating list box over the area is the legend. legendCurves_, the
 * legend's items and curveActions_ run in parallel: position k in each belongs to the same curve
 * index. The Plot menu changes graph settings and calls optional hooks. When the graph ends, the
 * window deletes itself and no longer touches the graph.
 */
#include "plots/plot_form.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "plots/qt_canvas.h"
#include "plots/qt_plot_commands.h"
#include "results/graph_palette.h"
#include "results/legend_placement.h"
#include "results/plot_zoom.h"

namespace corvex {

namespace {

constexpr int kWindowFontHeight = 14;  // Times New Roman, pixels
constexpr int kLegendFontHeight = 15;
// Item height at the default font size. LegendItemHeight scales it by SizeFont / 10.
constexpr int kLegendItemHeight = 16;
constexpr int kMostCurvesListed = 20;  // a newly opened window lists at most 20 curves

TPixelPoint PixelOf(const QPoint& p) { return {p.x(), p.y()}; }

}  // namespace

// The drawing surface of the window: paints the graph and passes the mouse to the form.
class TPlotArea : public QWidget {
 public:
  // Mouse tracking sends moves without a button held, so the title follows the cursor. Because of
  // the opaque-paint flag, Qt does not clear the area before painting, and Paint must cover it.
  explicit TPlotArea(TPlotForm& form) : QWidget(&form), form_(form) {
    setMouseTracking(true);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  // A usable size when the frame arranges its windows (cascade): about 6.5 by 4.5 inches.
  QSize sizeHint() const override { return {logicalDpiX() * 13 / 2, logicalDpiY() * 9 / 2}; }
  // At least 3 by 2 inches, which is 288 by 192 pixels at 96 dpi.
  QSize minimumSizeHint() const override { return {logicalDpiX() * 3, logicalDpiY() * 2}; }
  void paintEvent(QPaintEvent*) override { form_.Paint(*this); }
  void resizeEvent(QResizeEvent*) override { form_.AreaResized(); }
  void mousePressEvent(QMouseEvent* e) override { form_.PressAt(PixelOf(e->pos()), e->button()); }
  void mouseMoveEvent(QMouseEvent* e) override { form_.MoveTo(PixelOf(e->pos())); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    form_.ReleaseAt(PixelOf(e->pos()), e->button());
  }

 private:
  TPlotForm& form_;
};

TPlotForm::TPlotForm(TGraphPlot& graph, QWidget* parent) : QMainWindow(parent), graph_(graph) {
  // The window never outlives its graph: told of the graph's end it goes at once, and never
  // touches the graph again.
  graphEnd_ = graph_.Lifetime().OnEnd([this] {
    graphEnded_ = true;
    // Destroy deletes the window, so nothing may run after it in this handler.
    Destroy();
  });
  // Closing deletes the window, and the destructor then tells the graph unless the graph has
  // already ended.
  setAttribute(Qt::WA_DeleteOnClose);
  // The graph's name from the start; the mouse position joins it once the mouse moves over.
  setWindowTitle(graph_.Caption.empty() ? QStringLiteral("PlotForm")
                                        : QString::fromStdString(graph_.Caption));
  setFont(TQtCanvas::GraphFont(kWindowFontHeight));
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  area_ = new TPlotArea(*this);
  setCentralWidget(area_);

  // 1. Full range by autoscaling; the current range starts equal to it.
  const TAutoscale scale = Autoscale(graph_);
  full_ = scale.Range;
  // Zooming changes only current_. full_ remains the range that a zoom out works against.
  current_ = full_;
  scaleUsable_ = scale.Usable;

  // 2. Every curve active, but at most 20 listed.
  for (int i = 0; i < graph_.LineCount(); ++i) graph_.Lines(i).Active = i < kMostCurvesListed;

  // The legend is a child of the plot area, outside any layout, so its position and size are set
  // by hand. Selection and focus are turned off, and the event filter handles its mouse input.
  legend_ = new QListWidget(area_);
  legend_->setFont(TQtCanvas::GraphFont(kLegendFontHeight));
  legend_->setUniformItemSizes(true);
  legend_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  legend_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  legend_->setSelectionMode(QAbstractItemView::NoSelection);
  legend_->setFocusPolicy(Qt::NoFocus);
  legend_->viewport()->installEventFilter(this);

  BuildMenu();
  InstallPlotCommands(*this);

  // 3. One legend item and one Plot-menu item per active curve.
  for (int i = 0; i < graph_.LineCount(); ++i)
    if (graph_.Lines(i).Active) AddCurveItem(i);
  RefreshLegendItems();

  // 4. The legend font size (points) goes back to the graph; size the box.
  graph_.LegendFont = static_cast<int>(std::lround(kLegendFontHeight * 72.0 / logicalDpiY()));
  SizeLegend();

  // 5. Legend visible with curves and ShowLegend; the Show Legend item only then.
  const bool legendVisible = graph_.LineCount() > 0 && graph_.ShowLegend;
  legend_->setVisible(legendVisible);
  showLegend_->setVisible(legendVisible);

  // 6. Printing is always offered: without a printer queue it writes a PDF file.

  // 7. Lay out; the legend's bottom-right corner goes to the plot's bottom-right corner.
  resize(800, 600);
  // Sizes the area directly, leaving room for the menu bar, so LayOut has real dimensions before
  // the legend is placed.
  area_->resize(800, 600 - menuBar()->sizeHint().height());
  LayOut();
  // Placement reads layout_, so it must follow LayOut.
  PlaceLegendAtPlotCorner();
}

TPlotForm::~TPlotForm() {
  if (!graphEnded_) graph_.WindowClosed(this);
}

void TPlotForm::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // The window is freed later by the event loop; the graph forgets it now, so that the next
  // ShowPlot opens a fresh window.
  if (event->isAccepted() && !graphEnded_) graph_.WindowClosed(this);
}

QWidget* TPlotForm::PlotArea() const { return area_; }

void TPlotForm::ShowAndRaise() {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  // Inside an MDI area, the subwindow is the frame to show, close and raise; otherwise the form
  // itself is.
  QWidget* frame = sub != nullptr ? static_cast<QWidget*>(sub) : static_cast<QWidget*>(this);
  if (!scaleUsable_) {
    // Nothing sensible to scale (no usable number in the data): the window closes itself.
    frame->close();
    return;
  }
  if (!shownOnce_) {
    shownOnce_ = true;
    // The first showing is maximised. Later calls restore a minimised window or simply show it.
    frame->showMaximized();
  } else if (frame->isMinimized()) {
    frame->showNormal();
  } else {
    frame->show();
  }
  frame->raise();
  if (sub != nullptr && sub->mdiArea() != nullptr)
    sub->mdiArea()->setActiveSubWindow(sub);
  else
    activateWindow();
}

// Returns false, doing nothing, when printing is disabled; otherwise it runs the print command.
bool TPlotForm::PrintWindow() {
  if (!print_->isEnabled()) return false;
  print_->trigger();
  return true;
}

void TPlotForm::Destroy() {
  // Deleting the subwindow also deletes this form, which is its child.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    delete sub;
  else
    delete this;
}

void TPlotForm::BuildMenu() {
  plotMenu_ = menuBar()->addMenu(tr("&Plot"));
  // Checks are refreshed each time the menu opens, so they reflect graph changes made elsewhere.
  connect(plotMenu_, &QMenu::aboutToShow, this, [this] { RefreshMenuChecks(); });

  showLegend_ = plotMenu_->addAction(tr("Show &Legend"));
  showLegend_->setCheckable(true);
  connect(showLegend_, &QAction::triggered, this, [this] {
    // Flips the graph flag and shows or hides the list box to match.
    graph_.ShowLegend = !graph_.ShowLegend;
    legend_->setVisible(graph_.ShowLegend);
  });

  showLayers_ = plotMenu_->addAction(tr("Show &Soil Layer"));
  showLayers_->setCheckable(true);
  showLayers_->setVisible(graph_.LayerCount() > 0);
  connect(showLayers_, &QAction::triggered, this, [this] {
    graph_.ShowLayers = !graph_.ShowLayers;
    // LayOut rebuilds layout_ from the graph, which now has the new ShowLayers value, and
    // repaints.
    LayOut();
  });

  QMenu* markers = plotMenu_->addMenu(tr("Show &Markers"));
  // The group is exclusive, so checking one marker item unchecks the rest. Each item's data is the
  // number of increments between markers, with 0 meaning none.
  markerGroup_ = new QActionGroup(this);
  const std::pair<const char*, int> markerItems[] = {{"&Never", 0},
                                                     {"Every &Increment", 1},
                                                     {"Every &2 Increments", 2},
                                                     {"Every &3 Incrments", 3},
                                                     {"Every &5 Increments", 5},
                                                     {"Every &10 Incements", 10}};
  for (const auto& [text, every] : markerItems) {
    QAction* a = markers->addAction(tr(text));
    a->setCheckable(true);
    a->setData(every);
    a->setChecked(graph_.Markers == every);
    markerGroup_->addAction(a);
    // The binding is copied into its own capture, so each item keeps its own count.
    connect(a, &QAction::triggered, this, [this, every = every] { SetMarkers(every); });
  }

  QMenu* fontSize = plotMenu_->addMenu(tr("&Font Size"));
  // SizeFont is in tenths of the default: 10 is the default and 15 is 1.5 times it.
  const std::pair<const char*, int> fontItems[] = {{"&Default", 10},    {"1.5 * Default", 15},
                                                   {"2 * Default", 20}, {"2.5 * Default", 25},
                                                   {"3 * Default", 30}, {"4 * Default", 40}};
  for (const auto& [text, size] : fontItems)
    connect(fontSize->addAction(tr(text)), &QAction::triggered, this,
            [this, size = size] { SetSizeFont(size); });
  fontSize->menuAction()->setVisible(graph_.ShowFontWidth);

  QMenu* lineWidth = plotMenu_->addMenu(tr("&Line Width"));
  const std::pair<const char*, int> widthItems[] = {{"&Default", 1},
                                                    {"2 * Default", 2},
                                                    {"4 * Default", 4},
                                                    {"6 * Default", 6},
                                                    {"10 * Default", 10}};
  for (const auto& [text, width] : widthItems)
    connect(lineWidth->addAction(tr(text)), &QAction::triggered, this,
            [this, width = width] { SetWidthLine(width); });
  lineWidth->menuAction()->setVisible(graph_.ShowFontWidth);

  // Each command calls a std::function member of the form through a pointer-to-member, and only
  // when the hook is set. An unset hook makes its item do nothing.
  auto command = [this](const QString& text, std::function<void(TPlotForm&)> TPlotForm::*hook) {
    QAction* a = plotMenu_->addAction(text);
    connect(a, &QAction::triggered, this, [this, hook] {
      if (this->*hook) (this->*hook)(*this);
    });
    return a;
  };
  command(tr("&Graph Title"), &TPlotForm::OnGraphTitle);
  command(tr("&Edit Legend"), &TPlotForm::OnEditLegend);
  command(tr("&Active Curves"), &TPlotForm::OnActiveCurves);
  print_ = command(tr("&Print..."), &TPlotForm::OnPrint);
  pageSetup_ = command(tr("P&age Setup"), &TPlotForm::OnPageSetup);
  command(tr("&Save To Disk..."), &TPlotForm::OnSaveToDisk);
  // Curve items are appended after this separator by AddCurveItem.
  curveSeparator_ = plotMenu_->addSeparator();
}

void TPlotForm::AddCurveItem(int curve) {
  // Appends at the same position in all three parallel lists. The action's data holds the curve
  // index, so SyncLegendWithActiveCurves can repoint it later.
  legendCurves_.push_back(curve);
  auto* item = new QListWidgetItem(QString::fromStdString(graph_.DisplayName(graph_.Lines(curve))));
  legend_->addItem(item);
  QAction* a = plotMenu_->addAction(item->text());
  a->setCheckable(true);
  a->setChecked(graph_.Lines(curve).Shown);
  a->setData(curve);
  connect(a, &QAction::triggered, this, [this, a] {
    const int c = a->data().toInt();
    if (c < 0 || c >= graph_.LineCount()) return;  // the data changed under the window
    graph_.Lines(c).Shown = !graph_.Lines(c).Shown;
    RefreshLegendItems();
    area_->update();
  });
  curveActions_.push_back(a);
}

// At SizeFont 15 an item is 16 * 15 / 10 = 24 pixels high.
int TPlotForm::LegendItemHeight() const { return kLegendItemHeight * graph_.SizeFont / 10; }

// Each legend item: the curve's name in the colour of its legend position, followed by " *"
// while the curve is shown. The box widens when a marked item no longer fits.
void TPlotForm::RefreshLegendItems() {
  const QFontMetrics metrics(legend_->font());
  int needed = 0;
  for (int k = 0; k < legend_->count() && k < static_cast<int>(legendCurves_.size()); ++k) {
    const int c = legendCurves_[static_cast<std::size_t>(k)];
    if (c >= graph_.LineCount()) continue;
    const TLine& curve = graph_.Lines(c);
    QListWidgetItem* item = legend_->item(k);
    QString text = QString::fromStdString(graph_.DisplayName(curve));
    // The width is measured with " *" whether or not the curve is shown, plus an eighth of an
    // inch, so toggling a curve does not change it.
    needed = std::max(needed, metrics.horizontalAdvance(text + " *") + logicalDpiX() / 8);
    if (curve.Shown) text += " *";
    item->setText(text);
    // A curve with a non-negative Slot keeps its own colour; otherwise it takes the colour of its
    // legend position.
    item->setForeground(ToQColor(CurveColor(curve.Slot >= 0 ? curve.Slot : k)));
    item->setBackground(Qt::white);
    item->setSizeHint(QSize(1, LegendItemHeight()));
  }
  // The box only widens here and never shrinks. It moves back to its automatic spot only if the
  // user has not placed it.
  if (needed + 2 * legend_->frameWidth() > legend_->width()) {
    legend_->resize(needed + 2 * legend_->frameWidth(), legend_->height());
    if (!legendMovedByUser_) PlaceLegendAtPlotCorner();
  }
  legend_->viewport()->update();
}

void TPlotForm::SizeLegend() {
  // The legend font follows SizeFont: at 20, the font is 15 * 20 / 10 = 30 pixels.
  QFont font = TQtCanvas::GraphFont(kLegendFontHeight * graph_.SizeFont / 10);
  legend_->setFont(font);
  const QFontMetrics metrics(font);
  int width = 0;
  for (int k = 0; k < static_cast<int>(legendCurves_.size()); ++k) {
    const int c = legendCurves_[static_cast<std::size_t>(k)];
    if (c >= graph_.LineCount()) continue;
    const QString text = QString::fromStdString(graph_.DisplayName(graph_.Lines(c))) + " *";
    width = std::max(width, metrics.horizontalAdvance(text) + logicalDpiX() / 4);
  }
  // Rows plus 3 pixels. For 4 curves at the default size, the box is 4 * 16 + 3 = 67 pixels plus
  // the frame.
  const int height = legend_->count() * LegendItemHeight() + 3;
  legend_->resize(width + 2 * legend_->frameWidth(), height + 2 * legend_->frameWidth());
  RefreshLegendItems();
  if (!legendMovedByUser_) PlaceLegendAtPlotCorner();
}

void TPlotForm::KeepLegendInside() {
  const QRect client = area_->rect();
  QPoint p = legend_->pos();
  // A legend wider or taller than the area gets a negative upper bound, and the max then pins it
  // to 0.
  p.setX(std::max(0, std::min(p.x(), client.width() - legend_->width())));
  p.setY(std::max(0, std::min(p.y(), client.height() - legend_->height())));
  legend_->move(p);
}

void TPlotForm::RefreshMenuChecks() {
  showLegend_->setChecked(graph_.ShowLegend);
  showLayers_->setChecked(graph_.ShowLayers);
  showLayers_->setVisible(graph_.LayerCount() > 0);
  for (QAction* a : markerGroup_->actions()) a->setChecked(a->data().toInt() == graph_.Markers);
  for (QAction* a : curveActions_) {
    const int c = a->data().toInt();
    // Skips actions whose curve index lies beyond the current line count.
    if (c < graph_.LineCount()) a->setChecked(graph_.Lines(c).Shown);
  }
}

void TPlotForm::SetMarkers(int every) {
  graph_.Markers = every;
  area_->update();
}

void TPlotForm::SetSizeFont(int size) {
  graph_.SizeFont = size;
  // A new font size changes both the legend box and the text room in the layout.
  SizeLegend();
  LayOut();
  if (!legendMovedByUser_) PlaceLegendAtPlotCorner();
}

void TPlotForm::SetWidthLine(int width) {
  graph_.WidthLine = width;
  area_->update();
}

void TPlotForm::LayOut() {
  const QRect client = area_->rect();
  // Text height for the current font scale, which LayoutForWindow uses to size the graph's
  // margins.
  const int h = TextHeight(kWindowFontHeight, graph_.SizeFont);
  layout_ = LayoutForWindow(graph_, {0, 0, client.width(), client.height()}, area_->logicalDpiX(),
                            area_->logicalDpiY(), h, area_->logicalDpiX());
  area_->update();
}

void TPlotForm::AreaResized() {
  // The area can be resized while the constructor runs, before the legend exists.
  if (legend_ == nullptr) return;  // still being built
  // Every resize clears these two output flags.
  LegendIntoOutput = false;
  ScreenPatterns = false;
  LayOut();
  // Until the user moves it, the legend stays at the plot's bottom-right corner whatever size
  // the window takes (maximised on opening, restored, cascaded, tiled).
  if (!legendMovedByUser_) PlaceLegendAtPlotCorner();
  KeepLegendInside();
}

void TPlotForm::PlaceLegendAtPlotCorner() {
  // Where the list covers the fewest points of the curves; the bottom-right corner, over the
  // deepest part of the curves, only when the graph cannot be mapped yet.
  if (current_.XMax != current_.XMin && current_.YMax != current_.YMin) {
    // A negative Covered means no spot was found, and the corner fallback below is used.
    const TLegendSpot spot =
        ChooseLegendSpot(graph_, layout_, current_, legend_->width(), legend_->height());
    if (spot.Covered >= 0) {
      legend_->move(spot.Box.Left, spot.Box.Top);
      return;
    }
  }
  legend_->move(layout_.Plot.Right - legend_->width(), layout_.Plot.Bottom - legend_->height());
}

TRenderOptions TPlotForm::OutputOptions() const {
  TRenderOptions options;
  options.LegendPlacedByUser = legendMovedByUser_;
  options.LegendIntoOutput = LegendIntoOutput;
  options.ScreenPatterns = ScreenPatterns;
  if (width() > 0 && height() > 0) {
    // The fractions are of the whole window, not the plot area: a legend at x 400 in an 800-wide
    // window gives 0.5.
    options.LegendLeftFraction = static_cast<double>(legend_->x()) / width();
    options.LegendTopFraction = static_cast<double>(legend_->y()) / height();
  }
  return options;
}

void TPlotForm::Paint(QWidget& area) {
  QPainter painter(&area);
  TQtCanvas canvas(painter, area.logicalDpiX(), area.logicalDpiY(), kWindowFontHeight);
  TRenderOptions options;  // the window shows its legend as the list box
  // The tick positions drawn are stored in ticks_.
  ticks_ = DrawGraph(canvas, graph_, layout_, current_, options);
  if (banding_) {
    // The band's outline inverts the pixels under it.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::white, 0));
    painter.setBrush(Qt::NoBrush);
    const int left = std::min(bandAnchor_.X, bandCorner_.X);
    const int top = std::min(bandAnchor_.Y, bandCorner_.Y);
    painter.drawRect(QRect(left, top, std::abs(bandCorner_.X - bandAnchor_.X),
                           std::abs(bandCorner_.Y - bandAnchor_.Y)));
  }
}

void TPlotForm::PressAt(TPixelPoint point, Qt::MouseButton button) {
  // Presses outside the plot rectangle start neither a band nor a zoom out.
  if (!layout_.Plot.Contains(point.X, point.Y)) return;
  if (button == Qt::LeftButton) {
    banding_ = true;
    bandAnchor_ = point;
    bandCorner_ = point;
    area_->update();
  } else if (button == Qt::RightButton) {
    double x, y;
    // Converts the click to data coordinates in the current range, so the zoom out is centred
    // where the user clicked.
    UnmapPoint(layout_, current_, graph_.XOnTop, point.X, point.Y, x, y);
    ZoomOut(current_, full_, x, y);
    area_->update();
  }
}

void TPlotForm::MoveTo(TPixelPoint point) {
  // Clamping keeps both the title's coordinates and the band's corner inside the plot when the
  // cursor leaves it.
  const TPixelPoint clamped = ClampIntoPlot(layout_, point);
  double x, y;
  UnmapPoint(layout_, current_, graph_.XOnTop, clamped.X, clamped.Y, x, y);
  setWindowTitle(QString::fromStdString(PositionCaption(graph_.Caption, x, y)));
  if (banding_) {
    bandCorner_ = clamped;
    area_->update();
  }
}

void TPlotForm::ReleaseAt(TPixelPoint point, Qt::MouseButton button) {
  if (button != Qt::LeftButton || !banding_) return;
  banding_ = false;
  // The release point is clamped like the moves, so the band ends on the plot's edge.
  ZoomToBand(current_, full_, layout_, graph_.XOnTop, bandAnchor_, ClampIntoPlot(layout_, point));
  area_->update();
}

void TPlotForm::ToggleCurveAtLegendPosition(int position) {
  // Positions outside the legend, and curves beyond the line count, are ignored.
  if (position < 0 || position >= static_cast<int>(legendCurves_.size())) return;
  const int c = legendCurves_[static_cast<std::size_t>(position)];
  if (c >= graph_.LineCount()) return;
  graph_.Lines(c).Shown = !graph_.Lines(c).Shown;
  RefreshLegendItems();
  RefreshMenuChecks();
  area_->update();
}

void TPlotForm::SyncLegendWithActiveCurves() {
  std::vector<int> active;
  for (int i = 0; i < graph_.LineCount(); ++i)
    if (graph_.Lines(i).Active) active.push_back(i);
  // Surplus items go from the end; missing ones are appended.
  while (legendCurves_.size() > active.size()) {
    delete legend_->takeItem(legend_->count() - 1);
    delete curveActions_.back();
    curveActions_.pop_back();
    legendCurves_.pop_back();
  }
  for (std::size_t k = 0; k < active.size(); ++k) {
    if (k < legendCurves_.size()) {
      legendCurves_[k] = active[k];
      curveActions_[k]->setData(active[k]);
      curveActions_[k]->setChecked(graph_.Lines(active[k]).Shown);
    } else {
      AddCurveItem(active[k]);
    }
  }
  // Repointed positions get their new names here.
  RefreshLegendNames();
  SizeLegend();
  area_->update();
}

void TPlotForm::RefreshLegendNames() {
  for (std::size_t k = 0; k < legendCurves_.size(); ++k) {
    const int c = legendCurves_[k];
    if (c >= graph_.LineCount()) continue;
    curveActions_[k]->setText(QString::fromStdString(graph_.DisplayName(graph_.Lines(c))));
  }
  RefreshLegendItems();
}

bool TPlotForm::eventFilter(QObject* watched, QEvent* event) {
  if (legend_ == nullptr || watched != legend_->viewport())
    return QMainWindow::eventFilter(watched, event);
  // Presses, double-clicks and releases are consumed, so the list never acts on them itself. Moves
  // pass through unless a drag is under way.
  switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QListWidgetItem* item = legend_->itemAt(e->pos());
      if (item != nullptr) ToggleCurveAtLegendPosition(legend_->row(item));
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() == Qt::LeftButton) {
        draggingLegend_ = true;
        // The grab point in the list's own coordinates, so the spot under the cursor stays under
        // it during the drag.
        legendGrab_ = legend_->viewport()->mapTo(legend_, e->pos());
      }
      return true;
    }
    case QEvent::MouseMove: {
      if (!draggingLegend_) return false;
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint inArea = area_->mapFromGlobal(e->globalPosition().toPoint()) - legendGrab_;
      // Once dragged, the legend is no longer moved automatically on resizes, font changes or
      // widening.
      legendMovedByUser_ = true;
      legend_->move(inArea);
      KeepLegendInside();
      return true;
    }
    case QEvent::MouseButtonRelease:
      draggingLegend_ = false;
      return true;
    default:
      return false;
  }
}

}  // namespace corvex
