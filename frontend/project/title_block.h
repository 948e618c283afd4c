#pragma once
// The title block of a calculation report: who made and who checked the calculation, its
// revision and its date. It is kept beside the project in a small text file of its own (the
// project file's layout stays as it is), one "Name=value" line per entry.
#include <string>

namespace corvex {

struct TTitleBlock {
  std::string Engineer;
  std::string Checker;
  std::string Revision;
  std::string Date;
  bool operator==(const TTitleBlock&) const = default;
};

// The title-block file of a project: the project path with the extension ".cx6t".
std::string TitleBlockPath(const std::string& projectPath);

// The file's text; line breaks inside a value become blanks, so that every entry stays on
// its line.
std::string TitleBlockText(const TTitleBlock& block);

// The entries of a file's text. Unknown names, lines without "=" and a byte-order mark are
// passed over; an entry that is missing stays empty.
TTitleBlock ParseTitleBlock(const std::string& text);

// The title block beside a project; empty entries when there is no file or it cannot be read.
TTitleBlock ReadTitleBlock(const std::string& projectPath);

// Writes the title block beside a project; the previous file stays intact when writing fails
// (EInOutError names the file and the reason).
void WriteTitleBlock(const std::string& projectPath, const TTitleBlock& block);

}  // namespace corvex
