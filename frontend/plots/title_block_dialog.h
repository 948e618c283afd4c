#pragma once
// The small dialog of File > Calculation Report (PDF)...: the engineer, the checker, the
// revision and the date of the report's title block, and the paper it is printed on.

#include <QDialog>

#include "plots/report_pages.h"
#include "project/title_block.h"

class QComboBox;
class QLineEdit;

namespace corvex {

class TTitleBlockDialog : public QDialog {
  Q_OBJECT

 public:
  TTitleBlockDialog(const TTitleBlock& block, TReportPaper paper, QWidget* parent = nullptr);

  TTitleBlock Block() const;
  TReportPaper Paper() const;

  QLineEdit* Engineer = nullptr;
  QLineEdit* Checker = nullptr;
  QLineEdit* Revision = nullptr;
  QLineEdit* Date = nullptr;
  QComboBox* PaperBox = nullptr;
};

}  // namespace corvex
