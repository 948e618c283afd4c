/*
 * Builds the three pile editor windows over the project data. In the material window, every radio
 * click runs ShowWindows: Choices gathers the radio states, TMaterialLogic decides which controls
 * apply, and the calculated area is refreshed. LoadControls copies project values into the fields
 * and StoreControls writes them back. Both section windows get their stick-up field from
 * TSectionWindow::NewStickupField, which turns a negative entry into zero. The circular window
 * turns off its inner-diameter and end-section inputs and hides the plug options unless the pile
 * type is steel pipe, and each window's picture marks are tied to its fields.
 */
#include "editors/pile_windows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/editor_opener.h"
#include "editors/pile_picture.h"
#include "editors/section_examples.h"
#include "project/domain_codes.h"
#include "project/number_format.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "qt/close_button.h"
#include "qt/data_edit.h"
#include "qt/editor_host.h"

namespace corvex {

namespace {

// Puts the field's label in column 0 and the editor in column 1 of the given row.
void AddField(QGridLayout* grid, int row, TDataEdit* field) {
  grid->addWidget(field->EditLabel(), row, 0);
  grid->addWidget(field, row, 1);
}

}  // namespace

// ---- material ----

TfrmMaterial::TfrmMaterial(TEditorHost& host, QWidget* parent) : TEditorWindow(host, parent) {
  setObjectName("frmMaterial");
  setWindowTitle("Pile Material");
  auto* layout = new QVBoxLayout(this);
  auto* types = new QGroupBox("Select Pile Type", this);
  auto* t = new QGridLayout(types);
  // Index i in these arrays stands for pile type code i + 1; Choices and LoadControls apply that
  // offset.
  const char* names[7] = {"OptSteel",   "OptTimber", "OptConcrete", "OptRaymond",
                          "OptUniform", "OptHpile",  "OptMonotube"};
  const char* captions[7] = {"&Steel pipe piles and non-tapered portion of monotube piles",
                             "&Timber piles",
                             "&Precast concrete piles",
                             "&Raymond step-taper piles",
                             "&Raymond &Uniform taper piles",
                             "&H-Piles/Steel Piles",
                             "Tapered portion of &Monotube piles"};
  auto* typeGroup = new QButtonGroup(this);
  for (int i = 0; i < 7; ++i) {
    TypeOptions[i] = new QRadioButton(captions[i], types);
    TypeOptions[i]->setObjectName(names[i]);
    typeGroup->addButton(TypeOptions[i]);
    t->addWidget(TypeOptions[i], i, 0);
    // Each type change reruns ShowWindows, so the enabled controls and the calculated area follow
    // the new type at once.
    connect(TypeOptions[i], &QRadioButton::clicked, this, [this] { ShowWindows(); });
  }
  auto* shape = new QWidget(types);
  auto* s = new QVBoxLayout(shape);
  OptDrain = new QRadioButton("Circular/Tubular", shape);
  OptDrain->setObjectName("OptDrain");
  OptUndrain = new QRadioButton("Square/Rectangular/Orthogonal", shape);
  OptUndrain->setObjectName("OptUndrain");
  for (QRadioButton* b : {OptDrain, OptUndrain}) {
    s->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this] { ShowWindows(); });
  }
  // The shape choice spans rows 2 and 3 in column 1, beside the third and fourth type options.
  t->addWidget(shape, 2, 1, 2, 1);
  deAngle = NewField("&Angle of taper for a tapered pile ", "Deg");
  deAngle->setObjectName("deAngle");
  // The units label is cleared and the caption set again, so the unit appears only as "(degrees)"
  // in the caption text.
  deAngle->SetUnitsString("");
  deAngle->SetCaption("&Angle of taper for a tapered pile  (degrees)");
  AngleNote = new QLabel("( Only used by the FHWA Method for Pile Capacity)", types);
  // Rows 7 and 8 lie below the seven type options, which fill rows 0 to 6.
  t->addWidget(deAngle->EditLabel(), 7, 0);
  t->addWidget(deAngle, 7, 1);
  t->addWidget(AngleNote, 8, 0);
  layout->addWidget(types);

  auto* stiffness = new QGroupBox("Data for Axial Stiffness", this);
  auto* g = new QGridLayout(stiffness);
  deModulus = NewField("Modulus of &Elasticity, E", "F/L^2");
  deModulus->setObjectName("deModulus");
  // Only an initial value; LoadControls replaces it with the project's modulus.
  deModulus->SetNumber(3500000.0);
  AddField(g, 0, deModulus);
  g->addWidget(new QLabel("(These entries are only used for computations of elastic deformation)",
                          stiffness),
               1, 0, 1, 2);
  g->addWidget(new QLabel("Cross Section Area", stiffness), 2, 0);
  auto* areaGroup = new QButtonGroup(this);
  // The object names do not follow the index order: AreaOptions[0] is "RadioButton3". The index is
  // the AreaMode: 0 calculated, 1 constant, 2 a table by depth.
  const char* areaNames[3] = {"RadioButton3", "RadioButton1", "RadioButton2"};
  const char* areaCaptions[3] = {"Calculate from Pile Section", "Constant Cross Section Area",
                                 "Non-constant Cross Section Area"};
  for (int i = 0; i < 3; ++i) {
    AreaOptions[i] = new QRadioButton(areaCaptions[i], stiffness);
    AreaOptions[i]->setObjectName(areaNames[i]);
    areaGroup->addButton(AreaOptions[i]);
    connect(AreaOptions[i], &QRadioButton::clicked, this, [this] { ShowWindows(); });
  }
  // Read-only because ShowWindows fills it with the area computed from the current choices;
  // StoreControls never reads it.
  DeAutoSection = NewField("", "L^2");
  DeAutoSection->setObjectName("DeAutoSection");
  DeAutoSection->setReadOnly(true);
  DeSection = NewField("", "L^2");
  DeSection->setObjectName("DeSection");
  SectionButton1 = new QPushButton("Data Button", stiffness);
  SectionButton1->setObjectName("SectionButton1");
  g->addWidget(AreaOptions[0], 3, 0);
  g->addWidget(DeAutoSection, 3, 1);
  // The label goes to the right of the value, in column 2, because the radio button in column 0
  // already names the row.
  g->addWidget(DeAutoSection->EditLabel(), 3, 2);
  g->addWidget(AreaOptions[1], 4, 0);
  g->addWidget(DeSection, 4, 1);
  g->addWidget(DeSection->EditLabel(), 4, 2);
  g->addWidget(AreaOptions[2], 5, 0);
  g->addWidget(SectionButton1, 5, 1);
  g->addWidget(new QLabel("(enter the area as a function of depth.)", stiffness), 6, 0, 1, 2);
  layout->addWidget(stiffness);
  layout->addWidget(CloseButton(this), 0, Qt::AlignRight);
  // The host is marked modified as soon as the table window is opened, whether or not the table is
  // then changed.
  connect(SectionButton1, &QPushButton::clicked, this, [this] {
    OpenTableWindow(Host(), Tables().Sectionaldata);
    Host().SetModified(true);
  });
  FormActivate();
}

