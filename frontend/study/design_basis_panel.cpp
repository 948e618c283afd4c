#include "study/design_basis_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <tuple>

#include "qt/refused_cell.h"
#include "study/pile_size_study.h"

namespace corvex {

namespace {

constexpr const char* kCheckEdition =
    "Check every preset value against the code edition (and National Annex) in force for the "
    "project.";
constexpr const char* kEnteredByUser = "entered by the user";

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// At most ten significant digits, as every number of the study window.
QString number(double value) { return QString::number(value, 'g', 10); }

QString factorText(const std::optional<double>& value) {
  return value ? number(*value) : QString();
}

QLineEdit* lineEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

}  // namespace

TDesignBasisPanel::TDesignBasisPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("DesignBasis");
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);

  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel("Design basis:", this));
  kind_ = new QComboBox(this);
  kind_->setObjectName("BasisKind");
  kind_->addItems({"Factor of safety (allowable-stress design)",
                   "Resistance factors per method (LRFD)", "Partial factors (Eurocode 7)"});
  choice->addWidget(kind_, 1);
  choice->addWidget(new QLabel("Preset:", this));
  preset_ = new QComboBox(this);
  preset_->setObjectName("BasisPreset");
  for (const TBasisPreset& preset : BasisPresets())
    preset_->addItem(fromStd(preset.Name + " - " + preset.Title), fromStd(preset.Name));
  choice->addWidget(preset_, 1);
  auto* apply = new QPushButton("A&pply Preset", this);
  apply->setObjectName("ApplyPreset");
  connect(apply, &QPushButton::clicked, this,
          [this] { ApplyPreset(preset_->currentData().toString()); });
  choice->addWidget(apply);
  top->addLayout(choice);

  // Factor of safety.
  auto* fsPage = new QWidget(this);
  auto* fsForm = new QFormLayout(fsPage);
  fs_ = lineEdit(fsPage, "FactorOfSafety");
  fsForm->addRow("Factor of safety (design resistance = ultimate / FS):", fs_);
  pages_[0] = fsPage;
  // Resistance factors.
  factors_ = new QTableWidget(this);
  factors_->setObjectName("ResistanceFactors");
  factors_->setColumnCount(5);
  factors_->setHorizontalHeaderLabels(
      {"Method", "Shaft φs", "Base φb", "Uplift φup", "Source (table row)"});
  factors_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  factors_->horizontalHeader()->setStretchLastSection(true);
  factors_->setRowCount(static_cast<int>(StudyMethodNames().size()));
  for (int r = 0; r < factors_->rowCount(); ++r) {
    auto* method = new QTableWidgetItem(fromStd(StudyMethodNames()[static_cast<std::size_t>(r)]));
    method->setFlags(method->flags() & ~Qt::ItemIsEditable);
    factors_->setItem(r, 0, method);
    for (int c = 1; c < 5; ++c) factors_->setItem(r, c, new QTableWidgetItem);
    factors_->item(r, 4)->setFlags(factors_->item(r, 4)->flags() & ~Qt::ItemIsEditable);
  }
  factors_->verticalHeader()->setVisible(false);
  factors_->resizeRowsToContents();
  factors_->setFixedHeight(factors_->horizontalHeader()->sizeHint().height() +
                           factors_->rowCount() * factors_->rowHeight(0) +
                           2 * factors_->frameWidth() + 8);
  connect(factors_, &QTableWidget::cellChanged, this, &TDesignBasisPanel::FactorEdited);
  pages_[1] = factors_;
  // Partial factors.
  auto* partialPage = new QWidget(this);
  auto* partialForm = new QFormLayout(partialPage);
  gammaB_ = lineEdit(partialPage, "GammaB");
  gammaS_ = lineEdit(partialPage, "GammaS");
  gammaST_ = lineEdit(partialPage, "GammaST");
  model_ = lineEdit(partialPage, "ModelFactor");
  correlation_ = lineEdit(partialPage, "CorrelationFactor");
  partialForm->addRow("Base γb:", gammaB_);
  partialForm->addRow("Shaft, compression γs:", gammaS_);
  partialForm->addRow("Shaft, tension γs,t:", gammaST_);
  partialForm->addRow("Model factor γRd (your choice, see the National Annex):", model_);
  partialForm->addRow("Correlation factor ξ (your choice, from the number of profiles):",
                      correlation_);
  for (QLineEdit* edit : {gammaB_, gammaS_, gammaST_})
    connect(edit, &QLineEdit::textEdited, this, [this] {
      presetName_.clear();
      RefreshSource();
    });
  pages_[2] = partialPage;
  for (QWidget* page : pages_) top->addWidget(page);

  source_ = new QLabel(this);
  source_->setObjectName("BasisSource");
  source_->setWordWrap(true);
  top->addWidget(source_);

  connect(kind_, &QComboBox::currentIndexChanged, this, &TDesignBasisPanel::KindChanged);
  ShowBasis({});
}

