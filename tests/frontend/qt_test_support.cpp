#include "qt_test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QWidget>

namespace corvex::testing {

TFileChoice TScriptedDialogs::Open(QWidget*) {
  if (Answers.empty()) return {};
  TFileChoice choice = Answers.front();
  Answers.pop_front();
  return choice;
}

TFileChoice TScriptedDialogs::SaveAs(QWidget*, const QString& title, const QString&) {
  SaveTitles << title;
  if (!Answers.empty()) {
    TFileChoice choice = Answers.front();
    Answers.pop_front();
    return choice;
  }
  TFileChoice choice;
  choice.accepted = !SavePath.isEmpty();
  choice.path = SavePath;
  return choice;
}

TTestSettings::TTestSettings() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
}

void TTestSettings::Clear() { QSettings("Halvorn", "Corvex").clear(); }

QStringList Texts(const TMessageRecorder& messages) {
  QStringList texts;
  for (const auto& e : messages.Entries) texts << QString::fromStdString(e.Text);
  return texts;
}

QString ExampleProject(const QString& name) {
  return QString(CORVEX_SOURCE_DIR) + "/examples/" + name + ".cx6d";
}

QString CopyExample(const QTemporaryDir& folder, const QString& name) {
  const QString source = QString(CORVEX_SOURCE_DIR) + "/examples/" + name;
  const QString target = folder.filePath(name);
  QFile::copy(source + ".cx6d", target + ".cx6d");
  QFile::copy(source + ".cpt", target + ".cpt");
  return target + ".cx6d";
}

void Screenshot(QWidget* window, const char* name) {
  const QByteArray dir = qgetenv("CORVEX_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  window->grab().save(QString::fromUtf8(dir) + "/" + name);
}

void TMainWindowFixture::Open(const TOptions& options) {
  Work = std::make_unique<QTemporaryDir>();
  TTestSettings::Clear();
  Form = new TMainForm(Messages, Dialogs);
  Form->EngineFolder = CORVEX_BIN_DIR;
  if (options.EditorOpener) Form->EditorOpener = options.EditorOpener;
  Form->resize(options.Size);
  Form->show();
  QApplication::setActiveWindow(Form);
  Messages.Entries.clear();
}

void TMainWindowFixture::Close() {
  if (Form != nullptr) {  // a test may have ended the window itself
    Form->Session().SetModified(false);
    Form->CloseAllChildren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete Form;
    Form = nullptr;
  }
  Messages.Entries.clear();
  Messages.Answers.clear();
  Messages.ListAnswers.clear();
  Dialogs.Answers.clear();
  Dialogs.SavePath.clear();
  Dialogs.SaveTitles.clear();
}

}  // namespace corvex::testing
