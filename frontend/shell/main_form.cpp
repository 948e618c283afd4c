#include "shell/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <exception>

#include "plots/printable_window.h"
#include "plots/qt_plot_windows.h"
#include "plots/side_view_form.h"
#include "project/domain_codes.h"
#include "qt/committing_child.h"
#include "qt/qt_model_lifetime.h"
#include "shell/about_box.h"
#include "shell/install_layout.h"
#include "shell/main_caption.h"
#include "shell/main_menu_state.h"
#include "shell/offshore_command.h"
#include "shell/qt_file_dialogs.h"
#include "shell/qt_project_undo.h"
#include "shell/qt_result_commands.h"
#include "shell/run_analysis_command.h"
#include "shell/update_check.h"

namespace corvex {

namespace {

const char* kSettingsGroup = "2014.6.7";
const char* kWordProcessorKey = "Word Processor";
const char* kLastFolderKey = "Last Folder";
const char* kGeometryKey = "Window Geometry";
const char* kWindowStateKey = "Window State";
// The text viewer when none is configured: the desktop's default application for the file.
const char* kDefaultWordProcessor = "xdg-open";

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

bool IsCurrentFormat(const QString& path) { return QFileInfo(path).suffix().toLower() == "cx6d"; }

bool SiblingExists(TProjectSession& session, const char* extension) {
  return QFileInfo::exists(FromStd(session.SiblingPath(extension)));
}

// A small tool-button picture with a short text, for buttons that have no standard icon.
QIcon TextIcon(const QString& text) {
  // Drawn at the screen's pixel density, so that it stays sharp at double scale.
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  QPixmap pixmap(QSize(22, 22) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QFont font = painter.font();
  font.setPixelSize(text.size() > 2 ? 8 : 10);
  font.setBold(true);
  painter.setFont(font);
  painter.drawRect(1, 1, 19, 19);
  painter.drawText(QRect(1, 1, 20, 20), Qt::AlignCenter, text);
  return QIcon(pixmap);
}

}  // namespace

TMainForm::TMainForm(TMessageLayer& messages, TFileDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), messages_(messages), dialogs_(dialogs), session_(messages) {
  setObjectName("MainForm");
  QCoreApplication::setApplicationName("Corvex 2014");
  EngineFolder = QCoreApplication::applicationDirPath();
  WordProcessor = kDefaultWordProcessor;
  setAcceptDrops(true);
  calculationReport_ = std::make_unique<TCalculationReportCommand>(*this, session_, messages_);

  mdi_ = new QMdiArea(this);
  mdi_->setObjectName("ClientArea");
  // A window opened next to a maximised graph keeps its own size; content larger than the
  // frame can be scrolled to.
  mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);

  undo_ = new TProjectUndo(session_, this);
  undo_->CommitFirst = [this] { return CommitActiveChild(); };
  undo_->Restored = [this] {
    ReloadChildren();
    RefreshMenus();
    RefreshCaption();
  };

  BuildMenus();
  undo_->AddEditMenu(menuBar(), dataMenu_->menuAction());
  InstallResultCommands(*this);
  BuildToolBar();
  auto* offshoreStatus = new QLabel(this);
  offshoreStatus->setObjectName("OffshoreStatus");
  statusBar()->addPermanentWidget(offshoreStatus);
  recent_.Clear();

  // The result graphs open their windows inside this frame.
  OpenPlotWindowsIn(*mdi_, session_.Graphs().All(), [this] { return session_.FileName(); });