void TDesignBasisPanel::KindChanged(int index) {
  ShowPage(index);
  RefreshSource();
}

// Only the page of the chosen basis is shown, and it takes only its own height.
void TDesignBasisPanel::ShowPage(int index) {
  for (int k = 0; k < static_cast<int>(pages_.size()); ++k)
    pages_[static_cast<std::size_t>(k)]->setVisible(k == index);
}

// A typed factor is checked at once, as the other grids check their cells: text that is not a
// number, or a factor outside (0, 1], is marked in its cell with the reason (also under the
// table) and keeps the basis from being used until it is put right.
void TDesignBasisPanel::FactorEdited(int row, int column) {
  if (filling_ || column < 1 || column > 3) return;
  filling_ = true;
  factors_->item(row, 4)->setText(kEnteredByUser);
  factors_->item(row, 4)->setToolTip(kEnteredByUser);
  ShowCellRefusal(*factors_->item(row, column), FactorProblem(row, column));
  filling_ = false;
  RefreshSource();
}

QString TDesignBasisPanel::FirstFactorProblem() const {
  for (int r = 0; r < factors_->rowCount(); ++r)
    for (int c = 1; c <= 3; ++c)
      if (QString wrong = FactorProblem(r, c); !wrong.isEmpty()) return wrong;
  return {};
}

QString TDesignBasisPanel::FactorProblem(int row, int column) const {
  const QString text = factors_->item(row, column)->text().trimmed();
  if (text.isEmpty()) return {};
  const QString where =
      QString("%1, %2: ")
          .arg(factors_->item(row, 0)->text(), factors_->horizontalHeaderItem(column)->text());
  double value = 0.0;
  if (!ReadNumber(text.toStdString(), value))
    return where + QString("\"%1\" is not a number%2.")
                       .arg(text, text.contains(',') ? " (use a decimal point)" : "");
  if (!(value > 0.0 && value <= 1.0))
    return where + "a resistance factor must be above 0 and at most 1.";
  return {};
}

void TDesignBasisPanel::RefreshSource() {
  QString text;
  const TBasisPreset* preset = presetName_.empty() ? nullptr : FindBasisPreset(presetName_);
  switch (static_cast<TBasisKind>(kind_->currentIndex())) {
    case TBasisKind::FactorOfSafety:
      text = "Design resistance = ultimate capacity / FS.";
      break;
    case TBasisKind::ResistanceFactors:
      text =
          "Design resistance = φs x skin friction + φb x end bearing; in tension φup x skin "
          "friction (φs when φup is empty). A method without factors gets no design "
          "resistance.";
      if (preset && preset->Kind == TBasisKind::ResistanceFactors)
        text += "\nSource: " + fromStd(preset->Source) + ".\n" + fromStd(preset->Note);
      if (const QString wrong = FirstFactorProblem(); !wrong.isEmpty())
        text = "Refused: " + wrong + "\n" + text;
      break;
    case TBasisKind::PartialFactors:
      text =
          "Design resistance = skin friction / (γs·γRd·ξ) + end bearing / (γb·γRd·ξ); in "
          "tension skin friction / (γs,t·γRd·ξ).";
      text += "\nSource of γb, γs, γs,t: ";
      text += preset && preset->Kind == TBasisKind::PartialFactors
                  ? fromStd(preset->Title + ", " + preset->Source + ". " + preset->Note)
                  : QString(kEnteredByUser) + ".";
      break;
  }
  if (static_cast<TBasisKind>(kind_->currentIndex()) != TBasisKind::FactorOfSafety)
    text += QString("\n") + kCheckEdition;
  text +=
      "\nWhen the soil layers carry LRFD reduction factors, the capacities are already reduced: "
      "do not factor them twice.";
  source_->setText(text);
}

