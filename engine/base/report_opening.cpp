/*
 * Builds the report's opening text: the banner, the identification lines, the file-name lines and
 * the time-and-date block. Each writer appends fixed-column text to the stream it is given.
 * splitPath and the file-name block break paths into pieces, and the two rules frame the banner
 * and the date heading.
 */
#include "base/report_opening.h"

#include "base/fortran_format.h"

namespace corvex {

namespace {

// Each rule is 5 blanks followed by 73 characters, 78 columns in all.
const std::string kEqualsRule = fmtX(5) + std::string(73, '=');
const std::string kDashRule = fmtX(5) + std::string(73, '-');

// Removes trailing blanks only. An empty or all-blank text becomes empty, because npos leads to
// erase(0).
std::string trimmed(std::string text) {
  const auto last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

// Fills the blank that two-column formatting leaves in front of a one-digit value: 7 becomes " 7",
// then "07".
std::string twoDigits(int value) {
  std::string text = fmtI(value, 2);
  if (text[0] == ' ') text[0] = '0';
  return text;
}

}  // namespace

// The drive is taken only when an ASCII letter is followed by ':'. Both '/' and '\\' count as
// separators, and the directory is removed before the dot is searched for, so a dot in a folder
// name is never taken as the extension. For "C:\\a\\b.dat": drive "C:", directory "\\a\\", name
// "b", extension ".dat". A name without a dot gets an empty extension.
PathPieces splitPath(const std::string& path) {
  PathPieces pieces;
  std::string rest = path;
  if (rest.size() >= 2 && rest[1] == ':' &&
      ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'))) {
    pieces.drive = rest.substr(0, 2);
    rest.erase(0, 2);
  }
  const auto slash = rest.find_last_of("/\\");
  if (slash != std::string::npos) {
    pieces.directory = rest.substr(0, slash + 1);
    rest.erase(0, slash + 1);
  }
  const auto dot = rest.find_last_of('.');
  if (dot != std::string::npos) {
    // The extension keeps its dot and at most four more characters, so "x.longer" gives ".long".
    pieces.extension = rest.substr(dot, 5);
    rest.erase(dot);
  }
  pieces.name = rest;
  pieces.drive = trimmed(pieces.drive);
  pieces.directory = trimmed(pieces.directory);
  pieces.name = trimmed(pieces.name);
  pieces.extension = trimmed(pieces.extension);
  return pieces;
}

void writeBanner(std::ostream& out, const RunContext& context) {
  // The version is cut or padded to exactly 12 characters, so the banner line always has the same
  // width.
  std::string version = context.versionText.substr(0, 12);
  version.resize(12, ' ');
  out << kEqualsRule << "\n"
      << "\n"
      << fmtX(20) << "  Corvex for Windows, Version " << version << "\n"
      << "\n"
      << ReportLine().x(20).a("   Identification Number:").i(context.identificationNumber, 10).str()
      << "\n"
      << "\n"
      << fmtX(20) << "   A Program for Analyzing the Axial Capacity \n"
      << fmtX(20) << "   and Short-term Settlement of Driven Piles \n"
      << fmtX(20) << "             under Axial Loading. \n"
      << fmtX(20) << "   Results are for review by a qualified engineer;\n"
      << fmtX(20) << "   check the input echo before using them.\n"
      << "\n"
      << kEqualsRule << "\n"
      << "\n"
      << "\n";
}

void writeIdentificationBlock(std::ostream& out, const RunContext& context) {
  out << fmtX(5) << "This copy of the program is identified to:\n"
      << "\n"
      << fmtX(5) << trimmed(context.identification1) << "\n"
      << fmtX(5) << trimmed(context.identification2) << "\n"
      << "\n";
}

void writeFileNameBlock(std::ostream& out, const RunContext& context) {
  // Only the input path shows its drive and directory; the report and plot files show only their
  // name and extension.
  const PathPieces input = splitPath(context.inputPath);
  const PathPieces report = splitPath(context.reportPath);
  const PathPieces plot = splitPath(context.plotPath);
  out << fmtX(5) << "Path to file locations      : " << input.drive << input.directory << "\n"
      << fmtX(5) << "Name of input data file     : " << input.name << input.extension << "\n"
      << fmtX(5) << "Name of output file         : " << report.name << report.extension << "\n"
      << fmtX(5) << "Name of plot output file    : " << plot.name << plot.extension << "\n";
}

void writeTimeAndDate(std::ostream& out, const std::tm& localTime) {
  static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
  out << kDashRule << "\n"
      << fmtX(26) << "Time and Date of Analysis\n"
      << kDashRule << "\n"
      << "\n";
  // tm_mon counts from 0. The check keeps the kMonths index inside its 12 entries; for an
  // out-of-range month only the heading is written.
  const int month = localTime.tm_mon + 1;
  if (month < 1 || month > 12) return;
  out << fmtX(15) << "Date:  " << kMonths[month - 1] << " " << twoDigits(localTime.tm_mday) << ", "
      << fmtI(localTime.tm_year + 1900, 4) << fmtX(5) << "Time:  " << twoDigits(localTime.tm_hour)
      << ":" << twoDigits(localTime.tm_min) << ":" << twoDigits(localTime.tm_sec) << "\n";
}

}  // namespace corvex
