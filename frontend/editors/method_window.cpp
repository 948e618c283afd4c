/*
 * Builds the two-tab computation-methods editor and mirrors its controls to and from
 * TMethodChoices. Choices reads every widget into a choices value, and ShowChoices writes one
 * back. ShowWindows runs after each click: it applies TMethodWindowLogic's rules, rewrites the
 * check boxes, sets what is enabled or visible and marks the window modified. LoadControls fills
 * the window from the project through TMethodWindowLogic::Load; StoreControls reads it back,
 * stores it with TMethodWindowLogic::Store and refreshes the material and table windows. In every
 * per-method array, method code k sits at index k − 1.
 */
#include "editors/method_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editors/editor_opener.h"
#include "project/domain_codes.h"
#include "project/program_data.h"
#include "qt/data_edit.h"
#include "qt/editor_host.h"

namespace corvex {

namespace {
// Object names of the nine transfer radio buttons, in method-code order: entry i belongs to the
// button whose group id and method code are i + 1.
const char* const kTransferNames[9] = {"OptFHWA", "OptUSCOE",         "OptLamda",
                                       "OptAPI",  "OptUserSpecified", "OptNGI",
                                       "OptMTD",  "OptFugro",         "OptUWA"};
// The (*) and (**) markers match the two note labels under the group on the settlement page; '&'
// marks the Qt keyboard mnemonic.
const char* const kTransferCaptions[9] = {"&FHWA (Federal Highway Administration) (*)",
                                          "USACE (U.S. Army &Corps of Engineers) (*)",
                                          "Revised &Lambda (*)",
                                          "&API RP 2A (American Petroleum Institute) (**)",
                                          "Load-transfer Units specified by &User (*)",
                                          "&NGI (Norwegian Geotechnical Institute) (**)",
                                          "&ICP/MTD (Imperial College of London) (**)",
                                          "Fugro (Offshore Driven Piles in Sand) (**)",
                                          "UWA (University of Western Australia) (**)"};
// Captions of the nine capacity check boxes, in the same method-code order as the transfer
// captions.
const char* const kCapacityCaptions[9] = {"&FHWA (Federal Highway Administration) ",
                                          "USACE (U.S. Army &Corps of Engineers) ",
                                          "Revised Lambda ",
                                          "&API RP 2A (American Petroleum Institute) ",
                                          "Load-transfer Units specified by &User",
                                          "&NGI (Norwegian Geotechnical Institute) ",
                                          "&ICP/MTD (Imperial College of London) ",
                                          "Fugro (Offshore Driven Piles in Sand) ",
                                          "UWA (University of Western Australia) "};
}  // namespace

// Creates both tab pages, which assign every control pointer, before FormActivate runs as the last
// step.
TfrmWaterDepth::TfrmWaterDepth(TEditorHost& host, QWidget* parent) : TEditorWindow(host, parent) {
  setObjectName("frmWaterDepth");
  setWindowTitle("Computation Methods");
  auto* layout = new QVBoxLayout(this);
  Pages = new QTabWidget(this);
  Pages->addTab(BuildSettlementPage(), "Method for Load Settlement");
  Pages->addTab(BuildCapacityPage(), "Method for Pile Capacity");
  layout->addWidget(Pages);
  FormActivate();
}

QWidget* TfrmWaterDepth::BuildSettlementPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* group = new QGroupBox("Method for Unit Load Transfers", page);
  auto* g = new QVBoxLayout(group);
  g->addWidget(new QLabel("(and shape of Load-Transfer Curves)", group));
  // The group is owned by the window and is exclusive, so only one transfer method can be checked;
  // its ids 1 to 9 are the method codes.
  auto* buttons = new QButtonGroup(this);
  for (int i = 0; i < 9; ++i) {
    TransferOptions[i] = new QRadioButton(kTransferCaptions[i], group);
    TransferOptions[i]->setObjectName(kTransferNames[i]);
    buttons->addButton(TransferOptions[i], i + 1);
    g->addWidget(TransferOptions[i]);
    // Every transfer click goes through ShowWindows, which checks the matching capacity box, moves
    // the LS label and marks the window modified.
    connect(TransferOptions[i], &QRadioButton::clicked, this, [this] { ShowWindows(); });
  }
  layout->addWidget(group);
  layout->addWidget(new QLabel("Notes on shape of load-transfer curves:", page));
  layout->addWidget(new QLabel("(*) Uses Reese/Skepmton/Mosher curves", page));
  layout->addWidget(new QLabel("(**) Uses API RP 2A Curves", page));
  auto* factors = new QGroupBox("Factors for t-z and Q-w Curves", page);
  auto* f = new QVBoxLayout(factors);
  // OptHigh and OptLow share the factors group box as parent, so Qt's auto-exclusive radio buttons
  // keep exactly one of them checked once one is set.
  OptHigh = new QRadioButton("Use Unfactored Unit Side Friction and Unit Tip Resistance", factors);
  OptHigh->setObjectName("OptHigh");
  OptLow = new QRadioButton("Use Reduced Unit Side Friction and Unit Tip Resistance", factors);
  OptLow->setObjectName("OptLow");
  for (QRadioButton* b : {OptHigh, OptLow}) {
    f->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this] { ShowWindows(); });
  }
  layout->addWidget(factors);
  auto* close = new QPushButton("Close", page);
  // Both pages have their own Close button, and both call CloseWindow.
  connect(close, &QPushButton::clicked, this, [this] { CloseWindow(); });
  layout->addWidget(close, 0, Qt::AlignRight);
  return page;
}

