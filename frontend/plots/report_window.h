#pragma once
// The report of a run in a window of the program: read-only, fixed-width, with Find (Ctrl+F,
// next F3 and previous Shift+F3), Copy, Print through a preview, Save as PDF, a jump list to
// the report's sections, and the external text viewer on request. Printed pages follow the
// report's own page breaks.

#include <QMainWindow>
#include <QString>
#include <functional>
#include <vector>

#include "plots/printable_window.h"
#include "results/report_outline.h"

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QToolBar;

namespace corvex {

class TMessageLayer;

class TReportWindow : public QMainWindow, public TPrintableWindow {
  Q_OBJECT

 public:
  TReportWindow(TMessageLayer& messages, QWidget* parent = nullptr);

  // Reads the report file; false (window left empty) when it cannot be read.
  bool Load(const QString& path);
  const QString& Path() const { return path_; }

  // Finds the text from the cursor on (backward when `backward`), starting over at the other
  // end when needed; false when the report does not hold it.
  bool Find(const QString& text, bool backward = false);
  // Moves to the start of a section of the jump list.
  void JumpToSection(int index);
  // What heads and foots every printed page: the project's title and job number at the top;
  // "Page i of N", the date and the program at the bottom.
  struct TPageFrame {
    QString Title;
    QString JobNumber;
    QString Program;
  };
  TPageFrame PageFrame;
  // Draws the report on the printer, page by page.
  void PaintReport(QPrinter& printer) const;
  // Writes the report as a PDF file; false when it cannot be written.
  bool SaveAsPdf(const QString& file) const;
  void PrintClick();
  // TPrintableWindow: the main window's File > Print (Ctrl+P) prints the active report.
  bool PrintWindow() override {
    PrintClick();
    return true;
  }
  void SaveAsPdfClick();

  QPlainTextEdit* Editor() const { return editor_; }
  QComboBox* SectionList() const { return sections_; }
  QLineEdit* FindField() const { return findField_; }
  const std::vector<TReportSection>& Sections() const { return outline_; }

  // The external text viewer (installed by the main window).
  std::function<void(const QString&)> OnOpenExternal;
  // How modal dialogs are run (tests answer them themselves).
  std::function<int(QDialog&)> RunDialog;
  // Chooses the PDF file to write; empty on Cancel.
  std::function<QString()> ChoosePdfFile;

 private:
  void BuildMenuAndBars();
  void ShowFindBar();
  int Run(QDialog& dialog);

  TMessageLayer& messages_;
  QString path_;
  std::vector<std::string> lines_;
  std::vector<TReportSection> outline_;
  QPlainTextEdit* editor_ = nullptr;
  QComboBox* sections_ = nullptr;
  QLineEdit* findField_ = nullptr;
  QLabel* findStatus_ = nullptr;
  QToolBar* findBar_ = nullptr;
};

}  // namespace corvex
