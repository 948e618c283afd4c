/*
 * Implements three small editor windows: control options, project title and the t-z printing
 * switch. Each constructor builds the widgets and ends with FormActivate. LoadControls copies the
 * values from the project or host into the widgets, and StoreControls writes them back; the
 * numeric and title conversions live in option_windows_logic. User edits call MarkModified.
 */
#include "editors/option_windows.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/editor_opener.h"
#include "editors/option_windows_logic.h"
#include "project/domain_codes.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "qt/close_button.h"
#include "qt/data_edit.h"
#include "qt/editor_host.h"

namespace corvex {

// ---- control options ----

TDlgOptions::TDlgOptions(TEditorHost& host, QWidget* parent) : TEditorWindow(host, parent) {
  setObjectName("DlgOptions");
  setWindowTitle("Control Options");
  auto* layout = new QVBoxLayout(this);
  auto* print = new QGroupBox("Print Controls", this);
  auto* p = new QGridLayout(print);
  // Increment length, at most 500, with its units set from the project on each load.
  DataEdit3 = NewField("Length of each computation &increment ", "L2");
  DataEdit3->setObjectName("DataEdit3");
  DataEdit3->SetMaxVal(500);
  DataEdit3->SetNumber(1.0);
  // Print interval, limited to 1 to 500 and rounded to a whole number when stored.
  DataEdit2 = NewField("&Print only every ");
  DataEdit2->setObjectName("DataEdit2");
  DataEdit2->SetMinVal(1);
  DataEdit2->SetMaxVal(500);
  DataEdit2->SetNumber(1);
  p->addWidget(DataEdit3->EditLabel(), 0, 0);
  p->addWidget(DataEdit3, 0, 1);
  p->addWidget(DataEdit2->EditLabel(), 1, 0);
  p->addWidget(DataEdit2, 1, 1);
  p->addWidget(new QLabel("computation increment(s)", print), 1, 2);
  layout->addWidget(print);
  auto* editor = new QGroupBox("Text Editor", this);
  auto* e = new QHBoxLayout(editor);
  EdtWord = new QLineEdit(editor);
  EdtWord->setObjectName("EdtWord");
  BtnBrowse = new QPushButton("&Browse...", editor);
  BtnBrowse->setObjectName("BtnBrowse");
  e->addWidget(EdtWord);
  e->addWidget(BtnBrowse);
  layout->addWidget(editor);
  layout->addWidget(CloseButton(this), 0, Qt::AlignRight);
  // textEdited fires only on user typing, not on setText, so loading the command does not mark the
  // window modified.
  connect(EdtWord, &QLineEdit::textEdited, this, [this] { MarkModified(); });
  connect(BtnBrowse, &QPushButton::clicked, this, [this] {
    // The dialog starts from the current command text and filters for executables, with an All
    // Files fallback.
    QFileDialog dialog(this, QString(), EdtWord->text(), "Programs (*.exe *.com);;All Files (*)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The text is replaced only when a file was accepted. setText emits no textEdited signal, so
    // the window is marked modified explicitly.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      EdtWord->setText(dialog.selectedFiles().front());
      MarkModified();
    }
  });
  FormActivate();
}

void TDlgOptions::LoadControls() {
  DataEdit3->SetUnits(Project().Units);
  DataEdit2->SetNumber(Project().PrintEvery);
  // A stored increment below 0.000001 is shown as 1.
  DataEdit3->SetNumber(ShownIncrement(Project().Increment));
  // The word processor command belongs to the host, not to the project.
  EdtWord->setText(Host().WordProcessorCommand());
}

void TDlgOptions::StoreControls() {
  // The field value is rounded to the nearest whole number, so 2.6 is stored as 3.
  Project().PrintEvery = StoredPrintEvery(DataEdit2->Number());
  Project().Increment = DataEdit3->Number();
  Host().SetWordProcessorCommand(EdtWord->text());
}

// ---- project title ----

TdlgTitle::TdlgTitle(TEditorHost& host, QWidget* parent) : TEditorWindow(host, parent) {
  setObjectName("dlgTitle");
  setWindowTitle("Project Title");
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Enter line of text for project description:", this), 0, 0, 1, 2);
  TitleMemo = new QLineEdit(this);
  TitleMemo->setObjectName("TitleMemo");
  // The field accepts at most 80 characters, the same limit TitleLine applies on store.
  TitleMemo->setMaxLength(80);
  TitleMemo->setMinimumWidth(480);
  layout->addWidget(TitleMemo, 1, 0, 1, 2);
  DataEdit1 = new QLineEdit(this);
  DataEdit1->setObjectName("DataEdit1");
  DataEdit2 = new QLineEdit(this);
  DataEdit2->setObjectName("DataEdit2");
  layout->addWidget(new QLabel("Name of the Designer : ", this), 2, 0);
  layout->addWidget(DataEdit1, 2, 1);
  layout->addWidget(new QLabel("Job Number : ", this), 3, 0);
  layout->addWidget(DataEdit2, 3, 1);
  layout->addWidget(CloseButton(this), 4, 1, Qt::AlignRight);
  for (QLineEdit* edit : {DataEdit1, DataEdit2})
    connect(edit, &QLineEdit::textEdited, this, [this] { MarkModified(); });
  FormActivate();
}

void TdlgTitle::LoadControls() {
  TitleMemo->setText(QString::fromStdString(Project().Title));
  DataEdit1->setText(QString::fromStdString(Project().Designer));
  // An empty job number leaves the field's current text in place.
  if (!Project().JobNumber.empty()) DataEdit2->setText(QString::fromStdString(Project().JobNumber));
}

void TdlgTitle::StoreControls() {
  // Designer and job number are always written. The host is marked modified only when StoreTitle
  // reports that the title itself changed.
  if (StoreTitle(Project(), TitleLine(TitleMemo->text().toStdString()),
                 DataEdit1->text().toStdString(), DataEdit2->text().toStdString()))
    Host().SetModified(true);
}

// ---- extra t-z depths ----

TDlgTZPrint::TDlgTZPrint(TEditorHost& host, QWidget* parent) : TEditorWindow(host, parent) {
  setObjectName("DlgTZPrint");
  setWindowTitle("Option of Printing t-z Curves");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("t-z Curves for Verification", this);
  auto* g = new QHBoxLayout(group);
  ChkPrint = new QCheckBox("&Print Internally-Generated", group);
  ChkPrint->setObjectName("ChkPrint");
  EditDepths = new QPushButton("Edit Depths", group);
  EditDepths->setObjectName("EditDepths");
  g->addWidget(ChkPrint);
  g->addWidget(EditDepths);
  layout->addWidget(group);
  layout->addWidget(CloseButton(this), 0, Qt::AlignRight);
  // clicked passes the new check state, so Edit Depths is enabled only while printing is on.
  connect(ChkPrint, &QCheckBox::clicked, this, [this](bool on) {
    EditDepths->setEnabled(on);
    MarkModified();
  });
  connect(EditDepths, &QPushButton::clicked, this,
          [this] { OpenTableWindow(Host(), Tables().TblTZDepth); });
  FormActivate();
}

void TDlgTZPrint::LoadControls() {
  ChkPrint->setChecked(IsOn(Project().ExtraTZ));
  // After loading, Edit Depths follows the check box, just as it does after a click.
  EditDepths->setEnabled(ChkPrint->isChecked());
}

void TDlgTZPrint::StoreControls() {
  Project().ExtraTZ = Code(ChkPrint->isChecked() ? TSwitch::On : TSwitch::Off);
}

}  // namespace corvex
