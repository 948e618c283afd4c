#pragma once
// One whole engine run on a project file and an optional CPT file in the fuzzer's private
// folder, on a freshly built run state, with the console on string streams. After the run,
// the report and the plot-data file must hold no non-finite number.
#include <cctype>
#include <memory>
#include <sstream>

#include "base/run_state.h"
#include "fuzz_support.h"
#include "run/run.h"

namespace corvex::fuzz {

// True when `text` holds a word that a number formatter writes for NaN or infinity.
inline bool HasNonFiniteNumber(const std::string& text) {
  for (const char* word : {"nan", "NaN", "NAN", "inf", "Inf", "INF"}) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      // "Infinite" or "information" in a message is no number.
      const std::size_t end = at + 3;
      const bool letterAfter = end < text.size() &&
                               std::isalpha(static_cast<unsigned char>(text[end])) &&
                               text.compare(end, 5, "inity") != 0;
      const bool letterBefore = at > 0 && std::isalpha(static_cast<unsigned char>(text[at - 1]));
      if (!letterAfter && !letterBefore) return true;
    }
  }
  return false;
}

// The report without what the run copies from its input verbatim: the paths (the private
// folder's random name could spell a word), quoted input such as a malformed value in the
// reason a run ended, and, when the title lines themselves hold such a word, everything (the
// echo of a title is no computed number).
inline std::string ComputedReportText(std::string report, std::string_view project) {
  const std::string folder = PrivateFolder().string();
  for (std::size_t at = report.find(folder); at != std::string::npos; at = report.find(folder, at))
    report.erase(at, folder.size());
  for (std::size_t open = report.find('"'); open != std::string::npos;
       open = report.find('"', open + 1)) {
    const std::size_t close = report.find_first_of("\"\n", open + 1);
    if (close == std::string::npos || report[close] != '"') continue;
    report.erase(open + 1, close - open - 1);
  }
  std::size_t titleEnd = 0;
  for (int line = 0; line < 3 && titleEnd < project.size(); ++line) {
    titleEnd = project.find('\n', titleEnd);
    titleEnd = titleEnd == std::string_view::npos ? project.size() : titleEnd + 1;
  }
  if (HasNonFiniteNumber(std::string(project.substr(0, titleEnd)))) return {};
  return report;
}

inline int RunEngine(std::string_view project, const std::string_view* cpt) {
  const std::string input = InFolder("run.cx6d");
  const std::string report = InFolder("run.cx6o");
  const std::string plot = InFolder("run.cx6p");
  const std::string cptPath = InFolder("run.cpt");
  WriteFile(input, project);
  if (cpt != nullptr) WriteFile(cptPath, *cpt);
  WriteFile(InFolder("names.dat"), "2014.6.7\r\nFuzz\r\nFuzz\r\n1\r\n" + input + "\r\n" + report +
                                       "\r\n" + plot + "\r\n" +
                                       (cpt != nullptr ? cptPath : std::string()) + "\r\n");
  std::remove(report.c_str());
  std::remove(plot.c_str());

  auto state = std::make_unique<RunState>();
  std::istringstream typed;
  std::ostringstream shown;
  Console console{typed, shown};
  int status = kStatusFailed;
  try {
    status = runAnalysis(*state, console);
  } catch (...) {
    // ICORVEX turns any escaping exception into status 2 as well.
  }
  state.reset();
  if (status < 0 || status > 2) Fail("run status " + std::to_string(status));
  if (HasNonFiniteNumber(ComputedReportText(ReadFile(report), project)))
    Fail("the report holds a non-finite number");
  if (HasNonFiniteNumber(ReadFile(plot))) Fail("the plot-data file holds a non-finite number");
  return status;
}

}  // namespace corvex::fuzz
