/*
 * Shows a plain-text run report in a read-only, non-wrapping, fixed-width editor, and prints it
 * with a header and footer on every page. Load reads the file into lines_, derives the section
 * outline from those lines, and fills the editor and the jump list; Find, JumpToSection and
 * PaintReport all work from that state. Print and Save as PDF share PaintReport. When they are
 * set, RunDialog and ChoosePdfFile take over the modal dialogs.
 */
#include "plots/report_window.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolBar>
#include <algorithm>

#include "plots/qt_print_preview.h"
#include "project/message_layer.h"

namespace corvex {

namespace {

// The report's fixed-width font; 9 points on paper keeps its 80-column lines on a page.
QFont ReportFont(qreal points) {
  // Liberation Mono is installed with the program's dependencies; any monospaced font stands in.
  QFont font(QStringLiteral("Liberation Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSizeF(points);
  return font;
}

}  // namespace

TReportWindow::TReportWindow(TMessageLayer& messages, QWidget* parent)
    : QMainWindow(parent), messages_(messages) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("ReportWindow"));
  editor_ = new QPlainTextEdit(this);
  editor_->setReadOnly(true);
  editor_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setFont(ReportFont(10));
  setCentralWidget(editor_);
  BuildMenuAndBars();
  resize(900, 700);
}

void TReportWindow::BuildMenuAndBars() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Report"));
  // Each action is also added to the window itself, so its shortcut works while focus is in the
  // editor or the find field. The widget-with-children context keeps the shortcut from firing in
  // other open windows.
  auto add = [&](const QString& text, const QKeySequence& key, auto slot) {
    QAction* a = menu->addAction(text);
    if (!key.isEmpty()) a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  add(QStringLiteral("&Find..."), QKeySequence::Find, [this] { ShowFindBar(); });
  // With an empty find field, Next and Previous open the find bar instead of searching.
  add(QStringLiteral("Find &Next"), QKeySequence::FindNext, [this] { Find(findField_->text()); });
  add(QStringLiteral("Find &Previous"), QKeySequence::FindPrevious,
      [this] { Find(findField_->text(), true); });
  menu->addSeparator();
  add(QStringLiteral("&Copy"), QKeySequence::Copy, [this] { editor_->copy(); });
  add(QStringLiteral("Select &All"), QKeySequence::SelectAll, [this] { editor_->selectAll(); });
  menu->addSeparator();
  // Ctrl+P belongs to the main window's File > Print, which sends it to the active report.
  add(QStringLiteral("&Print..."), QKeySequence(), [this] { PrintClick(); });
  add(QStringLiteral("Save as P&DF..."), QKeySequence(), [this] { SaveAsPdfClick(); });
  add(QStringLiteral("Open in &External Viewer"), QKeySequence(), [this] {
    if (OnOpenExternal) OnOpenExternal(path_);
  });
  menu->addSeparator();
  add(QStringLiteral("&Close"), QKeySequence(), [this] {
    if (parentWidget() != nullptr)
      parentWidget()->close();
    else
      close();
  });

  QToolBar* jump = addToolBar(QStringLiteral("Sections"));
  jump->setMovable(false);
  jump->addWidget(new QLabel(QStringLiteral(" Go to section: "), jump));
  sections_ = new QComboBox(jump);
  sections_->setMinimumContentsLength(28);
  jump->addWidget(sections_);
  // activated fires only on a user's choice, so the setCurrentIndex inside JumpToSection does not
  // call back here.
  connect(sections_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { JumpToSection(index); });

  findBar_ = addToolBar(QStringLiteral("Find"));
  findBar_->setMovable(false);
  findBar_->addWidget(new QLabel(QStringLiteral(" Find: "), findBar_));
  findField_ = new QLineEdit(findBar_);
  findField_->setClearButtonEnabled(true);
  findField_->setMinimumWidth(200);
  findBar_->addWidget(findField_);
  connect(findField_, &QLineEdit::returnPressed, this, [this] { Find(findField_->text()); });
  connect(findBar_->addAction(QStringLiteral("Next")), &QAction::triggered, this,
          [this] { Find(findField_->text()); });
  connect(findBar_->addAction(QStringLiteral("Previous")), &QAction::triggered, this,
          [this] { Find(findField_->text(), true); });
  findStatus_ = new QLabel(findBar_);
  findBar_->addWidget(findStatus_);
}

bool TReportWindow::Load(const QString& path) {
  path_ = path;
  setWindowTitle(QStringLiteral("Report - ") + QFileInfo(path).fileName());
  QFile file(path);
  // A failed open returns before lines_, the outline, the editor text and the jump list are
  // touched, though path_ and the title already name the new file.
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  lines_ = ReportLines(bytes.toStdString());
  outline_ = ReportSections(lines_);
  QStringList shown;
  // Each entry of lines_ becomes one editor block, joined by newlines, so block number i is line
  // i; the outline's Line values index both.
  for (const std::string& line : lines_) shown << QString::fromLocal8Bit(line.c_str());
  editor_->setPlainText(shown.join('\n'));
  sections_->clear();
  for (const TReportSection& s : outline_) sections_->addItem(QString::fromStdString(s.Name));
  return true;
}

void TReportWindow::ShowFindBar() {
  findBar_->show();
  findField_->setFocus();
  findField_->selectAll();
}

bool TReportWindow::Find(const QString& text, bool backward) {
  if (text.isEmpty()) {
    ShowFindBar();
    return false;
  }
  const QTextDocument::FindFlags flags =
      backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  bool found = editor_->find(text, flags);
  if (!found) {
    // Start over at the other end of the report.
    QTextCursor cursor = editor_->textCursor();
    // A miss from the cursor restarts at the start (or at the end when going backward); when the
    // second search also misses, the cursor is left at that end.
    cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    editor_->setTextCursor(cursor);
    found = editor_->find(text, flags);
  }
  findStatus_->setText(found ? QString()
                             : QStringLiteral("  \"%1\" is not in the report.").arg(text));
  return found;
}

void TReportWindow::JumpToSection(int index) {
  // Rejects -1, which an empty jump list reports, and any index past the outline.
  if (index < 0 || index >= static_cast<int>(outline_.size())) return;
  sections_->setCurrentIndex(index);
  const QTextBlock block =
      editor_->document()->findBlockByNumber(outline_[static_cast<std::size_t>(index)].Line);
  QTextCursor cursor(block);
  editor_->setTextCursor(cursor);
  // The section's first line at the top of the window.
  editor_->verticalScrollBar()->setValue(block.blockNumber());
  editor_->setFocus();
}

// Lines per page come from the paint rectangle: with a 3000-pixel-high rectangle and a 50-pixel
// line spacing, 3000 / 50 - 4 = 56 report lines fit between the two-line header and the two-line
// footer, and never fewer than 1. Nothing is drawn when the painter cannot begin on the printer.
void TReportWindow::PaintReport(QPrinter& printer) const {
  printer.setDocName(QFileInfo(path_).fileName());
  QPainter painter;
  if (!painter.begin(&printer)) return;
  // Font and metrics are bound to the printer, so sizes are measured in its pixels, not the
  // screen's.
  const QFont font(ReportFont(9), &printer);
  painter.setFont(font);
  const QFontMetrics metrics(font, &printer);
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const int lineHeight = std::max(1, metrics.lineSpacing());
  // Two lines of the page each for the header and the footer (text and rule).
  const int frameLines = 2;
  const int perPage = std::max(1, page.height() / lineHeight - 2 * frameLines);
  const std::vector<TReportPage> pages = ReportPages(lines_, perPage);
  const int count = static_cast<int>(pages.size());
  const QString date = QDate::currentDate().toString(Qt::ISODate);
  const int width = page.width();
  const int footerTop = page.height() - lineHeight;
  for (int p = 0; p < count; ++p) {
    // begin() already opened the first page, so a new page is started only between pages.
    if (p > 0) printer.newPage();
    const QRect header(0, 0, width, lineHeight);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, PageFrame.Title);
    if (!PageFrame.JobNumber.isEmpty())
      painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, "Job " + PageFrame.JobNumber);
    painter.drawLine(0, lineHeight + lineHeight / 4, width, lineHeight + lineHeight / 4);
    int y = frameLines * lineHeight + metrics.ascent();
    // First is inclusive and Last exclusive; each line is drawn at its baseline, one line spacing
    // apart.
    for (int i = pages[p].First; i < pages[p].Last; ++i) {
      painter.drawText(0, y, QString::fromLocal8Bit(lines_[static_cast<std::size_t>(i)].c_str()));
      y += lineHeight;
    }
    const QRect footer(0, footerTop, width, lineHeight);
    painter.drawLine(0, footerTop - lineHeight / 4, width, footerTop - lineHeight / 4);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, date);
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter,
                     QString("Page %1 of %2").arg(p + 1).arg(count));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, PageFrame.Program);
  }
  painter.end();
}

