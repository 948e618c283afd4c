#include "qt/qt_message_layer.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace corvex {

namespace {
const char* kTitle = "Corvex 2014";
}

QString MessageBoxText(const std::string& text) {
  QString result = QString::fromStdString(text);
  result.replace("\r\n", "\n");
  result.replace('\r', '\n');
  return result;
}

void TQtMessageLayer::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, kTitle, MessageBoxText(text), QMessageBox::Ok, parent_);
  box.exec();
}

void TQtMessageLayer::Information(const std::string& text) {
  QMessageBox::information(parent_, "Information", MessageBoxText(text), QMessageBox::Ok);
}

void TQtMessageLayer::Warning(const std::string& text) {
  QMessageBox::warning(parent_, "Warning", MessageBoxText(text), QMessageBox::Ok);
}

TMessageAnswer TQtMessageLayer::ConfirmYesNo(const std::string& text) {
  const auto pressed = QMessageBox::question(parent_, "Confirm", MessageBoxText(text),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  return pressed == QMessageBox::Yes ? TMessageAnswer::Yes : TMessageAnswer::No;
}

TMessageAnswer TQtMessageLayer::Confirm(const std::string& text) {
  auto pressed = QMessageBox::question(parent_, "Confirm", MessageBoxText(text),
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                       QMessageBox::Yes);
  if (pressed == QMessageBox::Yes) return TMessageAnswer::Yes;
  if (pressed == QMessageBox::No) return TMessageAnswer::No;
  return TMessageAnswer::Cancel;
}

TMessageAnswer TQtMessageLayer::ConfirmDefaultNo(const std::string& text) {
  auto pressed = QMessageBox::question(parent_, "Confirm", MessageBoxText(text),
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                       QMessageBox::No);
  if (pressed == QMessageBox::Yes) return TMessageAnswer::Yes;
  if (pressed == QMessageBox::No) return TMessageAnswer::No;
  return TMessageAnswer::Cancel;
}

TListChoice TQtMessageLayer::ShowList(const std::string& heading,
                                      const std::vector<std::string>& entries,
                                      const std::string& proceedCaption) {
  QStringList lines;
  for (const std::string& entry : entries) lines << QString::fromStdString(entry);
  TListBox box(MessageBoxText(heading), lines, QString::fromStdString(proceedCaption), parent_);
  box.exec();
  return box.Choice();
}

TListBox::TListBox(const QString& heading, const QStringList& entries,
                   const QString& proceedCaption, QWidget* parent)
    : QDialog(parent) {
  setObjectName("ListBox");
  setWindowTitle(kTitle);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(heading, this);
  label->setWordWrap(true);
  layout->addWidget(label);
  list_ = new QListWidget(this);
  list_->setObjectName("ListEntries");
  list_->setWordWrap(true);
  list_->setAlternatingRowColors(true);
  list_->addItems(entries);
  list_->setMinimumSize(640, 220);
  layout->addWidget(list_);
  layout->addWidget(new QLabel("Double-click an entry to open its window.", this));
  auto* buttons = new QDialogButtonBox(this);
  if (!proceedCaption.isEmpty()) {
    proceed_ = buttons->addButton(proceedCaption, QDialogButtonBox::AcceptRole);
    proceed_->setObjectName("ListProceed");
    connect(proceed_, &QPushButton::clicked, this, [this] {
      choice_.Action = TListChoice::TAction::Proceed;
      accept();
    });
  }
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName("ListClose");
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(buttons);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    choice_.Action = TListChoice::TAction::OpenEntry;
    choice_.Entry = list_->row(item);
    accept();
  });
}

}  // namespace corvex
