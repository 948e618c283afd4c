/*
 * Builds an editor window with three radio buttons that choose the critical-depth mode, and a
 * length field that appears only for the third, user-specified mode. The base window calls
 * LoadControls to check the button indexed by the project's CriticalDepthMode and fill the depth.
 * StoreControls writes the checked index and the depth back. Clicking any button updates the
 * field's visibility and marks the project modified.
 */
#include "editors/critical_depth_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "project/domain_codes.h"
#include "project/program_data.h"
#include "qt/data_edit.h"
#include "qt/editor_host.h"

namespace corvex {

TDlgBlock::TDlgBlock(TEditorHost& host, QWidget* parent) : TEditorWindow(host, parent) {
  setObjectName("DlgBlock");
  setWindowTitle("Critical Depths Used by US Army Method");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("User Options", this);
  auto* g = new QGridLayout(group);
  const char* captions[3] = {
      "Original Recommendations (10 to 20 Pile Diameter based on the Density).",
      "Critical Depth at the  Effective Stress Reaching 3500 psf or 185 kPa.",
      "User-Specified Critical Depth"};
  for (int i = 0; i < 3; ++i) {
    Options[i] = new QRadioButton(captions[i], group);
    g->addWidget(Options[i], i, 0);
    connect(Options[i], &QRadioButton::clicked, this, [this] {
      ShowField();
      MarkModified();
    });
  }
  // The field sits in the third button's grid row, so it lines up with the user-specified choice;
  // its label goes in the next column.
  DepthField = NewField("", "L2");
  g->addWidget(DepthField, 2, 1);
  g->addWidget(DepthField->EditLabel(), 2, 2);
  layout->addWidget(group);
  auto* close = new QPushButton("Close", this);
  connect(close, &QPushButton::clicked, this, [this] { CloseWindow(); });
  layout->addWidget(close, 0, Qt::AlignRight);
  // Loading once at construction gives the buttons and the field's visibility their project values
  // before the window is first shown.
  FormActivate();
}

void TDlgBlock::ShowField() {
  const bool user = Options[2]->isChecked();
  DepthField->setVisible(user);
  DepthField->EditLabel()->setVisible(user);
}

void TDlgBlock::LoadControls() {
  const TProgramData& p = Project();
  DepthField->SetUnits(p.Units);
  // The check guards the index into the three-element Options array; a mode it rejects leaves the
  // buttons as they were.
  if (IsCode<TCriticalDepthMode>(p.CriticalDepthMode))
    Options[p.CriticalDepthMode]->setChecked(true);
  DepthField->SetNumber(p.CriticalDepth);
  ShowField();
}

void TDlgBlock::StoreControls() {
  TProgramData& p = Project();
  for (int i = 0; i < 3; ++i)
    if (Options[i]->isChecked()) p.CriticalDepthMode = i;
  // The depth is stored even while the field is hidden, so a value entered earlier survives a
  // switch to another mode.
  p.CriticalDepth = DepthField->Number();
}

}  // namespace corvex