// Uses 15 mm margins on every side. PaintReport returns nothing, so success is judged by the file
// existing with a nonzero size afterwards.
bool TReportWindow::SaveAsPdf(const QString& file) const {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  PaintReport(printer);
  return QFileInfo(file).size() > 0;
}

int TReportWindow::Run(QDialog& dialog) { return RunDialog ? RunDialog(dialog) : dialog.exec(); }

void TReportWindow::PrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  QFileInfo info(path_);
  // Offers a PDF file beside the report, named after it: run1.out gives run1-report.pdf.
  OfferPdfTarget(printer, info.dir().filePath(info.completeBaseName() + "-report.pdf"));
  PrintWithPreview(
      this, printer, [this](QPrinter& target) { PaintReport(target); }, RunDialog);
}

void TReportWindow::SaveAsPdfClick() {
  QString file;
  if (ChoosePdfFile) {
    file = ChoosePdfFile();
  } else {
    QFileInfo info(path_);
    QFileDialog dialog(this, QStringLiteral("Save Report as PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF document (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(info.dir().filePath(info.completeBaseName() + ".pdf"));
    if (Run(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      file = dialog.selectedFiles().front();
  }
  // An empty name means the choice was cancelled; nothing is written or reported.
  if (file.isEmpty()) return;
  if (!SaveAsPdf(file))
    messages_.ShowMessage("The report could not be written to " + file.toStdString() + ".");
}

}  // namespace corvex
