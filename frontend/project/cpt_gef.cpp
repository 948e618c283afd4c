/*
 * Reads a GEF CPT report in two passes over the lines from SplitCptLines. ReadHeader walks the "#"
 * lines up to #EOH. It gathers each column's unit, name, quantity number and void value by column
 * number, along with the separators, test id and #LASTSCAN, and it refuses report codes that are
 * not CPT. ReadGefCpt then picks the depth and cone-resistance columns by quantity number and
 * checks their units with CptDepthFactor and CptStressFactor. It feeds each data record after
 * #EOH, scaled to metres and kPa, to a TCptPointCollector, which checks the order and fills the
 * sounding.
 */
#include "project/cpt_gef.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "project/cpt_units.h"

namespace corvex {

namespace {

// Quantity numbers, the last field of #COLUMNINFO, that the reader looks for.
constexpr int kPenetrationLength = 1;
constexpr int kConeResistance = 2;
constexpr int kCorrectedDepth = 11;

// One column from #COLUMNINFO. Line is used to place unit errors, and HasVoid and Void come from
// #COLUMNVOID, which may come before or after the column's #COLUMNINFO.
struct TGefColumn {
  std::string Unit;
  std::string Name;
  int Quantity = 0;
  int Line = 0;
  bool HasVoid = false;
  double Void = 0.0;
};

struct TGefHeader {
  std::map<int, TGefColumn> Columns;  // by column number, from 1
  int DeclaredColumns = 0;
  char Separator = ' ';  // ' ': blanks and tabs
  // 0 when no #RECORDSEPARATOR was given; the whole line is then the record.
  char RecordSeparator = 0;
  std::string TestId;
  // Stays -1 when #LASTSCAN is absent or not a number, and then no count check is made.
  long LastScan = -1;
  int EohLine = 0;  // line of #EOH, from 1
};

// Works in two modes. With ' ', any run of blanks and tabs separates fields and no empty field can
// arise. With another separator, every occurrence splits and each field is trimmed, with empty
// fields kept so later columns keep their positions. Example with ',': "1.0, ,2.5," gives "1.0",
// "" and "2.5", and the closing empty field is dropped.
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  if (separator == ' ') {
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
      if (i >= text.size()) break;
      std::size_t stop = i;
      while (stop < text.size() && text[stop] != ' ' && text[stop] != '\t') ++stop;
      fields.push_back(text.substr(i, stop - i));
      i = stop;
    }
    return fields;
  }
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      fields.push_back(TrimCpt(text.substr(begin, i - begin)));
      begin = i + 1;
    }
  }
  // A separator that closes the record leaves an empty last field.
  if (!fields.empty() && fields.back().empty()) fields.pop_back();
  return fields;
}

