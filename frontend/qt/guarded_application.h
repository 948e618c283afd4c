// The program's application object: an exception that escapes a command (a slot, an event
// handler) stops at the event loop instead of ending the program. The user is told the reason
// and the program goes on with the project as it was, so unsaved work can still be saved.
#pragma once

#include <QApplication>

#include <functional>
#include <string>

namespace corvex {

// The text shown for an exception that stopped a command.
std::string EscapedErrorMessage(const std::string& reason);

class TGuardedApplication : public QApplication {
 public:
  TGuardedApplication(int& argc, char** argv);

  // Told the text of the message for each exception caught at the event loop; the program
  // shows it in a message box. Without a listener the text goes to the error stream.
  std::function<void(const std::string&)> ShowError;

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void report(const std::string& reason);
  bool reporting_ = false;  // an exception while the message of another one is shown
};

}  // namespace corvex
