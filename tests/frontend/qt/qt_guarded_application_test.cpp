// An exception that escapes a slot stops at the event loop: the reason is shown, the program
// and its windows stay, and the next command works.
#include <QPushButton>
#include <QtTest>

#include <stdexcept>
#include <string>
#include <vector>

#include "qt/guarded_application.h"

using namespace corvex;

class GuardedApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void escapedExceptionIsShownAndTheProgramGoesOn();
};

void GuardedApplicationTest::escapedExceptionIsShownAndTheProgramGoesOn() {
  auto* app = static_cast<TGuardedApplication*>(QCoreApplication::instance());
  std::vector<std::string> shown;
  app->ShowError = [&shown](const std::string& text) { shown.push_back(text); };

  QPushButton button("Run");
  int clicks = 0;
  connect(&button, &QPushButton::clicked, &button, [&clicks] {
    if (++clicks == 1) throw std::runtime_error("temp_directory_path: No such file or directory");
  });
  button.show();
  QVERIFY(QTest::qWaitForWindowExposed(&button));
  QTest::mouseClick(&button, Qt::LeftButton);
  QCOMPARE(shown.size(), std::size_t{1});
  QCOMPARE(shown[0],
           std::string("The command could not be completed:\rtemp_directory_path: No such file or "
                       "directory\rThe project is kept as it was; save it before you go on."));
  // The window is still there and answers the next click.
  QTest::mouseClick(&button, Qt::LeftButton);
  QCOMPARE(clicks, 2);
  QCOMPARE(shown.size(), std::size_t{1});
  app->ShowError = nullptr;
}

int main(int argc, char** argv) {
  TGuardedApplication app(argc, argv);
  GuardedApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "qt_guarded_application_test.moc"