// Refuses fractions, negatives and values above a million, naming the line and the text read. The
// upper bound keeps the cast to int in range.
int WholeNumber(std::string_view text, int line, const char* what) {
  double value = 0.0;
  if (!ParseCptNumber(text, value) || value != std::floor(value) || value < 0 || value > 1e6)
    throw ECptFileError(line, std::string(what) + " is not a whole number (\"" +
                                  std::string(TrimCpt(text)) + "\")");
  return static_cast<int>(value);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The separator named by #COLUMNSEPARATOR: its first visible character, else a tab when
// the value is a tab (lines often end in a tab and a carriage return), else blanks.
char SeparatorOf(std::string_view value) {
  const std::string_view visible = TrimCpt(value);
  if (!visible.empty()) return visible.front();
  return value.find('\t') != std::string_view::npos ? '\t' : ' ';
}

// The kind of test a GEF code names, for the refusal: " (a bore log)".
std::string GefTestKind(const std::string& code) {
  const std::string upper = Upper(code);
  if (upper.find("BORE") != std::string::npos) return " (a bore log)";
  if (upper.find("DISS") != std::string::npos) return " (a dissipation test)";
  return std::string();
}

TGefHeader ReadHeader(const std::vector<std::string_view>& lines) {
  TGefHeader h;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::string_view text = TrimCpt(lines[i]);
    // Header lines that wrap go on without a "#": the tail of the line before.
    if (!text.starts_with('#')) continue;
    const std::size_t equals = text.find('=');
    // The keyword is the text between "#" and the first "=", trimmed and upper-cased. A line
    // without "=" uses the rest of the line as keyword and gets an empty value.
    const std::string keyword =
        Upper(TrimCpt(text.substr(1, equals == std::string_view::npos ? text.npos : equals - 1)));
    // raw is cut from the untrimmed line so that a tab given as the separator value survives,
    // since TrimCpt would strip it. The first "=" there is the same one found in text, because
    // trimming removes only blanks.
    const std::string_view raw = equals == std::string_view::npos
                                     ? std::string_view()
                                     : lines[i].substr(lines[i].find('=') + 1);
    const std::string_view value = TrimCpt(raw);
    // Reading stops at #EOH. EohLine, counted from 1, is also the index from 0 of the first line
    // after the header.
    if (keyword == "EOH") {
      h.EohLine = line;
      return h;
    }
    if (keyword == "COLUMN") {
      // Only the first value, the number of columns, is kept; nothing compares it with the columns
      // found.
      std::string_view first = value.substr(0, value.find(','));
      h.DeclaredColumns = WholeNumber(first, line, "the number of columns");
    } else if (keyword == "COLUMNINFO") {
      std::vector<std::string_view> parts = SplitFields(value, ',');
      if (parts.size() < 4)
        throw ECptFileError(line,
                            "#COLUMNINFO needs a column number, unit, name and quantity number");
      TGefColumn column;
      const int number = WholeNumber(parts[0], line, "the column number");
      if (number < 1) throw ECptFileError(line, "column numbers start at 1");
      column.Unit = std::string(parts[1]);
      // The name is everything between the unit and the quantity number, so a name that held
      // commas is joined back with ", ".
      for (std::size_t k = 2; k + 1 < parts.size(); ++k) {
        if (!column.Name.empty()) column.Name += ", ";
        column.Name += parts[k];
      }
      column.Quantity = WholeNumber(parts.back(), line, "the quantity number");
      column.Line = line;
      // operator[] creates the slot unless a #COLUMNVOID already did, and the void stored there is
      // carried over, so the order of #COLUMNINFO and #COLUMNVOID does not matter. A later
      // #COLUMNINFO for the same number replaces the earlier one.
      TGefColumn& slot = h.Columns[number];
      column.HasVoid = slot.HasVoid;
      column.Void = slot.Void;
      slot = column;
    } else if (keyword == "COLUMNVOID") {
      std::vector<std::string_view> parts = SplitFields(value, ',');
      if (parts.size() < 2)
        throw ECptFileError(line, "#COLUMNVOID needs a column number and a value");
      const int number = WholeNumber(parts[0], line, "the column number");
      double marker = 0.0;
      if (!ParseCptNumber(parts[1], marker))
        throw ECptFileError(line,
                            "the void value \"" + std::string(parts[1]) + "\" is not a number");
      // A #COLUMNVOID for a column without #COLUMNINFO leaves an entry with quantity 0, which
      // ColumnOf never matches for 1, 2 or 11.
      h.Columns[number].HasVoid = true;
      h.Columns[number].Void = marker;
    } else if (keyword == "COLUMNSEPARATOR") {
      h.Separator = SeparatorOf(raw);
    } else if (keyword == "RECORDSEPARATOR") {
      const std::string_view visible = TrimCpt(raw);
      // Only the first visible character is used; a blank value leaves records whole.
      h.RecordSeparator = visible.empty() ? 0 : visible.front();
    } else if (keyword == "REPORTCODE" || keyword == "PROCEDURECODE") {
      // A bore log or a dissipation test has columns a CPT reading could be taken from.
      const std::string code(TrimCpt(value.substr(0, value.find(','))));
      if (Upper(code).find("CPT") == std::string::npos)
        throw ECptFileError(line, "#" + keyword + " " + code +
                                      ": the file is not a cone penetration test" +
                                      GefTestKind(code));
    } else if (keyword == "TESTID") {
      h.TestId = std::string(value);
    } else if (keyword == "LASTSCAN") {
      double count = 0.0;
      // An unparsable count is ignored rather than refused, since it only feeds a note.
      if (ParseCptNumber(value.substr(0, value.find(',')), count)) h.LastScan = std::lround(count);
    }
  }
  // Reaching the end means no #EOH line was found, so the error points at the last line.
  throw ECptFileError(static_cast<int>(lines.size()),
                      "the header ends without #EOH: the file is cut short");
}

// Column number of the first column holding the quantity, 0 when none does.
int ColumnOf(const TGefHeader& h, int quantity) {
  // std::map iterates in column-number order, so when two columns carry one quantity, the lower
  // number wins.
  for (const auto& [number, column] : h.Columns)
    if (column.Quantity == quantity) return number;
  return 0;
}