// Lays the capacity check boxes out in grid rows 1 to 9, with an "LS" label beside each in column
// 1. Row 0 holds the heading, and rows 10 and 11 hold Select All and Clear Selections.
QWidget* TfrmWaterDepth::BuildCapacityPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* group = new QGroupBox("Computation Methods for Pile Capacity", page);
  auto* g = new QGridLayout(group);
  g->addWidget(new QLabel("Select one or more method(s)", group), 0, 0, 1, 2);
  for (int i = 0; i < 9; ++i) {
    MethodChecks[i] = new QCheckBox(kCapacityCaptions[i], group);
    // Object names CheckBox1 to CheckBox9 and LS1 to LS9 follow the method codes, not the
    // zero-based index.
    MethodChecks[i]->setObjectName(QString("CheckBox%1").arg(i + 1));
    LsLabels[i] = new QLabel("LS", group);
    LsLabels[i]->setObjectName(QString("LS%1").arg(i + 1));
    g->addWidget(MethodChecks[i], i + 1, 0);
    g->addWidget(LsLabels[i], i + 1, 1);
    connect(MethodChecks[i], &QCheckBox::clicked, this, [this] { ShowWindows(); });
  }
  auto* selectAll = new QPushButton("Select All", group);
  selectAll->setObjectName("BtnSelectAll");
  auto* clear = new QPushButton("Clear Selections", group);
  clear->setObjectName("BtnClear");
  // These handlers change the check boxes through TMethodWindowLogic and then call ShowWindows
  // themselves.
  connect(selectAll, &QPushButton::clicked, this, &TfrmWaterDepth::SelectAllClick);
  connect(clear, &QPushButton::clicked, this, &TfrmWaterDepth::ClearSelectionsClick);
  g->addWidget(selectAll, 10, 0);
  g->addWidget(clear, 11, 0);
  layout->addWidget(group);

  auto* critical = new QGroupBox("Critical Depth Method for Sand", page);
  auto* c = new QGridLayout(critical);
  // Button ids 0 to 2 equal the critical-depth mode values that Choices reads and ShowChoices uses
  // to index CriticalOptions.
  auto* criticalGroup = new QButtonGroup(this);
  const char* captions[3] = {"Original Recommendations ",
                             "At Effective Stress Reaching 3,500 psf (185 kPa)",
                             "At User-Specified Critical Depth"};
  for (int i = 0; i < 3; ++i) {
    CriticalOptions[i] = new QRadioButton(captions[i], critical);
    CriticalOptions[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
    criticalGroup->addButton(CriticalOptions[i], i);
    connect(CriticalOptions[i], &QRadioButton::clicked, this, [this] { ShowWindows(); });
  }
  CriticalNote = new QLabel("(10 to 20 Pile Diameter based on the Density)", critical);
  // The field gets no caption of its own, and its units are set from the project in LoadControls.
  // It is enabled only while the user-specified mode applies.
  CriticalDepthField = NewField("", "L2");
  CriticalDepthField->setObjectName("CriticalDepthField");
  c->addWidget(CriticalOptions[0], 0, 0);
  c->addWidget(CriticalNote, 1, 0);
  c->addWidget(CriticalOptions[1], 2, 0);
  c->addWidget(CriticalOptions[2], 3, 0);
  c->addWidget(CriticalDepthField, 3, 1);
  c->addWidget(CriticalDepthField->EditLabel(), 3, 2);
  layout->addWidget(critical);

  // Untitled group whose two radio buttons are mutually exclusive because they share this parent.
  auto* clay = new QGroupBox(page);
  auto* cl = new QVBoxLayout(clay);
  OptDrain = new QRadioButton("Use Drained Condition for Clay", clay);
  OptDrain->setObjectName("OptDrain");
  OptUndrain = new QRadioButton("Use Undrained Condition for Clay", clay);
  OptUndrain->setObjectName("OptUndrain");
  for (QRadioButton* b : {OptDrain, OptUndrain}) {
    cl->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this] { ShowWindows(); });
  }
  layout->addWidget(clay);

  auto* loading = new QGroupBox("Type of Loading", page);
  auto* l = new QGridLayout(loading);
  OptCompression = new QRadioButton("&Compression", loading);
  OptCompression->setObjectName("OptCompression");
  OptTension = new QRadioButton("&Tension", loading);
  OptTension->setObjectName("OptTension");
  // These two are placed in the grid below rather than in this loop; their shared parent makes
  // them exclusive.
  for (QRadioButton* b : {OptCompression, OptTension})
    connect(b, &QRadioButton::clicked, this, [this] { ShowWindows(); });
  deREDUCT = NewField("&Reduction factor for tension loading");
  deREDUCT->setObjectName("deREDUCT");
  // The field accepts 0.001 to 10. The 1.0 shown here is replaced by the stored factor in
  // LoadControls.
  deREDUCT->SetMinVal(0.001);
  deREDUCT->SetMaxVal(10);
  deREDUCT->SetNumber(1.0);
  TensionNote = new QLabel("(only applied to API RP 2A method)", loading);
  l->addWidget(OptCompression, 0, 0);
  l->addWidget(OptTension, 1, 0);
  l->addWidget(deREDUCT->EditLabel(), 0, 1);
  l->addWidget(deREDUCT, 0, 2);
  l->addWidget(TensionNote, 1, 1, 1, 2);
  layout->addWidget(loading);
  auto* close = new QPushButton("Close", page);
  connect(close, &QPushButton::clicked, this, [this] { CloseWindow(); });
  layout->addWidget(close, 0, Qt::AlignRight);
  return page;
}

