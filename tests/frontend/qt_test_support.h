// The set-up shared by the window tests that drive the main window: settings kept in a folder
// of the tests' own, scripted file dialogs, the message recorder's texts, example projects
// copied into a work folder, pictures on request, and a main window opened and closed around
// each test function.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>

#include "project/message_layer.h"
#include "shell/main_form.h"
#include "shell/qt_file_dialogs.h"

class QWidget;

namespace corvex::testing {

inline constexpr const char* kCompleted =
    "Computations are completed. Please, check output file for results or error messages.";

// File dialogs that answer from a script. Open and Save As take the next scripted answer;
// with none left, Save As chooses SavePath when one is set, and both cancel otherwise. Save As
// records the titles it was shown with.
class TScriptedDialogs : public TFileDialogs {
 public:
  TFileChoice Open(QWidget*) override;
  TFileChoice SaveAs(QWidget*, const QString& title, const QString&) override;
  // Save As (or Open) answered with this path.
  void AnswerWith(const QString& path) { Answers.push_back(TFileChoice{true, path, 0}); }

  std::deque<TFileChoice> Answers;
  QString SavePath;
  QStringList SaveTitles;
};

// The user's settings are not touched: every test program keeps them in a folder of its own,
// for as long as this object lives.
class TTestSettings {
 public:
  TTestSettings();
  // Forgets what earlier test functions stored.
  static void Clear();

 private:
  QTemporaryDir folder_;
};

// The texts of the recorded messages, in order.
QStringList Texts(const TMessageRecorder& messages);

// The path of an example project of the source tree (".cx6d" appended).
QString ExampleProject(const QString& name);
// Copies an example project and its CPT file into `folder`; the copy's project path.
QString CopyExample(const QTemporaryDir& folder, const QString& name);

// Saves a picture of the window when a folder is named in CORVEX_SCREENSHOT_DIR.
void Screenshot(QWidget* window, const char* name);

// A main window for each test function: init() opens it, cleanup() closes it with its child
// windows. The engine is bound from the build's program folder.
class TMainWindowFixture {
 public:
  struct TOptions {
    QSize Size{1100, 800};
    // Installed as the main window's editor opener when set.
    std::function<void(TMainForm&, TEditorKind)> EditorOpener;
  };

  // A fresh work folder, cleared settings and a shown, active main window.
  void Open(const TOptions& options);
  // Child windows closed and freed, then the main window; the recorder forgets its script.
  void Close();

  // Copies an example into the work folder; the copy's project path.
  QString CopyExample(const QString& name) const { return testing::CopyExample(*Work, name); }

  TTestSettings Settings;
  TMessageRecorder Messages;
  TScriptedDialogs Dialogs;
  std::unique_ptr<QTemporaryDir> Work;
  TMainForm* Form = nullptr;
};

}  // namespace corvex::testing