// Turns the radio states into a TMaterialChoices. If no type or area button is checked, PileType
// and AreaMode keep their default values. CircularShape is true unless OptUndrain is checked, so
// having neither shape button checked counts as circular.
TMaterialChoices TfrmMaterial::Choices() {
  TMaterialChoices c;
  for (int i = 0; i < 7; ++i)
    if (TypeOptions[i]->isChecked()) c.PileType = i + 1;
  c.CircularShape = !OptUndrain->isChecked();
  for (int i = 0; i < 3; ++i)
    if (AreaOptions[i]->isChecked()) c.AreaMode = i;
  return c;
}

// Runs after every radio click and at the end of LoadControls. Each call sets the enabled state of
// the taper, shape, constant-area and table controls from TMaterialLogic::Enabling, then rewrites
// the calculated area. It ends by calling MarkModified.
void TfrmMaterial::ShowWindows() {
  const TMaterialChoices c = Choices();
  const TMaterialEnabling e = TMaterialLogic::Enabling(c, Project());
  deAngle->setEnabled(e.Taper);
  AngleNote->setEnabled(e.Taper);
  OptDrain->setEnabled(e.ShapeChoice);
  OptUndrain->setEnabled(e.ShapeChoice);
  DeSection->setEnabled(e.ConstantArea);
  SectionButton1->setEnabled(e.AreaTable);
  DeAutoSection->setText(
      QString::fromStdString(FormatGeneralExact(TMaterialLogic::CalculatedArea(c, Project()))));
  MarkModified();
}