// Maps widget state to choices: TransferMethod is the checked button's index plus 1, so the fourth
// button gives 4. If no transfer or critical button is checked, the struct defaults stay. With
// neither clay button checked, Drained comes out true, and with neither factor button checked,
// Reduced comes out true.
TMethodChoices TfrmWaterDepth::Choices() const {
  TMethodChoices c;
  for (int i = 0; i < 9; ++i) {
    if (TransferOptions[i]->isChecked()) c.TransferMethod = i + 1;
    c.Checked[i] = MethodChecks[i]->isChecked();
  }
  c.Tension = OptTension->isChecked();
  c.Drained = !OptUndrain->isChecked();
  c.Reduced = !OptHigh->isChecked();
  for (int i = 0; i < 3; ++i)
    if (CriticalOptions[i]->isChecked()) c.CriticalDepthMode = i;
  return c;
}

// Writes a choices value back, setting each transfer button checked exactly when its code equals
// TransferMethod. For each radio pair, checking one side unchecks the other through exclusivity.
void TfrmWaterDepth::ShowChoices(const TMethodChoices& c) {
  for (int i = 0; i < 9; ++i) {
    TransferOptions[i]->setChecked(c.TransferMethod == i + 1);
    MethodChecks[i]->setChecked(c.Checked[i]);
  }
  (c.Tension ? OptTension : OptCompression)->setChecked(true);
  (c.Drained ? OptDrain : OptUndrain)->setChecked(true);
  (c.Reduced ? OptLow : OptHigh)->setChecked(true);
  // The mode indexes the three-element CriticalOptions directly, so it is applied only when IsCode
  // accepts it for TCriticalDepthMode.
  if (IsCode<TCriticalDepthMode>(c.CriticalDepthMode))
    CriticalOptions[c.CriticalDepthMode]->setChecked(true);
}

