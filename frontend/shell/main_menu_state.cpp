#include "shell/main_menu_state.h"

#include "project/domain_codes.h"

namespace corvex {

MainMenuState ComputeMainMenuState(const MainMenuFacts& f) {
  MainMenuState s;
  s.resultsAvailable = f.resultsLoaded && f.plotFileExists;
  const bool compression = f.loadingType == Code(TLoading::Compression);
  s.tipResistanceGraph = s.resultsAvailable && compression;
  s.qwGraph = s.resultsAvailable && compression;
  s.extraTzGraph = s.resultsAvailable && IsOn(f.extraTZ);
  s.circularPile = f.circular;
  s.noncircularPile = !f.circular;
  s.englishChecked = IsEnglish(f.units);
  s.siChecked = IsSI(f.units);
  s.extraTzChecked = IsOn(f.extraTZ);
  s.offshoreChecked = IsOn(f.offshoreEdition);
  s.editInput = f.projectFileExists;
  s.editNotes = f.notesFileExists;
  s.editOutput = f.outputFileExists;
  s.editWave = f.waveFileExists;
  s.recentSeparatorVisible = f.recentCount > 0;
  s.commandsBlocked = f.studyRunning;
  return s;
}

bool IsCheckRule(TMenuRule rule) {
  switch (rule) {
    case TMenuRule::EnglishChecked:
    case TMenuRule::SIChecked:
    case TMenuRule::ExtraTzChecked:
    case TMenuRule::OffshoreChecked:
      return true;
    default:
      return false;
  }
}

bool RuleHolds(const MainMenuState& s, TMenuRule rule) {
  switch (rule) {
    case TMenuRule::Always:
    case TMenuRule::Available:
      return true;
    case TMenuRule::ResultsAvailable:
      return s.resultsAvailable;
    case TMenuRule::TipResistanceGraph:
      return s.tipResistanceGraph;
    case TMenuRule::QwGraph:
      return s.qwGraph;
    case TMenuRule::ExtraTzGraph:
      return s.extraTzGraph;
    case TMenuRule::CircularPile:
      return s.circularPile;
    case TMenuRule::NoncircularPile:
      return s.noncircularPile;
    case TMenuRule::EditInput:
      return s.editInput;
    case TMenuRule::EditNotes:
      return s.editNotes;
    case TMenuRule::EditOutput:
      return s.editOutput;
    case TMenuRule::EditWave:
      return s.editWave;
    case TMenuRule::EnglishChecked:
      return s.englishChecked;
    case TMenuRule::SIChecked:
      return s.siChecked;
    case TMenuRule::ExtraTzChecked:
      return s.extraTzChecked;
    case TMenuRule::OffshoreChecked:
      return s.offshoreChecked;
  }
  return true;
}

bool ItemEnabled(const MainMenuState& s, TMenuRule rule) {
  if (rule == TMenuRule::Available) return true;
  if (s.commandsBlocked) return false;
  return IsCheckRule(rule) || RuleHolds(s, rule);
}

}  // namespace corvex
