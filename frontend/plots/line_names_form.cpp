/*
 * Lets the user rename curves in a list. The list starts as a copy of the caller's names.
 * Selecting a row shows that row in the edit, tinted with the curve colour for its position.
 * Finishing an edit writes the text back into that row. Closing the dialog either way copies the
 * rows back into the caller's vector by index. Controls are placed by hand in ArrangeControls on
 * every resize.
 */
#include "plots/line_names_form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "plots/qt_canvas.h"
#include "project/message_layer.h"
#include "results/graph_palette.h"

namespace corvex {

TfrmLineNames::TfrmLineNames(std::vector<std::string>& names, TMessageLayer& messages,
                             QWidget* parent)
    : QDialog(parent), names_(names), messages_(messages) {
  setObjectName(QStringLiteral("frmLineNames"));
  setWindowTitle(QStringLiteral("Legend"));
  setMinimumSize(195, 167);
  selectLabel_ = new QLabel(QStringLiteral("Select line to modify:"), this);
  lbLines = new QListWidget(this);
  lbLines->setObjectName(QStringLiteral("lbLines"));
  typeLabel_ = new QLabel(QStringLiteral("Type new legend below:"), this);
  edLine = new QLineEdit(this);
  edLine->setObjectName(QStringLiteral("edLine"));
  ok_ = new QPushButton(QStringLiteral("&OK"), this);
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  // Neither button becomes default, so Enter in the edit only ends the edit through
  // editingFinished and does not close the dialog.
  ok_->setAutoDefault(false);
  cancel_->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  for (const std::string& name : names_) lbLines->addItem(QString::fromStdString(name));
  // With no names, the current row stays at -1, and ShowSelected and StoreEdit do nothing.
  if (lbLines->count() > 0) lbLines->setCurrentRow(0);
  ShowSelected();
  connect(lbLines, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
  connect(lbLines, &QListWidget::itemClicked, this, [this] { ShowSelected(); });
  connect(lbLines, &QListWidget::itemDoubleClicked, this, [this] { ShowSelected(); });
  // editingFinished comes both with Enter and when the edit loses the focus.
  connect(edLine, &QLineEdit::editingFinished, this, [this] { StoreEdit(); });

  resize(260, 300);
  // Centres the dialog on the primary screen's usable area, using the size just set.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  ArrangeControls();
}

void TfrmLineNames::ShowSelected() {
  const int row = lbLines->currentRow();
  if (row < 0) return;
  edLine->setText(lbLines->item(row)->text());
  QPalette palette = edLine->palette();
  // The colour comes from the row position, not from the curve's own slot, so it matches the
  // plot's colours only when row k is drawn with colour k.
  palette.setColor(QPalette::Text, ToQColor(CurveColor(row)));
  edLine->setPalette(palette);
}

void TfrmLineNames::StoreEdit() {
  const int row = lbLines->currentRow();
  if (row < 0) return;
  // Refusing an empty name keeps every row non-empty, and so every name that done copies back.
  if (edLine->text().isEmpty()) {
    messages_.ShowMessage("The line must have a name!");
    edLine->setText(lbLines->item(row)->text());
    return;
  }
  lbLines->item(row)->setText(edLine->text());
}

void TfrmLineNames::done(int result) {
  // Either button: the list's items go back into the names list.
  for (int i = 0; i < lbLines->count() && i < static_cast<int>(names_.size()); ++i)
    names_[static_cast<std::size_t>(i)] = lbLines->item(i)->text().toStdString();
  QDialog::done(result);
}

void TfrmLineNames::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ArrangeControls();
}

// 10 pixels at the left and right, controls 5 pixels apart top to bottom, the list taking the
// height that is left.
void TfrmLineNames::ArrangeControls() {
  const int w = width() - 20;
  const int labelH = selectLabel_->sizeHint().height();
  const int editH = edLine->sizeHint().height();
  const int buttonH = ok_->sizeHint().height();
  // Subtracts both labels, the edit, the buttons and 40 pixels of gaps. For example, with a height
  // of 300, labels 16 high, an edit 22 high and buttons 24 high, the list gets 300 - 32 - 22 - 24
  // - 40 = 182 pixels. A negative result is held at 0.
  const int listH = std::max(0, height() - 2 * labelH - editH - buttonH - 40);
  int y = 5;
  selectLabel_->setGeometry(10, y, w, labelH);
  y += labelH + 5;
  lbLines->setGeometry(10, y, w, listH);
  y += listH + 5;
  typeLabel_->setGeometry(10, y, w, labelH);
  y += labelH + 5;
  edLine->setGeometry(10, y, w, editH);
  y += editH + 5;
  const int buttonW = ok_->sizeHint().width();
  // Both buttons take OK's hinted width. OK sits 20 pixels from the left edge and Cancel 20 pixels
  // from the right edge.
  ok_->setGeometry(20, y, buttonW, buttonH);
  cancel_->setGeometry(width() - 20 - buttonW, y, buttonW, buttonH);
}

}  // namespace corvex