// Order matters: the rules run first so the enabling is computed from the corrected check boxes.
// Example: choosing the fourth transfer button checks CheckBox4 and shows only LS4; if tension is
// selected and that box is the API one, the reduction factor is enabled too.
void TfrmWaterDepth::ShowWindows() {
  TMethodChoices c = Choices();
  TMethodWindowLogic::ApplyRules(c);
  // Rewriting the boxes reverses a click that tried to uncheck the current transfer method's box.
  for (int i = 0; i < 9; ++i) MethodChecks[i]->setChecked(c.Checked[i]);
  // Each method's radio button and check box are enabled together, depending on the project's
  // offshore edition.
  const TMethodEnabling e = TMethodWindowLogic::Enabling(c, Project().OffshoreEdition);
  for (int i = 0; i < 9; ++i) {
    LsLabels[i]->setVisible(e.LsVisible[i]);
    TransferOptions[i]->setEnabled(e.MethodEnabled[i]);
    MethodChecks[i]->setEnabled(e.MethodEnabled[i]);
  }
  for (QRadioButton* b : CriticalOptions) b->setEnabled(e.CriticalChoices);
  CriticalNote->setEnabled(e.CriticalChoices);
  CriticalDepthField->setEnabled(e.CriticalField);
  OptDrain->setEnabled(e.DrainChoice);
  OptUndrain->setEnabled(e.DrainChoice);
  deREDUCT->setEnabled(e.TensionField);
  TensionNote->setEnabled(e.TensionField);
  MarkModified();
}

// Checks only the methods enabled for the project's edition and leaves the others as they were,
// then lets ShowWindows refresh the enabling.
void TfrmWaterDepth::SelectAllClick() {
  TMethodChoices c = Choices();
  TMethodWindowLogic::SelectAll(c, Project().OffshoreEdition);
  for (int i = 0; i < 9; ++i) MethodChecks[i]->setChecked(c.Checked[i]);
  ShowWindows();
}

// Unchecks every capacity box except the current transfer method's, which ApplyRules puts back.
void TfrmWaterDepth::ClearSelectionsClick() {
  TMethodChoices c = Choices();
  TMethodWindowLogic::ClearSelections(c);
  for (int i = 0; i < 9; ++i) MethodChecks[i]->setChecked(c.Checked[i]);
  ShowWindows();
}

// Load has already applied the rules. The units are set on the critical-depth field before its
// stored value is written into it, and ShowWindows then sets the enabling for the loaded state.
void TfrmWaterDepth::LoadControls() {
  const TMethodChoices c = TMethodWindowLogic::Load(Project());
  ShowChoices(c);
  CriticalDepthField->SetUnits(Project().Units);
  deREDUCT->SetNumber(c.TensionFactor);
  CriticalDepthField->SetNumber(c.CriticalDepth);
  ShowWindows();
}

// Rules are applied again before storing, so the transfer method's capacity box is always stored
// as on.
void TfrmWaterDepth::StoreControls() {
  TMethodChoices c = Choices();
  TMethodWindowLogic::ApplyRules(c);
  c.TensionFactor = deREDUCT->Number();
  c.CriticalDepth = CriticalDepthField->Number();
  TMethodWindowLogic::Store(c, Project(), Tables());
  // Store can change the user-column visibility and convert silt layers to sand, so the material
  // and table windows are reloaded afterwards.
  ReloadMaterialWindow(Host());
  RefreshTableWindows(Host());
  Host().SetModified(true);
}

}  // namespace corvex
