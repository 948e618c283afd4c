// The control-options window, the project-title window and the extra t-z depths window.
#pragma once

#include "editors/editor_window.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace corvex {

// Edits the print increment and print interval, and the text-editor command; Browse fills the
// command from a file dialog.
class TDlgOptions : public TEditorWindow {
  Q_OBJECT
 public:
  explicit TDlgOptions(TEditorHost& host, QWidget* parent = nullptr);
  TDataEdit* DataEdit3 = nullptr;  // increment length
  TDataEdit* DataEdit2 = nullptr;  // print interval
  // The text-editor command, kept by the host rather than the project.
  QLineEdit* EdtWord = nullptr;
  QPushButton* BtnBrowse = nullptr;

 protected:
  void LoadControls() override;
  void StoreControls() override;
};

// Edits the project title, designer and job number; only a changed title counts as a project
// change.
class TdlgTitle : public TEditorWindow {
  Q_OBJECT
 public:
  explicit TdlgTitle(TEditorHost& host, QWidget* parent = nullptr);
  QLineEdit* TitleMemo = nullptr;
  QLineEdit* DataEdit1 = nullptr;  // designer
  QLineEdit* DataEdit2 = nullptr;  // job number

 protected:
  void LoadControls() override;
  void StoreControls() override;
};

// Switches the printing of internally generated t-z curves; Edit Depths opens the depth table.
class TDlgTZPrint : public TEditorWindow {
  Q_OBJECT
 public:
  explicit TDlgTZPrint(TEditorHost& host, QWidget* parent = nullptr);
  QCheckBox* ChkPrint = nullptr;
  QPushButton* EditDepths = nullptr;

 protected:
  void LoadControls() override;
  void StoreControls() override;
};

}  // namespace corvex
