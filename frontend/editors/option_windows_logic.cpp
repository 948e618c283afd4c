/*
 * Provides pure conversions for the option windows: the displayed increment default, rounding of
 * the print interval, storing the title fields with change detection, and reducing a title to one
 * line of at most 80 characters.
 */
#include "editors/option_windows_logic.h"

#include <cmath>

#include "project/program_data.h"
#include "project/utf8_text.h"

namespace corvex {

double ShownIncrement(double increment) { return increment < 0.000001 ? 1.0 : increment; }

int StoredPrintEvery(double fieldValue) { return static_cast<int>(std::lround(fieldValue)); }

bool StoreTitle(TProgramData& project, const std::string& title, const std::string& designer,
                const std::string& jobNumber) {
  project.Designer = designer;
  project.JobNumber = jobNumber;
  if (title == project.Title) return false;
  project.Title = title;
  return true;
}

std::string TitleLine(const std::string& text) {
  std::string line;
  for (char c : text)
    if (c != '\r' && c != '\n') line += c;
  return CutToCharacters(line, 80);
}

}  // namespace corvex
