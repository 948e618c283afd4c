// The design-basis part of the study window: the basis (factor of safety, resistance factors
// per method, partial factors), the presets of the design codes with their sources, and every
// factor editable.
#pragma once

#include <QString>
#include <QWidget>

#include <array>

#include "study/design_basis.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace corvex {

class TDesignBasisPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TDesignBasisPanel(QWidget* parent = nullptr);

  // The basis as the fields hold it; false with the reason when a value is not valid.
  bool ReadBasis(TDesignBasis& basis, QString& problem) const;
  void ShowBasis(const TDesignBasis& basis);
  // Fills the fields from a preset (by name), as the Apply button does.
  bool ApplyPreset(const QString& name);

  QComboBox* KindBox() const { return kind_; }
  QTableWidget* FactorTable() const { return factors_; }
  QLabel* SourceLabel() const { return source_; }

 private:
  void KindChanged(int index);
  void ShowPage(int index);
  void FactorEdited(int row, int column);
  // Why the factor in that cell cannot be used ("FHWA, Shaft φs: ..."), or empty.
  QString FactorProblem(int row, int column) const;
  QString FirstFactorProblem() const;
  void RefreshSource();

  QComboBox* kind_ = nullptr;
  std::array<QWidget*, 3> pages_{};  // factor of safety, resistance factors, partial factors
  QLineEdit* fs_ = nullptr;
  QComboBox* preset_ = nullptr;
  QTableWidget* factors_ = nullptr;
  QLineEdit* gammaB_ = nullptr;
  QLineEdit* gammaS_ = nullptr;
  QLineEdit* gammaST_ = nullptr;
  QLineEdit* model_ = nullptr;
  QLineEdit* correlation_ = nullptr;
  QLabel* source_ = nullptr;
  std::string presetName_;  // the preset the shown values started from
  bool filling_ = false;
};

}  // namespace corvex
