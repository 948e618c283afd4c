#include "plots/title_block_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvex {

namespace {

QLineEdit* Field(QWidget* parent, const std::string& text, const char* name) {
  auto* field = new QLineEdit(QString::fromStdString(text), parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setMaxLength(120);
  field->setMinimumWidth(280);
  return field;
}

}  // namespace

TTitleBlockDialog::TTitleBlockDialog(const TTitleBlock& block, TReportPaper paper, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TitleBlockDialog"));
  setWindowTitle(QStringLiteral("Calculation Report"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QStringLiteral("The title block of the report, kept beside the project:"), this));
  auto* form = new QFormLayout;
  Engineer = Field(this, block.Engineer, "Engineer");
  Checker = Field(this, block.Checker, "Checker");
  Revision = Field(this, block.Revision, "Revision");
  Date = Field(this, block.Date, "Date");
  PaperBox = new QComboBox(this);
  PaperBox->setObjectName(QStringLiteral("Paper"));
  PaperBox->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
  PaperBox->setCurrentIndex(paper == TReportPaper::Letter ? 1 : 0);
  form->addRow(QStringLiteral("&Engineer:"), Engineer);
  form->addRow(QStringLiteral("&Checker:"), Checker);
  form->addRow(QStringLiteral("&Revision:"), Revision);
  form->addRow(QStringLiteral("&Date:"), Date);
  form->addRow(QStringLiteral("&Paper:"), PaperBox);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Preview..."));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

TTitleBlock TTitleBlockDialog::Block() const {
  return {Engineer->text().trimmed().toStdString(), Checker->text().trimmed().toStdString(),
          Revision->text().trimmed().toStdString(), Date->text().trimmed().toStdString()};
}

TReportPaper TTitleBlockDialog::Paper() const {
  return PaperBox->currentIndex() == 1 ? TReportPaper::Letter : TReportPaper::A4;
}

}  // namespace corvex
