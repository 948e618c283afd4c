/*
 * Builds the Graph Caption dialog: a line edit for the title and two radio buttons for its
 * position, with Bottom preselected. The caller reads edtCaption, rbTop and rbBottom after the
 * dialog ends. The only button is OK, which accepts. Closing the frame rejects the dialog, as
 * QDialog always does.
 */
#include "plots/graph_caption_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace corvex {

TfrmGraphCaption::TfrmGraphCaption(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGraphCaption"));
  setWindowTitle(QStringLiteral("Graph Caption"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Enter Graph Caption"), this));
  edtCaption = new QLineEdit(this);
  edtCaption->setObjectName(QStringLiteral("edtCaption"));
  // Room for a caption of a few words, and a dialog wide enough for its title in the frame's
  // title bar beside the frame's buttons.
  edtCaption->setMinimumWidth(edtCaption->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
  layout->addWidget(edtCaption);

  auto* group = new QGroupBox(QStringLiteral("Caption Location"), this);
  auto* groupLayout = new QHBoxLayout(group);
  rbTop = new QRadioButton(QStringLiteral("Top"), group);
  rbTop->setObjectName(QStringLiteral("rbTop"));
  rbBottom = new QRadioButton(QStringLiteral("Bottom"), group);
  rbBottom->setObjectName(QStringLiteral("rbBottom"));
  // Bottom is the default position when the caller sets neither button.
  rbBottom->setChecked(true);
  groupLayout->addWidget(rbTop);
  groupLayout->addWidget(rbBottom);
  layout->addWidget(group);

  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // With no Cancel button, the dialog can be rejected only through the frame or Escape.
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  // A fixed size that follows the layout, so the minimum edit width sets the dialog's width.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace corvex