bool TDesignBasisPanel::ApplyPreset(const QString& name) {
  const TBasisPreset* preset = FindBasisPreset(name.toStdString());
  if (!preset) return false;
  TDesignBasis basis;
  QString ignored;
  ReadBasis(basis, ignored);
  const double fs = basis.FactorOfSafety;
  const TPartialFactors kept = basis.Partial;
  basis = BasisFromPreset(*preset);
  basis.FactorOfSafety = fs;
  // γRd and ξ are the user's: a preset of partial factors leaves them as they are.
  basis.Partial.Model = kept.Model > 0.0 ? kept.Model : 1.0;
  basis.Partial.Correlation = kept.Correlation > 0.0 ? kept.Correlation : 1.0;
  if (preset->Kind == TBasisKind::PartialFactors) basis.Methods.clear();
  ShowBasis(basis);
  return true;
}

void TDesignBasisPanel::ShowBasis(const TDesignBasis& basis) {
  filling_ = true;
  kind_->setCurrentIndex(static_cast<int>(basis.Kind));
  ShowPage(static_cast<int>(basis.Kind));
  fs_->setText(number(basis.FactorOfSafety));
  for (int r = 0; r < factors_->rowCount(); ++r) {
    const std::string& method = StudyMethodNames()[static_cast<std::size_t>(r)];
    const TMethodFactors* m = FactorsOfMethod(basis, method);
    factors_->item(r, 1)->setText(m ? factorText(m->Shaft) : QString());
    factors_->item(r, 2)->setText(m ? factorText(m->Base) : QString());
    factors_->item(r, 3)->setText(m ? factorText(m->Uplift) : QString());
    for (int c = 1; c <= 3; ++c) ShowCellRefusal(*factors_->item(r, c), QString());
    factors_->item(r, 4)->setText(m ? fromStd(m->Source) : QString());
    // A long table-row description is cut at the column's edge; the tip shows it whole.
    factors_->item(r, 4)->setToolTip(factors_->item(r, 4)->text());
  }
  gammaB_->setText(number(basis.Partial.Base));
  gammaS_->setText(number(basis.Partial.Shaft));
  gammaST_->setText(number(basis.Partial.ShaftTension));
  model_->setText(number(basis.Partial.Model));
  correlation_->setText(number(basis.Partial.Correlation));
  presetName_ = basis.Preset;
  filling_ = false;
  RefreshSource();
}

bool TDesignBasisPanel::ReadBasis(TDesignBasis& basis, QString& problem) const {
  basis = {};
  basis.Kind = static_cast<TBasisKind>(kind_->currentIndex());
  basis.Preset = presetName_;
  auto read = [&problem](const QLineEdit* edit, const QString& name, double& value) {
    if (ReadNumber(edit->text().toStdString(), value) && value > 0.0) return true;
    problem = name + " must be a number greater than zero.";
    return false;
  };
  const bool fsValid = read(fs_, "The factor of safety", basis.FactorOfSafety);
  if (!fsValid) basis.FactorOfSafety = 2.0;
  if (basis.Kind == TBasisKind::FactorOfSafety && !fsValid) return false;
  for (int r = 0; r < factors_->rowCount(); ++r) {
    TMethodFactors m;
    m.Method = StudyMethodNames()[static_cast<std::size_t>(r)];
    m.Source = factors_->item(r, 4)->text().toStdString();
    bool any = !m.Source.empty();
    for (int c = 1; c <= 3; ++c) {
      const QString text = factors_->item(r, c)->text().trimmed();
      if (text.isEmpty()) continue;
      double value = 0.0;
      if (const QString wrong = FactorProblem(r, c); !wrong.isEmpty()) {
        if (basis.Kind != TBasisKind::ResistanceFactors) continue;
        problem = wrong;
        return false;
      }
      ReadNumber(text.toStdString(), value);
      (c == 1 ? m.Shaft : c == 2 ? m.Base : m.Uplift) = value;
      any = true;
    }
    if (any) basis.Methods.push_back(m);
  }
  TPartialFactors& p = basis.Partial;
  const bool partial = basis.Kind == TBasisKind::PartialFactors;
  for (auto [edit, name, value] :
       {std::tuple{gammaB_, "γb", &p.Base}, std::tuple{gammaS_, "γs", &p.Shaft},
        std::tuple{gammaST_, "γs,t", &p.ShaftTension}, std::tuple{model_, "γRd", &p.Model},
        std::tuple{correlation_, "ξ", &p.Correlation}}) {
    if (!read(edit, QString("The partial factor ") + name, *value)) {
      *value = 1.0;
      if (partial) return false;
    }
  }
  problem.clear();
  return true;
}

}  // namespace corvex
