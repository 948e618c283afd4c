#include "qt/guarded_application.h"

#include <exception>
#include <iostream>

namespace corvex {

std::string EscapedErrorMessage(const std::string& reason) {
  return "The command could not be completed:\r" + reason +
         "\rThe project is kept as it was; save it before you go on.";
}

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    report(error.what());
  } catch (...) {
    report("an unknown error");
  }
  return false;
}

void TGuardedApplication::report(const std::string& reason) {
  const std::string text = EscapedErrorMessage(reason);
  // The message box runs an event loop of its own; an error inside it is written out only.
  if (!ShowError || reporting_) {
    std::cerr << "corvexwin: " << reason << "\n";
    return;
  }
  reporting_ = true;
  try {
    ShowError(text);
  } catch (...) {
    std::cerr << "corvexwin: " << reason << "\n";
  }
  reporting_ = false;
}

}  // namespace corvex
