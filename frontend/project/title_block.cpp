/*
 * Reads and writes a project's title block as Name=value lines in a file beside the project. One
 * table of names and member pointers drives both directions. TitleBlockText writes the entries in
 * table order, and ParseTitleBlock matches trimmed names against the same table, so adding a row
 * adds a field to both.
 */
#include "project/title_block.h"

#include <fstream>
#include <sstream>

#include "project/atomic_file.h"
#include "project/program_data.h"

namespace corvex {

namespace {

struct TEntry {
  const char* Name;
  std::string TTitleBlock::*Field;
};

constexpr TEntry kEntries[] = {
    {"Engineer", &TTitleBlock::Engineer},
    {"Checker", &TTitleBlock::Checker},
    {"Revision", &TTitleBlock::Revision},
    {"Date", &TTitleBlock::Date},
};

std::string OneLine(std::string value) {
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  return value;
}

std::string Trimmed(const std::string& text) {
  // A line of only blanks and tabs gives empty text.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // This also drops a trailing CR, so files with CR LF line ends read the same as files with LF.
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string TitleBlockPath(const std::string& projectPath) {
  return ChangeFileExtension(projectPath, ".cx6t");
}

std::string TitleBlockText(const TTitleBlock& block) {
  std::string text;
  for (const TEntry& entry : kEntries)
    text += std::string(entry.Name) + "=" + OneLine(block.*entry.Field) + "\n";
  return text;
}

TTitleBlock ParseTitleBlock(const std::string& text) {
  TTitleBlock block;
  std::istringstream lines(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = Trimmed(line.substr(0, equals));
    for (const TEntry& entry : kEntries)
      if (name == entry.Name) block.*entry.Field = Trimmed(line.substr(equals + 1));
  }
  return block;
}

TTitleBlock ReadTitleBlock(const std::string& projectPath) {
  std::ifstream file(TitleBlockPath(projectPath), std::ios::binary);
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return ParseTitleBlock(text.str());
}

void WriteTitleBlock(const std::string& projectPath, const TTitleBlock& block) {
  WriteFileReplacing(TitleBlockPath(projectPath), TitleBlockText(block));
}

}  // namespace corvex
