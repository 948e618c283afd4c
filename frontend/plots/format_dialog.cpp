/*
 * Builds the Save Attributes dialog and turns its answers into a sized bitmap. Three
 * TDataEditLogic objects hold the height, width and pixels-per-inch values, and each QLineEdit
 * starts with its logic's text. On OK, CheckField copies each edit's text back into its logic,
 * lets the logic validate and report through the message layer, and reads the number. OkClick then
 * records the chosen values and replaces the caller's QImage with a full-colour image of the
 * computed pixel size. ForPicture, called before the dialog runs, changes the defaults and hides
 * the controls that a vector drawing does not use.
 */
#include "plots/format_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace corvex {

namespace {

// The integer rule and the minimum are set before the number, so the starting value is held under
// both rules.
void SetUp(TDataEditLogic& logic, double minimum, double value, bool integerOnly) {
  logic.SetIntegerOnly(integerOnly);
  logic.SetMinVal(minimum);
  logic.SetNumber(value);
}

}  // namespace

TdlgFormat::TdlgFormat(QImage& bitmap, TMessageLayer& messages, QWidget* parent)
    : QDialog(parent), bitmap_(bitmap), messages_(messages) {
  setObjectName(QStringLiteral("dlgFormat"));
  setWindowTitle(QStringLiteral("Save Attributes"));
  // Height: at least 2, 4 by default. Width: at least 2, 6 by default. Pixels per inch: whole
  // numbers only, at least 10, 72 by default.
  SetUp(height_, 2, 4, false);
  SetUp(width_, 2, 6, false);
  SetUp(ppi_, 10, 72, true);

  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto field = [&](const char* caption, const char* name, TDataEditLogic& logic) {
    auto* edit = new QLineEdit(QString::fromStdString(logic.Text()), this);
    edit->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    label->setBuddy(edit);
    form->addRow(label, edit);
    // Each call overwrites ppiLabel_, so it ends up holding the label of the last field made; the
    // PPI field must therefore stay the last of the three.
    ppiLabel_ = label;
    return edit;
  };
  deHeight = field("&Height (in)", "deHeight", height_);
  deWidth = field("&Width (in)", "deWidth", width_);
  dePPI = field("&Pixels Per Inch", "dePPI", ppi_);
  layout->addLayout(form);

  auto* group = new QGroupBox(QStringLiteral("Colors"), this);
  colorGroup_ = group;
  auto* groupLayout = new QVBoxLayout(group);
  const char* colorTexts[] = {"Black and White", "16 Colors", "256 Colors", "High Color (16 bit)",
                              "True Color (24 bit)"};
  // The buttons' order must follow the numbering of TBitmapColors, because Colors and SetColors
  // convert between the enum and the array index directly.
  for (std::size_t i = 0; i < colorButtons_.size(); ++i) {
    colorButtons_[i] = new QRadioButton(QString::fromLatin1(colorTexts[i]), group);
    groupLayout->addWidget(colorButtons_[i]);
  }
  SetColors(TBitmapColors::Colors16);
  layout->addWidget(group);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // The dialog takes its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TdlgFormat::ForPicture(bool vector, double widthInches, double heightInches) {
  // Rounds to hundredths of an inch, with a floor of 2: 6.127 becomes 6.13, and 1.5 becomes 2.
  width_.SetNumber(std::max(2.0, std::round(widthInches * 100) / 100));
  height_.SetNumber(std::max(2.0, std::round(heightInches * 100) / 100));
  deWidth->setText(QString::fromStdString(width_.Text()));
  deHeight->setText(QString::fromStdString(height_.Text()));
  ppi_.SetNumber(300);
  dePPI->setText(QString::fromStdString(ppi_.Text()));
  SetColors(TBitmapColors::TrueColor);
  // A vector drawing has neither a resolution nor a colour depth to choose.
  dePPI->setVisible(!vector);
  ppiLabel_->setVisible(!vector);
  colorGroup_->setVisible(!vector);
}

TBitmapColors TdlgFormat::Colors() const {
  for (std::size_t i = 0; i < colorButtons_.size(); ++i)
    if (colorButtons_[i]->isChecked()) return static_cast<TBitmapColors>(i);
  // When no button is checked, 16 colours are reported.
  return TBitmapColors::Colors16;
}

void TdlgFormat::SetColors(TBitmapColors colors) {
  colorButtons_[static_cast<std::size_t>(colors)]->setChecked(true);
}

bool TdlgFormat::CheckField(QLineEdit* edit, TDataEditLogic& logic, double& value) {
  // The logic's text is written back into the edit whether or not the check passes. On failure the
  // focus goes to the offending edit and `value` is left untouched.
  logic.SetText(edit->text().toStdString());
  const bool ok = logic.ExitCheck(messages_);
  edit->setText(QString::fromStdString(logic.Text()));
  if (!ok) {
    edit->setFocus();
    return false;
  }
  value = logic.Number();
  return true;
}

bool TdlgFormat::OkClick() {
  double height = 0, width = 0, ppi = 0;
  // The || chain stops at the first field that fails, checking height, then width, then PPI, so
  // only one message is shown per click.
  if (!CheckField(deHeight, height_, height) || !CheckField(deWidth, width_, width) ||
      !CheckField(dePPI, ppi_, ppi))
    return false;
  ChosenWidth = width;
  ChosenHeight = height;
  ChosenPixelsPerInch = ppi;
  // kAbort (3) differs from QDialog::Accepted and QDialog::Rejected, so the caller can tell an
  // out-of-memory end from Cancel. A null image covers both a non-positive size and a failed
  // allocation.
  const TBitmapSize size = BitmapSizeFor(ppi, width, height);
  // The graph is drawn in full colour and reduced to the chosen colours when it is written.
  QImage image;
  if (size.Width > 0 && size.Height > 0)
    image = QImage(size.Width, size.Height, QImage::Format_RGB32);
  if (image.isNull()) {
    done(kAbort);
    return true;
  }
  // The file records the chosen resolution.
  const int dotsPerMeter = static_cast<int>(ppi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  bitmap_ = image;
  accept();
  return true;
}

}  // namespace corvex