void TfrmMaterial::LoadControls() {
  // Units are set before the numbers are loaded, so each value shows in the project's unit system.
  // deAngle is left out because its units label was cleared.
  for (TDataEdit* f : {deModulus, DeSection, DeAutoSection}) f->SetUnits(Project().Units);
  const TMaterialChoices c = TMaterialLogic::Load(Project());
  deModulus->SetNumber(c.Modulus);
  deAngle->SetNumber(c.TaperAngle);
  DeSection->SetNumber(c.SectionArea);
  // The IsCode guard keeps the index in range; an unknown code leaves no type checked. For
  // example, code 3 checks TypeOptions[2], the precast concrete option.
  if (IsCode<TPileType>(c.PileType)) TypeOptions[c.PileType - 1]->setChecked(true);
  (c.CircularShape ? OptDrain : OptUndrain)->setChecked(true);
  // AreaMode is used directly as the index, with no offset.
  if (IsCode<TAreaMode>(c.AreaMode)) AreaOptions[c.AreaMode]->setChecked(true);
  ShowWindows();
}

// The numeric fields are read on top of the radio choices from Choices. The calculated area is
// derived, so it is not stored.
void TfrmMaterial::StoreControls() {
  TMaterialChoices c = Choices();
  c.TaperAngle = deAngle->Number();
  c.Modulus = deModulus->Number();
  c.SectionArea = DeSection->Number();
  TMaterialLogic::Store(c, Project());
}

// ---- section windows ----

TDataEdit* TSectionWindow::NewStickupField() {
  // Text that does not parse is left to the field's own check. A negative value, such as -2,
  // brings up a message, is reset to 0, and the focus returns to the field; 0 itself is accepted.
  DataEdit1 = NewField("&Pile Stickup Length, PSL", "L2");
  DataEdit1->setObjectName("DataEdit1");
  connect(DataEdit1, &QLineEdit::editingFinished, this, [this] {
    double value = 0.0;
    try {
      value = DataEdit1->Number();
    } catch (const std::exception&) {
      return;  // the field's own check reports it
    }
    if (value < 0) {
      Messages().Information(
          "Pile Stickup Length should be a positive number\rIt will be set as 0");
      DataEdit1->SetNumber(0);
      DataEdit1->setFocus();
    }
  });
  return DataEdit1;
}

