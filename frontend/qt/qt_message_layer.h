// The message boxes of the front end shown with Qt's standard message boxes, and the list box
// that shows the findings of the project check. The one message layer of every window.
#pragma once

#include <QDialog>
#include <QString>

#include "project/message_layer.h"

class QListWidget;
class QPushButton;

namespace corvex {

class TQtMessageLayer : public TMessageLayer {
 public:
  explicit TQtMessageLayer(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  void ShowMessage(const std::string& text) override;
  void Information(const std::string& text) override;
  void Warning(const std::string& text) override;
  TMessageAnswer Confirm(const std::string& text) override;
  TMessageAnswer ConfirmYesNo(const std::string& text) override;
  TMessageAnswer ConfirmDefaultNo(const std::string& text) override;
  TListChoice ShowList(const std::string& heading, const std::vector<std::string>& entries,
                       const std::string& proceedCaption) override;

 private:
  QWidget* parent_;
};

// A modal box with a heading, a list of entries, "Close" and, when the caller may go on, a
// button that does ("Run anyway"). A double-click on an entry closes the box with that entry.
class TListBox : public QDialog {
  Q_OBJECT
 public:
  TListBox(const QString& heading, const QStringList& entries, const QString& proceedCaption,
           QWidget* parent = nullptr);
  TListChoice Choice() const { return choice_; }
  QListWidget* List() const { return list_; }
  QPushButton* ProceedButton() const { return proceed_; }

 private:
  QListWidget* list_ = nullptr;
  QPushButton* proceed_ = nullptr;
  TListChoice choice_;
};

// A message text with its "\r" line breaks turned into the toolkit's line breaks.
QString MessageBoxText(const std::string& text);

}  // namespace corvex