bool IsVoid(const TGefColumn& column, double value) {
  // The tolerance is relative. For a void of -9999, any value within 9.999e-6 of it counts as
  // void; for voids between -1 and 1 the tolerance stays 1e-9.
  return column.HasVoid &&
         std::fabs(value - column.Void) <= 1e-9 * std::max(1.0, std::fabs(column.Void));
}

}  // namespace

TCptSounding ReadGefCpt(std::string_view text) {
  const std::vector<std::string_view> lines = SplitCptLines(text);
  const TGefHeader h = ReadHeader(lines);
  // Corrected depth (11) is preferred, and penetration length (1) is used only when no column
  // carries 11.
  int depthColumn = ColumnOf(h, kCorrectedDepth);
  if (depthColumn == 0) depthColumn = ColumnOf(h, kPenetrationLength);
  const int qcColumn = ColumnOf(h, kConeResistance);
  if (depthColumn == 0)
    throw ECptFileError(
        h.EohLine,
        "no #COLUMNINFO with quantity number 1 (penetration length) or 11 (corrected depth)");
  if (qcColumn == 0)
    throw ECptFileError(h.EohLine, "no #COLUMNINFO with quantity number 2 (cone resistance)");
  const TGefColumn& depth = h.Columns.at(depthColumn);
  const TGefColumn& qc = h.Columns.at(qcColumn);
  double toMetre = 0.0;
  double toKPa = 0.0;
  // Both units must be known before any record is read, and each error points at that column's
  // #COLUMNINFO line.
  if (!CptDepthFactor(depth.Unit, toMetre))
    throw ECptFileError(depth.Line, "unknown depth unit \"" + depth.Unit + "\"");
  if (!CptStressFactor(qc.Unit, toKPa))
    throw ECptFileError(qc.Line, "unknown cone resistance unit \"" + qc.Unit + "\"");

  TCptSounding sounding;
  sounding.Name = h.TestId;
  sounding.DepthUnit = depth.Unit;
  sounding.QcUnit = qc.Unit;
  if (depth.Quantity == kCorrectedDepth)
    sounding.Notes.push_back("depth from the corrected depth column");
  TCptPointCollector collector;
  // Column numbers start at 1, so a record needs at least as many fields as the higher of the two
  // numbers; fields beyond that are ignored.
  const std::size_t needed = static_cast<std::size_t>(std::max(depthColumn, qcColumn));
  long rows = 0;
  // Starting at index EohLine skips the header and the #EOH line itself.
  for (std::size_t i = static_cast<std::size_t>(h.EohLine); i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    std::string_view record = lines[i];
    // Anything from the record separator on is dropped before splitting.
    if (h.RecordSeparator != 0) record = record.substr(0, record.find(h.RecordSeparator));
    if (TrimCpt(record).empty()) continue;
    // Every non-blank record counts, void ones included, because the count is compared with
    // #LASTSCAN.
    ++rows;
    const std::vector<std::string_view> fields = SplitFields(record, h.Separator);
    if (fields.size() < needed)
      throw ECptFileError(line, "column " + std::to_string(needed) + " is missing (" +
                                    std::to_string(fields.size()) + " values on the line)");
    double d = 0.0;
    double q = 0.0;
    const std::string_view dText = fields[static_cast<std::size_t>(depthColumn - 1)];
    const std::string_view qText = fields[static_cast<std::size_t>(qcColumn - 1)];
    // A value that is not a number refuses the whole file instead of being skipped. A void marker
    // must therefore still parse as a number, which is why the void check comes after parsing.
    if (!ParseCptNumber(dText, d))
      throw ECptFileError(line, "the depth \"" + std::string(dText) + "\" is not a number");
    if (!ParseCptNumber(qText, q))
      throw ECptFileError(line,
                          "the cone resistance \"" + std::string(qText) + "\" is not a number");
    if (IsVoid(depth, d)) {
      collector.Skip(line, "void depth");
      continue;
    }
    if (IsVoid(qc, q)) {
      collector.Skip(line, "void cone resistance");
      continue;
    }
    collector.Add(line, d * toMetre, q * toKPa);
  }
  // Skipped when LastScan is -1; a differing count becomes a note, not a refusal.
  if (h.LastScan >= 0 && h.LastScan != rows)
    sounding.Notes.push_back("#LASTSCAN gives " + std::to_string(h.LastScan) +
                             " records, the file holds " + std::to_string(rows) +
                             "; the records present were read");
  // Notes added here come before the collector's own note on negative depths. FinishInto also
  // refuses a file whose records were all void.
  collector.FinishInto(sounding);
  return sounding;
}

}  // namespace corvex
