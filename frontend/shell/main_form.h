// The program's main window: a frame of child windows (input editors, result graphs) with the
// menus, the tool bar, the file commands, the analysis run, the text viewer, help and the
// settings kept between sessions.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "editors/editor_kind.h"
#include "project/message_layer.h"
#include "qt/editor_host.h"
#include "shell/main_menu_state.h"
#include "shell/project_session.h"
#include "shell/qt_calculation_report.h"
#include "shell/recent_files.h"

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;

namespace corvex {

class TFileDialogs;
class TProjectUndo;

class TMainForm : public QMainWindow, public TEditorHost {
  Q_OBJECT

 public:
  // The message layer and the file dialogs are the caller's; tests pass recorders.
  TMainForm(TMessageLayer& messages, TFileDialogs& dialogs, QWidget* parent = nullptr);
  ~TMainForm() override;

  // What happens when the window is first shown: settings read, the command-line project
  // (".cx6d" appended when its name has no ".") opened when it exists, else a new project.
  void StartUp(const QStringList& arguments);

  // File commands. The menu commands show a failure to write the project; SaveProject and
  // SaveProjectAs pass it on (the run shows its own message). Both return whether the
  // command that asked for the save may go on: false when the user cancelled Save As.
  void FileNewClick();
  void FileOpenClick();
  void FileSaveClick();
  void FileSaveAsClick();
  bool SaveProject();
  bool SaveProjectAs();
  void OpenRecentFile(int n);
  void OpenDroppedFiles(const QStringList& paths);
  // Opens a project by path (current format or legacy), loads its results when present and
  // puts it at the top of the recent files.
  void OpenProjectFile(const QString& path, bool currentFormat);
  // Offers to save a modified project; false when the user cancelled.
  bool AskToSave();

  // Computation > Run Analysis.
  void CompRunClick();

  // The result tool buttons follow ResultsLoaded and the plot-data file.
  void CheckSpeedButtons();
  // Runs the active child window's deactivation handler so that its edits reach the project.
  void DeactivateActiveChild();
  // The same before a command that uses the project: false when the active editor holds an
  // entry that must be mended first (the command then stops).
  bool CommitActiveChild();
  // An editor stored its controls into the project: a change becomes one undo step.
  void ProjectCommitted(const QString& what) override;
  // Every open child window shows the project's values again.
  void ReloadChildren();
  void CloseAllChildren();
  // Refreshes the enabling and check states of every menu item from the project.
  void RefreshMenus();
  // The caption names the project; the status bar tells whether its offshore methods are on.
  void RefreshCaption();

  // Shows a file in the text viewer (the word processor).
  void ShowTextFile(const QString& path) override;
  void ShowGraph(TResultGraph which);
  // File > Print (Ctrl+P): the active graph or report window prints itself.
  void PrintActiveChild();
  // The single place where the input editors and the elevation view are opened.
  void OpenEditor(TEditorKind kind);
  // Opens (or brings to the front) the window of a kind; the program installs the input
  // editors' opener here.
  std::function<void(TMainForm&, TEditorKind)> EditorOpener;
  // Opens (or brings to the front) the pile-size study window of Computation > Pile Size
  // Study; installed by the program, since the study window builds on this library.
  std::function<void(TMainForm&)> StudyOpener;
  // File > Calculation Report (PDF)...; its dialogs and its extra sections are set through it.
  TCalculationReportCommand& CalculationReport() { return *calculationReport_; }

  void ReadSettings();
  void WriteSettings();

  TProjectSession& Session() { return session_; }
  TProjectUndo& Undo() { return *undo_; }
  TMessageLayer& Messages() override { return messages_; }
  TRecentFiles& RecentFiles() { return recent_; }
  QMdiArea* MdiArea() const override { return mdi_; }

  // The editors' view of the session (TEditorHost).
  TProgramData& Project() override { return session_.Project(); }
  TProjectTables& Tables() override { return session_.Tables(); }
  bool Modified() const override { return session_.Modified(); }
  void SetModified(bool modified) override { session_.SetModified(modified); }
  TLifetimeAnnouncer& ProjectLifetime() override { return session_.Lifetime(); }
  QString WordProcessorCommand() const override { return WordProcessor; }
  void SetWordProcessorCommand(const QString& command) override { WordProcessor = command; }

  // The program's folder (unless set otherwise): the engine library and the Help documents are
  // found from it, beside it or in the installed folders next to it (install_layout.h).
  QString EngineFolder;
  // Program used to show text files.
  QString WordProcessor;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The menu bar from its table of menus and items (qt_main_menu.cpp).
  void BuildMenus();
  void BuildToolBar();
  void RefreshRecentFileItems();
  void RefreshWindowMenu();
  void RefreshDataMenu();
  void OpenSiblingInViewer(const char* extension);
  void ShowHelpDocument(const QString& fileName);
  void CheckForUpdates();
  void ShowAbout();
  void SetUnitsClick(int system);

  TMessageLayer& messages_;
  TFileDialogs& dialogs_;
  TProjectSession session_;
  TRecentFiles recent_;
  TProjectUndo* undo_ = nullptr;
  std::unique_ptr<TCalculationReportCommand> calculationReport_;
  QMdiArea* mdi_ = nullptr;

  QMenu* dataMenu_ = nullptr;
  std::array<QAction*, TRecentFiles::kCapacity> recentItems_{};
  QAction* recentSeparator_ = nullptr;
  QAction* windowSeparator_ = nullptr;
  std::array<QAction*, 50> windowItems_{};
  // The menu items whose enabling or check mark follows the project.
  std::vector<std::pair<QAction*, TMenuRule>> ruledItems_;
};

}  // namespace corvex
