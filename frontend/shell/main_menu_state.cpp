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
  s.editInput = f.projectFileExists;
  s.editNotes = f.notesFileExists;
  s.editOutput = f.outputFileExists;
  s.editWave = f.waveFileExists;
  s.recentSeparatorVisible = f.recentCount > 0;
  return s;
}

}  // namespace corvex
