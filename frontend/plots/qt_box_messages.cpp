/*
 * Shows the message layer's texts in Qt's modal message boxes over the parent widget, each text
 * turned into a QString with carriage returns made line breaks. The two confirmations map the
 * pressed button back to a TMessageAnswer.
 */
#include "plots/qt_box_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace corvex {

namespace {

// Each carriage return becomes a newline, so "a\r\nb" gives an empty line between a and b.
QString BoxText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

}  // namespace

void TBoxMessages::ShowMessage(const std::string& text) {
  QMessageBox::about(parent_, QApplication::applicationName(), BoxText(text));
}

void TBoxMessages::Information(const std::string& text) {
  QMessageBox::information(parent_, QStringLiteral("Information"), BoxText(text));
}

void TBoxMessages::Warning(const std::string& text) {
  QMessageBox::warning(parent_, QStringLiteral("Warning"), BoxText(text));
}

TMessageAnswer TBoxMessages::Confirm(const std::string& text) {
  switch (QMessageBox::question(parent_, QStringLiteral("Confirm"), BoxText(text),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return TMessageAnswer::Yes;
    case QMessageBox::No: return TMessageAnswer::No;
    // Cancel, or any other result of the box, counts as Cancel.
    default: return TMessageAnswer::Cancel;
  }
}

TMessageAnswer TBoxMessages::ConfirmYesNo(const std::string& text) {
  const auto pressed = QMessageBox::question(parent_, "Confirm", BoxText(text), QMessageBox::Yes | QMessageBox::No,
                                             QMessageBox::Yes);
  // Yes is the default button; any result other than Yes is No.
  return pressed == QMessageBox::Yes ? TMessageAnswer::Yes : TMessageAnswer::No;
}

}  // namespace corvex
