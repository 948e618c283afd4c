// corvexwin: the desktop program. One optional argument, the project file to open.
#include <QApplication>
#include <QIcon>
#include <QStringList>

#include "editors/editor_opener.h"
#include "qt/qt_message_layer.h"
#include "shell/main_form.h"
#include "shell/qt_file_dialogs.h"
#include "study/study_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Corvex 2014");
  QApplication::setOrganizationName("Halvorn");
  // The desktop links the windows to the menu entry corvex.desktop (its name and icon).
  QGuiApplication::setDesktopFileName("corvex");
  QIcon icon;
  for (int size : {16, 32, 48, 64, 256}) icon.addFile(QString(":/icons/corvex-%1.png").arg(size));
  QApplication::setWindowIcon(icon);

  corvex::TQtMessageLayer messages;
  corvex::TQtFileDialogs dialogs;
  corvex::TMainForm form(messages, dialogs);
  form.EditorOpener = corvex::OpenInputEditor;
  form.StudyOpener = corvex::OpenStudyWindow;
  messages.SetParent(&form);

  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  form.show();
  form.StartUp(arguments);
  return app.exec();
}