TfrmShaftpeneta::TfrmShaftpeneta(TEditorHost& host, QWidget* parent)
    : TSectionWindow(host, parent) {
  setObjectName("frmShaftpeneta");
  setWindowTitle("Circular Pile Properties");
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* grid = new QGridLayout;
  DataEdit8 = NewField("&Outer Diameter, OD", "L1");
  DataEdit9 = NewField("&Inner Diameter, ID", "L1");
  DataEdit10 = NewField("&Total Length, TL", "L2");
  DataEdit11 = NewField("&Lower End Section Length, ESL", "L2");
  DataEdit12 = NewField("Inner &Diameter of Lower-End Section, EID", "L1");
  DataEdit13 = NewField("Zero-&Friction Length from Ground, ZFL", "L2");
  NewStickupField();
  int row = 0;
  // Sets the object names and fills grid rows 0 to 6 in this order, with the stick-up field last.
  for (auto [field, name] : {std::pair{DataEdit8, "DataEdit8"},
                             {DataEdit9, "DataEdit9"},
                             {DataEdit10, "DataEdit10"},
                             {DataEdit11, "DataEdit11"},
                             {DataEdit12, "DataEdit12"},
                             {DataEdit13, "DataEdit13"},
                             {DataEdit1, "DataEdit1"}}) {
    field->setObjectName(name);
    AddField(grid, row++, field);
  }
  left->addLayout(grid);
  note_ = new QLabel("(Note: leave values of end section as zero if none is present)", this);
  left->addWidget(note_);
  PlugGroup = new QGroupBox("Plugged / Unplugged Conditions ", this);
  auto* p = new QVBoxLayout(PlugGroup);
  const char* plugNames[3] = {"OptIntPlug", "OptPlug", "OptUnplug"};
  const char* plugCaptions[3] = {"Internal Pile Plug Calculated by Program",
                                 "Plugged for open-ended pile", "Unplugged for open-ended pile"};
  // Shows the buttons in the order plugged, unplugged, internal; the array stays indexed by
  // PlugMode.
  for (int i : {1, 2, 0}) {
    PlugOptions[i] = new QRadioButton(plugCaptions[i], PlugGroup);
    PlugOptions[i]->setObjectName(plugNames[i]);
    p->addWidget(PlugOptions[i]);
    connect(PlugOptions[i], &QRadioButton::clicked, this, [this] { MarkModified(); });
  }
  left->addWidget(PlugGroup);
  left->addWidget(CloseButton(this), 0, Qt::AlignRight);
  layout->addLayout(left);
  auto* picture = new TPilePicture(0, this);
  picture->AddMark("OD", {0.5, 0.03}, DataEdit8);
  // The ID, EID and ESL marks are kept so that LoadControls can enable them together with their
  // fields.
  steelOnlyMarks_.push_back(picture->AddMark("ID", {0.5, 0.12}, DataEdit9));
  picture->AddMark("TL", {0.83, 0.5}, DataEdit10);
  picture->AddMark("ZFL", {0.1, 0.27}, DataEdit13);
  steelOnlyMarks_.push_back(picture->AddMark("EID", {0.5, 0.97}, DataEdit12));
  steelOnlyMarks_.push_back(picture->AddMark("ESL", {0.68, 0.84}, DataEdit11));
  picture->AddMark("PSL", {0.32, 0.12}, DataEdit1);
  layout->addWidget(picture);
  FormActivate();
}

void TfrmShaftpeneta::LoadControls() {
  const TProgramData& p = Project();
  for (TDataEdit* f :
       {DataEdit1, DataEdit8, DataEdit9, DataEdit10, DataEdit11, DataEdit12, DataEdit13})
    f->SetUnits(p.Units);
  DataEdit1->SetNumber(p.StickupLength);
  DataEdit8->SetNumber(p.OuterDiameter);
  DataEdit9->SetNumber(p.InnerDiameter);
  DataEdit10->SetNumber(p.TotalLength);
  DataEdit11->SetNumber(p.EndSectionLength);
  DataEdit12->SetNumber(p.EndSectionDiameter);
  DataEdit13->SetNumber(p.ZeroFrictionLength);
  // Only the steel pipe type keeps these inputs. For any other type the three fields are set to 0,
  // so the next StoreControls writes zero inner diameter and end-section values into the project.
  const bool steel = p.PileType == Code(TPileType::SteelPipe);
  for (TDataEdit* f : {DataEdit9, DataEdit11, DataEdit12}) {
    f->setEnabled(steel);
    if (!steel) f->SetNumber(0);
  }
  for (QWidget* mark : steelOnlyMarks_) mark->setEnabled(steel);
  note_->setEnabled(steel);
  // Hidden rather than disabled, but StoreControls still reads its buttons.
  PlugGroup->setVisible(steel);
  // An out-of-range PlugMode leaves the buttons as they were.
  if (IsCode<TPlugMode>(p.PlugMode)) PlugOptions[p.PlugMode]->setChecked(true);
}

void TfrmShaftpeneta::StoreControls() {
  TProgramData& p = Project();
  p.StickupLength = DataEdit1->Number();
  p.OuterDiameter = DataEdit8->Number();
  p.InnerDiameter = DataEdit9->Number();
  p.TotalLength = DataEdit10->Number();
  p.EndSectionLength = DataEdit11->Number();
  p.EndSectionDiameter = DataEdit12->Number();
  p.ZeroFrictionLength = DataEdit13->Number();
  // If no button is checked, PlugMode keeps its previous value.
  for (int i = 0; i < 3; ++i)
    if (PlugOptions[i]->isChecked()) p.PlugMode = i;
}

