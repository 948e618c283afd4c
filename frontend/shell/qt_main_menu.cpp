// The main window's menu bar, built from one table of its menus and items (caption, shortcut,
// command, enabling or check rule), and the refresh of the items' state from the project.
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <string>
#include <vector>

#include "shell/main_form.h"
#include "shell/main_menu_state.h"
#include "shell/offshore_command.h"

namespace corvex {

namespace {

const char* kHelpContents = "corvex_help.html";
const char* kUsersManual = "corvex_users_manual.html";
const char* kTechnicalManual = "corvex_technical_manual.html";

// Object names of the rows that are not single commands.
const char* kSeparator = "";
const char* kRecentFiles = "FileRecent";  // the recent project files, then a separator
const char* kOpenWindows = "WindowItem";  // a separator, then the open child windows

struct TMenuRow {
  const char* name;  // the item's object name, or one of the names above
  QString caption;
  QKeySequence shortcut;
  std::function<void()> command;
  TMenuRule rule = TMenuRule::Always;
  // The submenu the item sits in; the items of a submenu exclude one another.
  const char* submenu = nullptr;
};

// What a menu does as it opens.
enum class TOnShow {
  CommitAndRefresh,  // the active child's pending edits reach the project, then the state
  Refresh,           // the state only
  ListWindows,       // the list of open windows
};

struct TMenuSpec {
  const char* name;
  const char* caption;
  TOnShow onShow;
  std::vector<TMenuRow> rows;
};

bool SiblingExists(TProjectSession& session, const char* extension) {
  return QFileInfo::exists(QString::fromStdString(session.SiblingPath(extension)));
}

}  // namespace

void TMainForm::BuildMenus() {
  const auto editor = [this](TEditorKind kind) { return [this, kind] { OpenEditor(kind); }; };
  const auto graph = [this](TResultGraph which) { return [this, which] { ShowGraph(which); }; };
  const auto viewer = [this](const char* extension) {
    return [this, extension] { OpenSiblingInViewer(extension); };
  };
  const auto help = [this](const char* file) { return [this, file] { ShowHelpDocument(file); }; };
  const TMenuRow separator{kSeparator, {}, {}, {}};

  const std::vector<TMenuSpec> menus = {
      {"FileMenu",
       "&File",
       TOnShow::CommitAndRefresh,
       {
           {"FileNew", "&New", QKeySequence("Ctrl+N"), [this] { FileNewClick(); }},
           {"FileOpen", "&Open...", QKeySequence("Ctrl+O"), [this] { FileOpenClick(); }},
           {"FileSave", "&Save", QKeySequence("Ctrl+S"), [this] { FileSaveClick(); }},
           {"FileSaveAs", "Save &As...", {}, [this] { FileSaveAsClick(); }},
           {"FilePrint", "&Print...", QKeySequence(QKeySequence::Print),
            [this] { PrintActiveChild(); }},
           {"FileCalculationReport",
            "Calculation &Report (PDF)...",
            {},
            [this] { calculationReport_->Run(); },
            TMenuRule::ResultsAvailable},
           separator,
           {kRecentFiles, {}, {}, {}},
           {"FileExit", "E&xit", {}, [this] { close(); }},
       }},
      {"DataMenu",
       "Da&ta",
       TOnShow::CommitAndRefresh,
       {
           {"DataTitle", "&Title", {}, editor(TEditorKind::Title)},
           {"DataMethod", "Computational &Method", {}, editor(TEditorKind::ComputationMethods)},
           {"DataMaterial", "&Pile Material", {}, editor(TEditorKind::PileMaterial)},
           {"DataCircular",
            "&Circular-Section Pile",
            {},
            editor(TEditorKind::CircularPile),
            TMenuRule::CircularPile},
           {"DataNoncircular",
            "&Noncircular-Section Pile",
            {},
            editor(TEditorKind::NoncircularPile),
            TMenuRule::NoncircularPile},
           {"DataSoil", "Soi&l Layers", {}, editor(TEditorKind::SoilLayers)},
           {"DataCpt",
            "CPT Data File (optional for cone-based method)",
            {},
            editor(TEditorKind::CptData)},
       }},
      {"OptionsMenu",
       "Options",
       TOnShow::CommitAndRefresh,
       {
           {"OptEnglish",
            "&English Units (kips, ft, in)",
            {},
            [this] { SetUnitsClick(Code(TUnitSystem::English)); },
            TMenuRule::EnglishChecked,
            "&Units"},
           {"OptSI",
            "&S.I. Units (kN, m, mm)",
            {},
            [this] { SetUnitsClick(Code(TUnitSystem::SI)); },
            TMenuRule::SIChecked,
            "&Units"},
           {"OptExtraTZ",
            "Print t-z Curves at Additional Depths",
            {},
            [this] {
              RefreshMenus();  // the check mark follows the project, not the click
              OpenEditor(TEditorKind::ExtraTzDepths);
            },
            TMenuRule::ExtraTzChecked},
           {"OptOffshore",
            kOffshoreMenuCaption,
            {},
            [this] { ToggleOffshoreMethods(*this); },
            TMenuRule::OffshoreChecked},
           {"OptControl", "Control &Options", {}, editor(TEditorKind::ControlOptions)},
       }},
      {"ComputationMenu",
       "&Computation",
       TOnShow::CommitAndRefresh,
       {
           {"CompRun", "&Run Analysis", QKeySequence(Qt::Key_F9), [this] { CompRunClick(); }},
           {"CompStudy",
            "Pile &Size Study",
            {},
            [this] {
              if (!CommitActiveChild()) return;
              if (StudyOpener) StudyOpener(*this);
            }},
           {"CompInput",
            "Edit &Input Text",
            {},
            [this] { ShowTextFile(QString::fromStdString(session_.FileName())); },
            TMenuRule::EditInput},
           {"CompNotes", "Edit &Processor-Run Notes", {}, viewer(".cx6r"), TMenuRule::EditNotes},
           {"CompOutput", "Edit &Output Text", {}, viewer(".cx6o"), TMenuRule::EditOutput},
           {"CompSideView",
            "&View Soil Layer Coordinates",
            {},
            editor(TEditorKind::SoilProfileView)},
           {"CompWave", "Edit GRLWeap Data File", {}, viewer(".gwi"), TMenuRule::EditWave},
       }},
      {"GraphicsMenu",
       "&Graphics",
       TOnShow::Refresh,
       {
           {"GraphUnitSkin",
            "Unit Skin Friction vs Depth",
            {},
            graph(TResultGraph::USkin),
            TMenuRule::ResultsAvailable},
           {"GraphSkin",
            "Accumulated &Skin Friction vs Depth",
            {},
            graph(TResultGraph::Skin),
            TMenuRule::ResultsAvailable},
           {"GraphTip",
            "&Tip Resistance vs Depth",
            {},
            graph(TResultGraph::Tip),
            TMenuRule::TipResistanceGraph},
           {"GraphTotal",
            "Total &Capacity vs Depth",
            {},
            graph(TResultGraph::Total),
            TMenuRule::ResultsAvailable},
           {"GraphLoad",
            "Load &Distribution",
            {},
            graph(TResultGraph::Load),
            TMenuRule::ResultsAvailable},
           {"GraphCombine",
            "Combined &Plot",
            {},
            graph(TResultGraph::Combine),
            TMenuRule::ResultsAvailable},
           {"GraphAxial",
            "&Axial Load vs Settlement",
            {},
            graph(TResultGraph::Axial),
            TMenuRule::ResultsAvailable},
           {"GraphTZ",
            "Internally-Generated t-z Curves",
            {},
            graph(TResultGraph::TZcurves),
            TMenuRule::ResultsAvailable},
           {"GraphExtraTZ",
            "Extra t-z curves at User Specified Depths",
            {},
            graph(TResultGraph::ExtraTZ),
            TMenuRule::ExtraTzGraph},
           {"GraphQw",
            "Internally-Generated Q-w Curve",
            {},
            graph(TResultGraph::Qw),
            TMenuRule::QwGraph},
       }},
      {"WindowMenu",
       "&Window",
       TOnShow::ListWindows,
       {
           {"WindowCascade", "&Cascade", {}, [this] { mdi_->cascadeSubWindows(); }},
           {"WindowTile", "&Tile", {}, [this] { mdi_->tileSubWindows(); }},
           // Minimised child windows line up along the bottom of the frame on their own here; the
           // nearest arrangement of the frame is tiling.
           {"WindowArrange", "&Arrange Icons", {}, [this] { mdi_->tileSubWindows(); }},
           {"WindowClose", "C&lose", QKeySequence(Qt::CTRL | Qt::Key_W),
            [this] { mdi_->closeActiveSubWindow(); }},
           {kOpenWindows, {}, {}, {}},
       }},
      {"HelpMenu",
       "&Help",
       TOnShow::CommitAndRefresh,
       {
           {"HelpContents", "&Contents", QKeySequence(Qt::Key_F1), help(kHelpContents)},
           {"HelpManual", "User's Manual", {}, help(kUsersManual)},
           {"HelpTechnical", "Technical Manual", {}, help(kTechnicalManual)},
           {"HelpAbout", "&About...", {}, [this] { ShowAbout(); }},
           {"HelpUpdates", "Check for Updates", {}, [this] { CheckForUpdates(); }},
       }},
  };

  QMenuBar* bar = menuBar();
  for (const TMenuSpec& entry : menus) {
    QMenu* menu = bar->addMenu(entry.caption);
    menu->setObjectName(entry.name);
    if (entry.name == std::string("DataMenu")) dataMenu_ = menu;
    QMenu* submenu = nullptr;
    QActionGroup* exclusive = nullptr;
    for (const TMenuRow& row : entry.rows) {
      const std::string name = row.name;
      if (name == kSeparator) {
        menu->addSeparator();
      } else if (name == kRecentFiles) {
        for (int i = 0; i < TRecentFiles::kCapacity; ++i) {
          auto* item = menu->addAction(QString());
          item->setObjectName(QString("FileRecent%1").arg(i + 1));
          item->setVisible(false);
          connect(item, &QAction::triggered, this, [this, i] { OpenRecentFile(i + 1); });
          recentItems_[static_cast<std::size_t>(i)] = item;
        }
        recentSeparator_ = menu->addSeparator();
        recentSeparator_->setVisible(false);
      } else if (name == kOpenWindows) {
        windowSeparator_ = menu->addSeparator();
        windowSeparator_->setVisible(false);
        for (std::size_t i = 0; i < windowItems_.size(); ++i) {
          auto* item = menu->addAction(QString());
          item->setObjectName(QString("WindowItem%1").arg(i + 1));
          item->setVisible(false);
          connect(item, &QAction::triggered, this, [this, i] {
            const auto windows = mdi_->subWindowList();
            if (static_cast<qsizetype>(i) < windows.size()) {
              QMdiSubWindow* w = windows[static_cast<qsizetype>(i)];
              if (w->isMinimized()) w->showNormal();
              mdi_->setActiveSubWindow(w);
            }
          });
          windowItems_[i] = item;
        }
      } else {
        if (row.submenu != nullptr && (submenu == nullptr || submenu->title() != row.submenu)) {
          submenu = menu->addMenu(row.submenu);
          exclusive = new QActionGroup(this);
          exclusive->setExclusive(true);
        }
        QMenu* home = row.submenu != nullptr ? submenu : menu;
        QAction* action = home->addAction(row.caption);
        action->setObjectName(row.name);
        if (!row.shortcut.isEmpty()) action->setShortcut(row.shortcut);
        if (IsCheckRule(row.rule)) action->setCheckable(true);
        if (row.submenu != nullptr) exclusive->addAction(action);
        if (row.command) connect(action, &QAction::triggered, this, row.command);
        if (row.rule != TMenuRule::Always) ruledItems_.push_back({action, row.rule});
      }
    }
    switch (entry.onShow) {
      case TOnShow::CommitAndRefresh:
        // Pending edits of the active child reach the project before the menu shows its state.
        connect(menu, &QMenu::aboutToShow, this, [this] {
          DeactivateActiveChild();
          RefreshMenus();
        });
        break;
      case TOnShow::Refresh:
        connect(menu, &QMenu::aboutToShow, this, &TMainForm::RefreshMenus);
        break;
      case TOnShow::ListWindows:
        connect(menu, &QMenu::aboutToShow, this, &TMainForm::RefreshWindowMenu);
        break;
    }
  }
}

void TMainForm::RefreshMenus() {
  MainMenuFacts facts;
  facts.resultsLoaded = session_.ResultsLoaded();
  facts.plotFileExists = SiblingExists(session_, ".cx6p");
  facts.projectFileExists = QFileInfo::exists(QString::fromStdString(session_.FileName()));
  facts.notesFileExists = SiblingExists(session_, ".cx6r");
  facts.outputFileExists = SiblingExists(session_, ".cx6o");
  facts.waveFileExists = SiblingExists(session_, ".gwi");
  facts.extraTZ = session_.ExtraTZ();
  facts.loadingType = session_.LoadingType();
  facts.units = session_.Units();
  facts.circular = session_.Circular();
  facts.offshoreEdition = session_.Project().OffshoreEdition;
  facts.recentCount = recent_.Count();
  const MainMenuState state = ComputeMainMenuState(facts);
  for (const auto& [action, rule] : ruledItems_) {
    if (IsCheckRule(rule))
      action->setChecked(RuleHolds(state, rule));
    else
      action->setEnabled(RuleHolds(state, rule));
  }
  RefreshRecentFileItems();
}

void TMainForm::RefreshRecentFileItems() {
  const int count = recent_.Count();
  const std::string folder = QDir::currentPath().toStdString();
  for (int i = 0; i < TRecentFiles::kCapacity; ++i) {
    QAction* item = recentItems_[static_cast<std::size_t>(i)];
    item->setVisible(i < count);
    if (i < count) item->setText(QString::fromStdString(recent_.MenuCaption(i + 1, folder)));
  }
  recentSeparator_->setVisible(count > 0);
}

void TMainForm::RefreshWindowMenu() {
  const auto windows = mdi_->subWindowList();
  windowSeparator_->setVisible(!windows.isEmpty());
  for (std::size_t i = 0; i < windowItems_.size(); ++i) {
    const bool used = static_cast<qsizetype>(i) < windows.size();
    windowItems_[i]->setVisible(used);
    if (used) windowItems_[i]->setText(windows[static_cast<qsizetype>(i)]->windowTitle());
  }
}

}  // namespace corvex
