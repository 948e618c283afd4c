// Which menu items and tool buttons of the main window are enabled or checked, worked out
// from the project and the files beside it. The window applies it each time a menu opens.
#pragma once

namespace corvex {

struct MainMenuFacts {
  bool resultsLoaded = false;
  bool plotFileExists = false;     // .cx6p beside the project
  bool projectFileExists = false;  // the project file itself
  bool notesFileExists = false;    // .cx6r
  bool outputFileExists = false;   // .cx6o
  bool waveFileExists = false;     // .gwi
  int extraTZ = 0;
  int loadingType = 0;  // TLoading code
  int units = 1;        // TUnitSystem code
  bool circular = true;
  int offshoreEdition = 0;  // 1: the offshore methods are on
  int recentCount = 0;
  // A pile-size study is running: the project may neither change nor be replaced until it ends.
  bool studyRunning = false;
};

struct MainMenuState {
  // result tool buttons and Graphics items
  bool resultsAvailable = false;
  bool tipResistanceGraph = false;
  bool qwGraph = false;
  bool extraTzGraph = false;
  // Data menu
  bool circularPile = true;
  bool noncircularPile = false;
  // Options menu
  bool englishChecked = true;
  bool siChecked = false;
  bool extraTzChecked = false;
  bool offshoreChecked = false;
  // Computation menu
  bool editInput = false;
  bool editNotes = false;
  bool editOutput = false;
  bool editWave = false;
  // File menu
  bool recentSeparatorVisible = false;
  // Every command that could change or replace the project is off (a study is running).
  bool commandsBlocked = false;
};

MainMenuState ComputeMainMenuState(const MainMenuFacts& facts);

// The rule an item of the main menu follows: always enabled, enabled by one of the states
// above, or checked by one of them. Each item of the menu table names its rule.
enum class TMenuRule {
  Always,     // enabled unless the commands are blocked
  Available,  // enabled even while the commands are blocked (arranging windows, help)
  // enabling
  ResultsAvailable,
  TipResistanceGraph,
  QwGraph,
  ExtraTzGraph,
  CircularPile,
  NoncircularPile,
  EditInput,
  EditNotes,
  EditOutput,
  EditWave,
  // check marks
  EnglishChecked,
  SIChecked,
  ExtraTzChecked,
  OffshoreChecked,
};

// True for the rules that set a check mark (the item is checkable and stays enabled).
bool IsCheckRule(TMenuRule rule);
// Whether the rule's enabling or check mark holds in this state.
bool RuleHolds(const MainMenuState& state, TMenuRule rule);
// Whether an item of this rule is enabled: a check rule's item is enabled, the others as their
// rule holds; while the commands are blocked, only the Available items.
bool ItemEnabled(const MainMenuState& state, TMenuRule rule);

}  // namespace corvex