// The noncircular window takes perimeter, tip area, total length, zero-friction length and
// stick-up. It has no fields or controls that depend on the pile type.
TfrmNCsection::TfrmNCsection(TEditorHost& host, QWidget* parent) : TSectionWindow(host, parent) {
  setObjectName("frmNCsection");
  setWindowTitle("Noncircular Pile Properties");
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* grid = new QGridLayout;
  DataEdit3 = NewField("&Perimeter for Noncircular Section ", "L1");
  DataEdit4 = NewField("Tip &Area for Noncircular Section ", "L^2");
  DataEdit5 = NewField("&Total Length, TL", "L2");
  DataEdit6 = NewField("Zero-&Friction from Length Ground, ZFL", "L2");
  NewStickupField();
  int row = 0;
  for (auto [field, name] : {std::pair{DataEdit3, "DataEdit3"},
                             {DataEdit4, "DataEdit4"},
                             {DataEdit5, "DataEdit5"},
                             {DataEdit6, "DataEdit6"},
                             {DataEdit1, "DataEdit1"}}) {
    field->setObjectName(name);
    AddField(grid, row++, field);
  }
  left->addLayout(grid);
  // The examples: each rule beside a section with the dimensions it uses marked.
  left->addWidget(new QLabel("Examples:", this));
  auto* examples = new QGridLayout;
  // The square spans two rows. The perimeter rule sits at the bottom of row 0 and the area rule at
  // the top of row 1, so both rules sit beside the one picture.
  examples->addWidget(new TSectionExamples(TSectionExamples::TShape::Square, this), 0, 0, 2, 1);
  examples->addWidget(new QLabel("P = 2(L1+L2)", this), 0, 1, Qt::AlignBottom);
  examples->addWidget(new QLabel("A = L1x L2", this), 1, 1, Qt::AlignTop);
  examples->addWidget(new TSectionExamples(TSectionExamples::TShape::SteelBeam, this), 2, 0);
  examples->addWidget(new QLabel("A = 2(L1xW1) + (L2 - 2xW1) x W2", this), 2, 1);
  // Column 1 takes the spare width, so the pictures keep their size hints.
  examples->setColumnStretch(1, 1);
  left->addLayout(examples);
  left->addWidget(new QLabel("For very soft clays, use:", this));
  left->addWidget(CloseButton(this), 0, Qt::AlignRight);
  layout->addLayout(left);
  // This picture has marks only for ZFL, TL and PSL, the lengths this window shares with the
  // circular one.
  auto* picture = new TPilePicture(1, this);
  picture->AddMark("ZFL", {0.1, 0.27}, DataEdit6);
  picture->AddMark("TL", {0.83, 0.5}, DataEdit5);
  picture->AddMark("PSL", {0.32, 0.12}, DataEdit1);
  layout->addWidget(picture);
  FormActivate();
}

void TfrmNCsection::LoadControls() {
  const TProgramData& p = Project();
  for (TDataEdit* f : {DataEdit1, DataEdit3, DataEdit4, DataEdit5, DataEdit6}) f->SetUnits(p.Units);
  DataEdit1->SetNumber(p.StickupLength);
  DataEdit3->SetNumber(p.Perimeter);
  DataEdit4->SetNumber(p.TipArea);
  DataEdit5->SetNumber(p.TotalLength);
  DataEdit6->SetNumber(p.ZeroFrictionLength);
}

void TfrmNCsection::StoreControls() {
  TProgramData& p = Project();
  p.StickupLength = DataEdit1->Number();
  p.Perimeter = DataEdit3->Number();
  p.TipArea = DataEdit4->Number();
  p.TotalLength = DataEdit5->Number();
  p.ZeroFrictionLength = DataEdit6->Number();
}

}  // namespace corvex
