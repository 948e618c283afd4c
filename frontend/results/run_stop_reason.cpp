#include "results/run_stop_reason.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace corvex {

namespace {

std::string Trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// The note that starts on line `at` and goes on for `count` lines, without blank lines.
std::string Note(const std::vector<std::string>& lines, std::size_t at, std::size_t count) {
  std::string note;
  for (std::size_t k = at; k < lines.size() && k < at + count; ++k) {
    const std::string line = Trimmed(lines[k]);
    if (line.empty()) break;
    if (!note.empty()) note += "\r";
    note += line;
  }
  return note;
}

}  // namespace

std::string RunStopReason(const std::string& reportText) {
  std::vector<std::string> lines;
  std::istringstream in(reportText);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // A failure's line comes last in the report; it is the reason even after an input note.
  for (std::size_t k = lines.size(); k-- > 0;) {
    const auto at = lines[k].find("RUN ENDED:");
    if (at != std::string::npos) return Trimmed(lines[k].substr(at));
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].find("COMPUTATION DOES NOT PROCEED") != std::string::npos)
      return Note(lines, k, 2);
    if (lines[k].find("YOUR NUMBERS OF SEGMENT") != std::string::npos) return Note(lines, k, 3);
  }
  return {};
}

std::string RunStopReasonOfFile(const std::string& reportFile) {
  std::ifstream file(reportFile, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return RunStopReason(text.str());
}

std::string RunStopMessage(int32_t status, const std::string& reason, bool haveReport) {
  std::string text = status == 1
                         ? "The analysis stopped at its input checks; no results were computed."
                         : "The analysis failed; no results were computed.";
  if (!haveReport) return text + "\rIt could not write its report.";
  text += reason.empty() ? std::string("\rThe report gives no reason.") : "\r\r" + reason;
  return text + "\r\rDo you want to see the report?";
}

}  // namespace corvex