  // Room for the largest editor beside the graphs, within the screen; a size and place of
  // an earlier session replace it in ReadSettings.
  const QRect screen = QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect(0, 0, 1280, 900);
  resize(QSize(1200, 860).boundedTo(screen.size() * 19 / 20));
  RefreshCaption();
  CheckSpeedButtons();
}

TMainForm::~TMainForm() {
  // The session ends with the window. Its end is told first, while the menus and the undo
  // history are still there: the child windows that show the project close themselves then
  // (an editor may store its last edits as it goes), and the graph windows with their graphs.
  session_.Lifetime().AnnounceEnd();
}

// ---------------------------------------------------------------------------------------
// Tool bar (the menus are built in qt_main_menu.cpp)

void TMainForm::BuildToolBar() {
  QToolBar* bar = addToolBar("Tools");
  bar->setObjectName("ToolBar");
  bar->setMovable(false);
  bar->setIconSize(QSize(22, 22));
  struct TButton {
    const char* name;
    const char* hint;
    QIcon icon;
    std::function<void()> action;
  };
  QStyle* s = style();
  // The first four commit the active child's edits first (the commands do).
  const TButton buttons[] = {
      {"SpeedNew", "New File", s->standardIcon(QStyle::SP_FileIcon), [this] { FileNewClick(); }},
      {"SpeedOpen", "Open File", s->standardIcon(QStyle::SP_DialogOpenButton),
       [this] { FileOpenClick(); }},
      {"SpeedSave", "Save File", s->standardIcon(QStyle::SP_DialogSaveButton),
       [this] { FileSaveClick(); }},
      {"SpeedRun", "Run Data File", s->standardIcon(QStyle::SP_MediaPlay),
       [this] { CompRunClick(); }},
      {"SpeedSoil", "Soil layer Data", TextIcon("Soil"),
       [this] { OpenEditor(TEditorKind::SoilLayers); }},
      {"SpeedOutput", "View Output", s->standardIcon(QStyle::SP_FileDialogContentsView),
       [this] { ShowReportWindow(*this); }},
      {"SpeedProfile", "View Soil Profile", TextIcon("Prf"),
       [this] { OpenEditor(TEditorKind::SoilProfileView); }},
      {"SpeedCombine", "Combined Plot", TextIcon("C"),
       [this] { ShowGraph(TResultGraph::Combine); }},
      {"SpeedTZ", "t-z Curves", TextIcon("tz"), [this] { ShowGraph(TResultGraph::TZcurves); }},
      {"SpeedAxial", "Load vs. Settlement", TextIcon("LS"),
       [this] { ShowGraph(TResultGraph::Axial); }},
  };
  for (const auto& b : buttons) {
    auto* button = new QToolButton(bar);
    button->setObjectName(b.name);
    button->setToolTip(b.hint);
    button->setStatusTip(b.hint);
    button->setIcon(b.icon);
    button->setFixedSize(25, 25);
    connect(button, &QToolButton::clicked, this, b.action);
    bar->addWidget(button);
  }
}

void TMainForm::RefreshCaption() {
  setWindowTitle(FromStd(MainCaption(session_.FileName())));
  if (auto* label = findChild<QLabel*>("OffshoreStatus"))
    label->setText(OffshoreStatusText(session_.Project().OffshoreEdition));
}

void TMainForm::CheckSpeedButtons() {
  const bool results = session_.ResultsLoaded() && SiblingExists(session_, ".cx6p");
  for (const char* name : {"SpeedCombine", "SpeedTZ", "SpeedAxial"})
    if (auto* button = findChild<QToolButton*>(name)) button->setEnabled(results);
}

// ---------------------------------------------------------------------------------------
// Child windows

void TMainForm::DeactivateActiveChild() { CommitActiveChild(); }

bool TMainForm::CommitActiveChild() {
  QMdiSubWindow* active = mdi_ ? mdi_->currentSubWindow() : nullptr;
  if (!active) return true;
  auto* child = dynamic_cast<TCommittingChild*>(active->widget());
  return child == nullptr || child->CommitEdits();
}

void TMainForm::ProjectCommitted(const QString& what) { undo_->Record(what); }

void TMainForm::ReloadChildren() {
  for (QMdiSubWindow* w : mdi_->subWindowList())
    if (auto* child = dynamic_cast<TCommittingChild*>(w->widget())) child->ReloadFromProject();
}

void TMainForm::CloseAllChildren() {
  if (!mdi_) return;
  for (QMdiSubWindow* w : mdi_->subWindowList()) {
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    w->close();
  }
}

void TMainForm::OpenEditor(TEditorKind kind) {
  // Every menu item and tool button that opens an editor arrives here.
  if (kind == TEditorKind::SoilProfileView && mdi_ != nullptr) {
    TDlgSideView* view = OpenSideView(
        *mdi_, [this] { return SideViewInputOf(session_.Project(), session_.Tables().D); });
    if (view != nullptr) CloseWhenModelEnds(*view, session_.Lifetime());
    return;
  }
  if (EditorOpener) EditorOpener(*this, kind);
}

void TMainForm::ShowGraph(TResultGraph which) { session_.Graph(which).ShowPlot(); }

void TMainForm::PrintActiveChild() {
  QMdiSubWindow* active = mdi_ ? mdi_->activeSubWindow() : nullptr;
  if (auto* printable = active ? dynamic_cast<TPrintableWindow*>(active->widget()) : nullptr)
    printable->PrintWindow();
}

// ---------------------------------------------------------------------------------------
// File commands

bool TMainForm::AskToSave() {
  if (!session_.Modified()) return true;
  switch (messages_.Confirm("Do you want to save any changes?")) {
    case TMessageAnswer::Cancel:
      return false;
    case TMessageAnswer::No:
      return true;
    default:
      try {
        SaveProject();
      } catch (const std::exception& error) {
        // The changes were not written: keep the project open rather than lose them.
        messages_.ShowMessage(error.what());
        return false;
      }
      return QFileInfo(FromStd(session_.FileName())).fileName() != kDefaultProjectName;
  }
}

void TMainForm::FileNewClick() {
  if (!CommitActiveChild() || !AskToSave()) return;
  CloseAllChildren();
  session_.New();
  undo_->Reset();
  RefreshCaption();
  RefreshMenus();
  CheckSpeedButtons();
}

void TMainForm::FileOpenClick() {
  if (!CommitActiveChild() || !AskToSave()) return;
  const TFileChoice choice = dialogs_.Open(this);
  if (choice.accepted) OpenProjectFile(choice.path, choice.filterIndex != 1);
  WriteSettings();
  RefreshMenus();
}

void TMainForm::OpenProjectFile(const QString& path, bool currentFormat) {
  CloseAllChildren();
  const QFileInfo info(path);
  QDir::setCurrent(info.absolutePath());
  const QString fullPath = info.absoluteFilePath();
  dialogs_.LastFolder = info.absolutePath();
  session_.Open(fullPath.toStdString(), currentFormat);
  undo_->Reset();
  RefreshCaption();
  CheckSpeedButtons();
  recent_.PutOnTop(fullPath.toStdString());
  WriteSettings();
  RefreshMenus();
}

void TMainForm::OpenRecentFile(int n) {
  const QString path = FromStd(recent_.Entry(n));
  if (path.isEmpty() || !CommitActiveChild() || !AskToSave()) return;
  OpenProjectFile(path, IsCurrentFormat(path));
}

void TMainForm::OpenDroppedFiles(const QStringList& paths) {
  if (paths.isEmpty() || !CommitActiveChild() || !AskToSave()) return;
  const QString path = paths.front();
  QDir::setCurrent(QFileInfo(path).absolutePath());
  OpenProjectFile(path, IsCurrentFormat(path));
  RefreshDataMenu();
}

bool TMainForm::SaveProject() {
  const QFileInfo name(FromStd(session_.FileName()));
  if (name.fileName() == kDefaultProjectName || name.suffix().toLower() == "cxd")
    return SaveProjectAs();
  session_.Save();
  undo_->MarkSaved();
  return true;
}

bool TMainForm::SaveProjectAs() {
  QString start = FromStd(session_.FileName());
  if (QFileInfo(start).suffix().toLower() == "cxd")
    start = FromStd(ChangeFileExtension(start.toStdString(), ".cx6d"));
  const QString title = "Save " + FromStd(ProjectDisplayName(session_.FileName())) + " As";
  const TFileChoice choice = dialogs_.SaveAs(this, title, start);
  // Whatever happens below, the result buttons are refreshed and the child windows closed.
  struct TAfterSaveAs {
    TMainForm& form;
    ~TAfterSaveAs() {
      form.CheckSpeedButtons();
      form.CloseAllChildren();
    }
  } after{*this};
  if (!choice.accepted) return false;
  const std::string previous = session_.FileName();
  session_.SetFileName(QFileInfo(choice.path).absoluteFilePath().toStdString());
  RefreshCaption();
  try {
    session_.Save();
  } catch (...) {
    // Nothing was written under the new name: the project keeps the name it has on disk.
    session_.SetFileName(previous);
    RefreshCaption();
    throw;
  }
  undo_->MarkSaved();
  WriteSettings();
  return true;
}

void TMainForm::FileSaveClick() {
  if (!CommitActiveChild()) return;
  try {
    SaveProject();
  } catch (const std::exception& error) {
    messages_.ShowMessage(error.what());
  }
}

void TMainForm::FileSaveAsClick() {
  if (!CommitActiveChild()) return;
  try {
    SaveProjectAs();
  } catch (const std::exception& error) {
    messages_.ShowMessage(error.what());
  }
}

void TMainForm::SetUnitsClick(int system) {
  // Pending edits are in the old units: they reach the project before it is converted.
  if (system != session_.Units() && CommitActiveChild()) {
    session_.SetUnits(system);
    // The stored values were converted: one undo step.
    undo_->Record("Units");
    // Open editors show the converted values in the new units.
    ReloadChildren();
  }
  RefreshMenus();
}

void TMainForm::RefreshDataMenu() { RefreshMenus(); }

void TMainForm::CompRunClick() {
  if (CommitActiveChild()) RunAnalysis(*this);
}

// ---------------------------------------------------------------------------------------
// Viewer, help, About

void TMainForm::ShowTextFile(const QString& path) {
  QStringList command = QProcess::splitCommand(WordProcessor);
  if (command.isEmpty() || !QProcess::startDetached(command.front(), command.mid(1) << path))
    messages_.Information("An error occurred in running the Word Processor");
}

void TMainForm::OpenSiblingInViewer(const char* extension) {
  ShowTextFile(FromStd(session_.SiblingPath(extension)));
}

void TMainForm::ShowHelpDocument(const QString& fileName) {
  // Shown in a window of the program: no desktop handler is needed, and a missing document is
  // said in a message.
  ShowHelpWindow(*this,
                 FromStd(HelpDocumentPath(EngineFolder.toStdString(), fileName.toStdString())));
}

void TMainForm::CheckForUpdates() {
  const QDate today = QDate::currentDate();
  QDesktopServices::openUrl(
      QUrl(FromStd(UpdateCheckAddress(today.year(), today.month(), today.day()))));
}

void TMainForm::ShowAbout() {
  TAboutBox box(this);
  box.exec();
}

// ---------------------------------------------------------------------------------------
// Settings, start-up, closing, dropped files

void TMainForm::ReadSettings() {
  QSettings settings("Halvorn", "Corvex");
  settings.beginGroup(kSettingsGroup);
  const QString wordProcessor = settings.value(kWordProcessorKey).toString();
  if (!wordProcessor.isEmpty()) WordProcessor = wordProcessor;
  recent_.Clear();
  for (int n = 1; n <= TRecentFiles::kCapacity; ++n)
    recent_.SetEntry(n, settings.value(QString("File%1").arg(n)).toString().toStdString());
  dialogs_.LastFolder = settings.value(kLastFolderKey, dialogs_.LastFolder).toString();
  if (settings.contains(kGeometryKey)) restoreGeometry(settings.value(kGeometryKey).toByteArray());
  if (settings.contains(kWindowStateKey))
    restoreState(settings.value(kWindowStateKey).toByteArray());
  settings.endGroup();
  RefreshRecentFileItems();
}

void TMainForm::WriteSettings() {
  // Settings that cannot be written are left as they were.
  QSettings settings("Halvorn", "Corvex");
  settings.beginGroup(kSettingsGroup);
  settings.setValue(kWordProcessorKey, WordProcessor);
  for (int n = 1; n <= TRecentFiles::kCapacity; ++n)
    settings.setValue(QString("File%1").arg(n), FromStd(recent_.Entry(n)));
  settings.setValue(kLastFolderKey, dialogs_.LastFolder);
  // Size, place and maximised state of the main window for the next session.
  settings.setValue(kGeometryKey, saveGeometry());
  settings.setValue(kWindowStateKey, saveState());
  settings.endGroup();
  settings.sync();
}

void TMainForm::StartUp(const QStringList& arguments) {
  ReadSettings();
  if (!arguments.isEmpty()) {
    QString path = arguments.front();
    // The extension is added when the file name itself has no "." (a dot in a folder name
    // does not count).
    if (!QFileInfo(path).fileName().contains('.')) path += ".cx6d";
    if (QFileInfo::exists(path)) {
      const QFileInfo info(path);
      // A legacy project (.cxd), as the file manager passes it, is read in the legacy layout.
      const bool currentFormat = info.suffix().toLower() != "cxd";
      session_.Open(info.absoluteFilePath().toStdString(), currentFormat);
    } else {
      session_.New();
    }
    undo_->Reset();
  }
  RefreshCaption();
  RefreshMenus();
  CheckSpeedButtons();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!CommitActiveChild() || !AskToSave()) {
    event->ignore();
    return;
  }
  WriteSettings();
  CloseAllChildren();
  event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  OpenDroppedFiles(paths);
}

}  // namespace corvex
