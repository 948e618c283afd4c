/*
 * Reads one CPT sounding from delimited text. ReadCsvHeader finds the header, either on the line
 * given or as the first line among the first kCsvHeaderSearchLines that names both a depth and a
 * cone resistance column. It also takes a units line directly below the header, or, with no
 * header, the columns of the first line of numbers. ReadCsvCpt combines that header with the
 * caller's column and unit choices, works out the conversion factors, and fixes the separator and
 * decimal mark from the first data lines that show them. Each data row then goes to a
 * TCptPointCollector, and the sounding gets notes telling how the file was read.
 */
#include "project/cpt_csv.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "project/cpt_units.h"

namespace corvex {

namespace {

// Column names as the field's exports write them, folded (lower case, no accents, "_" and "-"
// as blanks). A name matches when it begins with one of them ("Conuswaarden" with
// "conuswaarde", "Depth below surface" with "depth").
constexpr std::array kDepthNames{
    "depth",                 // English
    "penetration length",    //
    "penetration depth",     //
    "corrected depth",       //
    "diepte",                // Dutch
    "sondeertrajectlengte",  //
    "gecorrigeerde diepte",  //
    "tiefe",                 // German
    "eindringtiefe",         //
    "profondeur",            // French
    "profundidad",           // Spanish
};
// Entries are compared with folded names, so they must be written folded: lower case, unaccented,
// blanks for separators.
constexpr std::array kQcNames{
    "qc",                      // English
    "cone resistance",         //
    "tip resistance",          //
    "conusweerstand",          // Dutch
    "conuswaarde",             //
    "puntweerstand",           //
    "spitzenwiderstand",       // German
    "spitzendruck",            //
    "conus",                   //
    "resistance de pointe",    // French
    "resistance a la pointe",  //
    "resistencia por punta",   // Spanish
    "resistencia de punta",    //
};

// Latin-1 letters U+00C0 to U+00FF without their accents, lower case.
constexpr std::string_view kUnaccented =
    "aaaaaaaceeeeiiiidnooooo*ouuuuyts"
    "aaaaaaaceeeeiiiidnooooo/ouuuuyty";

// Blanks, tabs, '_', '-' and '.' all become one blank, with no blank at the start or end and no
// run of blanks; for example "  Depth_below-surface " becomes "depth below surface". An accented
// letter is looked up in kUnaccented. For UTF-8 the index is the second byte minus 0x80; for
// Latin-1 it is the byte minus 0xC0.
std::string FoldedName(std::string_view name) {
  std::string folded;
  auto add = [&folded](char c) {
    // Dropping a blank at the start or after a blank keeps runs of separators to one blank.
    if (c == ' ' && (folded.empty() || folded.back() == ' ')) return;
    folded += c;
  };
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == 0xC3 && i + 1 < name.size()) {  // UTF-8 of U+00C0 to U+00FF
      const auto next = static_cast<unsigned char>(name[i + 1]);
      if (next >= 0x80 && next <= 0xBF) {
        add(kUnaccented[next - 0x80]);
        ++i;
        continue;
      }
    }
    if (c >= 0xC0) {  // the same letters written in Latin-1
      add(kUnaccented[c - 0xC0]);
      continue;
    }
    if (c == '_' || c == '-' || c == '\t' || c == ' ' || c == '.') {
      add(' ');
      continue;
    }
    add(static_cast<char>(std::tolower(c)));
  }
  while (!folded.empty() && folded.back() == ' ') folded.pop_back();
  return folded;
}

// A prefix match on the folded name, so any name beginning with "qc", such as "qc corrected",
// counts as a cone resistance column.
template <std::size_t N>
bool NameIn(const std::array<const char*, N>& table, std::string_view name) {
  const std::string folded = FoldedName(name);
  for (const char* entry : table)
    if (folded.starts_with(entry)) return true;
  return false;
}

// The separator of a header line: a tab, else a semicolon, else a comma, else blanks.
char HeaderSeparatorOf(std::string_view line) {
  // The order sets the preference: a line with any tab is split on tabs even when it also holds
  // commas or semicolons.
  for (char c : {'\t', ';', ','})
    if (line.find(c) != std::string_view::npos) return c;
  return ' ';
}

// In blank mode, runs of blanks and tabs separate fields and no field is empty. Otherwise quotes
// switch quoting on and off, so a separator inside quotes stays in the field; quotes are not
// unescaped. Each field is trimmed and loses one pair of outer quotes. A trailing separator yields
// a last empty field.
std::vector<std::string> SplitFields(std::string_view line, char separator) {
  std::vector<std::string> fields;
  auto unquote = [](std::string_view f) {
    f = TrimCpt(f);
    if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
    return std::string(TrimCpt(f));
  };
  if (separator == ' ') {
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      if (i >= line.size()) break;
      std::size_t stop = i;
      while (stop < line.size() && line[stop] != ' ' && line[stop] != '\t') ++stop;
      fields.push_back(unquote(line.substr(i, stop - i)));
      i = stop;
    }
    return fields;
  }
  bool quoted = false;
  std::size_t begin = 0;
  // Running to i == size closes the last field, so a line with no separator still yields one
  // field.
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i] == '"') quoted = !quoted;
    if (i == line.size() || (line[i] == separator && !quoted)) {
      fields.push_back(unquote(line.substr(begin, i - begin)));
      begin = i + 1;
    }
  }
  return fields;
}

// The separator of a data line. A comma separates the columns unless the line reads as
// blank-separated numbers with decimal commas ("0,50  1,23").
char DataSeparatorOf(std::string_view line) {
  // For example, "0,50  1,23" splits into two words that both parse with a decimal comma, so
  // blanks are the separator; "0.5,1.2" is a single word, so commas are.
  if (line.find('\t') != std::string_view::npos) return '\t';
  if (line.find(';') != std::string_view::npos) return ';';
  if (line.find(',') == std::string_view::npos) return ' ';
  const std::vector<std::string> words = SplitFields(line, ' ');
  if (words.size() < 2) return ',';
  double value = 0.0;
  for (const std::string& w : words)
    if (!ParseCptNumber(w, value, true)) return ',';
  return ' ';
}

const char* SeparatorName(char separator) {
  switch (separator) {
    case '\t':
      return "tabs";
    case ';':
      return "semicolons";
    case ',':
      return "commas";
    default:
      return "blanks";
  }
}

// '.' or ',' when the number has that decimal separator, 0 when it has none.
char DecimalOf(std::string_view number) {
  const bool point = number.find('.') != std::string_view::npos;
  const bool comma = number.find(',') != std::string_view::npos;
  if (point == comma) return 0;  // none, or both (refused as not a number)
  return point ? '.' : ',';
}

// A name with its unit in parentheses or brackets: "Depth (m)", "Diepte[m]".
void AddColumn(const std::string& cell, TCsvHeader& h) {
  // The unit runs from the first '(' or '[' to its matching closer, or to the end when it is not
  // closed; text after the closer is dropped. "Depth (m)" gives the name "Depth" and the unit "m";
  // a cell with no bracket gets an empty unit.
  const std::size_t open = cell.find_first_of("([");
  if (open == std::string::npos) {
    h.Names.push_back(cell);
    h.Units.emplace_back();
    return;
  }
  const char close = cell[open] == '(' ? ')' : ']';
  const std::size_t end = cell.find(close, open + 1);
  h.Names.emplace_back(TrimCpt(std::string_view(cell).substr(0, open)));
  h.Units.emplace_back(TrimCpt(std::string_view(cell).substr(
      open + 1, end == std::string::npos ? std::string::npos : end - open - 1)));
}

TCsvHeader HeaderOfLine(std::string_view line, int lineNumber) {
  TCsvHeader h;
  h.Line = lineNumber;
  h.Separator = HeaderSeparatorOf(line);
  // Within a blank-separated header a name and its unit may stand apart ("Depth (m)").
  std::string headerLine(line);
  if (h.Separator == ' ') {
    // Blanks in front of '(' or '[' are removed, so "Depth  (m)   qc (MPa)" becomes "Depth(m)
    // qc(MPa)" and each name stays one field with its unit. Setting k to next - 1 lets the loop's
    // ++k land on the bracket.
    std::string joined;
    for (std::size_t k = 0; k < headerLine.size(); ++k) {
      if (headerLine[k] == ' ' || headerLine[k] == '\t') {
        std::size_t next = k;
        while (next < headerLine.size() && (headerLine[next] == ' ' || headerLine[next] == '\t'))
          ++next;
        if (next < headerLine.size() && (headerLine[next] == '(' || headerLine[next] == '[')) {
          k = next - 1;
          continue;
        }
      }
      joined += headerLine[k];
    }
    headerLine = joined;
  }
  for (const std::string& cell : SplitFields(headerLine, h.Separator)) AddColumn(cell, h);
  // Only the first match of each kind is kept. A name that matches a depth name is never also
  // taken as the cone resistance column.
  for (std::size_t i = 0; i < h.Names.size(); ++i) {
    if (h.DepthColumn < 0 && IsCptDepthName(h.Names[i]))
      h.DepthColumn = static_cast<int>(i);
    else if (h.QcColumn < 0 && IsCptQcName(h.Names[i]))
      h.QcColumn = static_cast<int>(i);
  }
  return h;
}

// True for text in brackets or for a depth or stress unit that the factor tables know.
bool IsUnitText(std::string_view field) {
  field = TrimCpt(field);
  if (field.size() >= 2 && (field.front() == '(' || field.front() == '[')) return true;
  double factor = 0.0;
  return !field.empty() && (CptDepthFactor(field, factor) || CptStressFactor(field, factor));
}

// The line after the header gives the units when it holds units and no numbers.
void ReadUnitsLine(const std::vector<std::string_view>& lines, TCsvHeader& h) {
  // h.Line is 1-based, so as an index it names the line after the header.
  const std::size_t next = static_cast<std::size_t>(h.Line);
  if (next >= lines.size() || TrimCpt(lines[next]).empty()) return;
  const std::vector<std::string> fields = SplitFields(lines[next], HeaderSeparatorOf(lines[next]));
  bool anyUnit = false;
  for (const std::string& f : fields) {
    double value = 0.0;
    // Any field that parses as a number, decimal comma allowed, marks a data line, and no units
    // are taken from it.
    if (ParseCptNumber(f, value, true)) return;
    anyUnit = anyUnit || IsUnitText(f);
  }
  if (!anyUnit) return;
  h.UnitsLine = h.Line + 1;
  // Only columns for which the header gave no unit are filled, so a bracketed unit in the header
  // wins. Fields beyond the header's columns are ignored.
  for (std::size_t i = 0; i < fields.size() && i < h.Units.size(); ++i) {
    std::string_view unit = TrimCpt(fields[i]);
    if (unit.size() >= 2 && (unit.front() == '(' || unit.front() == '[')) {
      unit.remove_prefix(1);
      // After the size check the view still holds at least one character, so back() is safe.
      if (unit.back() == ')' || unit.back() == ']') unit.remove_suffix(1);
    }
    if (h.Units[i].empty()) h.Units[i] = std::string(TrimCpt(unit));
  }
}

// False for a negative column or one past the end of the fields; a decimal comma is accepted.
bool NumberAt(const std::vector<std::string>& fields, int column) {
  double value = 0.0;
  return column >= 0 && static_cast<std::size_t>(column) < fields.size() &&
         ParseCptNumber(fields[static_cast<std::size_t>(column)], value, true);
}

// At most 60 characters: longer text keeps its first 57 and gains "...".
std::string Shortened(std::string_view text) {
  text = TrimCpt(text);
  if (text.size() <= 60) return std::string(text);
  return std::string(text.substr(0, 57)) + "...";
}

}  // namespace

bool IsCptDepthName(std::string_view name) { return NameIn(kDepthNames, name); }

bool IsCptQcName(std::string_view name) { return NameIn(kQcNames, name); }

// A given header line is returned even when it names neither column; ReadCsvCpt then reports what
// is missing. Without a given line, only the first kCsvHeaderSearchLines lines are searched.
TCsvHeader ReadCsvHeader(std::string_view text, int headerLine) {
  const std::vector<std::string_view> lines = SplitCptLines(text);
  if (std::all_of(lines.begin(), lines.end(),
                  [](std::string_view l) { return TrimCpt(l).empty(); }))
    throw ECptFileError(0, "the file is empty");
  if (headerLine > 0) {
    // headerLine is 1-based.
    if (static_cast<std::size_t>(headerLine) > lines.size())
      throw ECptFileError(0, "the file has no line " + std::to_string(headerLine));
    const std::string_view line = lines[static_cast<std::size_t>(headerLine) - 1];
    if (TrimCpt(line).empty()) throw ECptFileError(headerLine, "the header line is empty");
    TCsvHeader h = HeaderOfLine(line, headerLine);
    ReadUnitsLine(lines, h);
    return h;
  }
  const std::size_t searched =
      std::min(lines.size(), static_cast<std::size_t>(kCsvHeaderSearchLines));
  for (std::size_t i = 0; i < searched; ++i) {
    if (TrimCpt(lines[i]).empty()) continue;
    TCsvHeader h = HeaderOfLine(lines[i], static_cast<int>(i) + 1);
    // A line naming only one of the two columns is not taken as the header.
    if (h.DepthColumn < 0 || h.QcColumn < 0) continue;
    ReadUnitsLine(lines, h);
    return h;
  }
  // No header: the columns of the first line of numbers, named as the line before it names
  // them when it names as many, else by number.
  TCsvHeader h;
  for (std::size_t i = 0; i < searched; ++i) {
    const std::vector<std::string> fields =
        SplitFields(lines[i], h.Separator = DataSeparatorOf(lines[i]));
    // The first line with at least two fields and a number in the first is taken as the first data
    // line.
    if (fields.size() < 2 || !NumberAt(fields, 0)) continue;
    // Only the nearest non-blank line above is looked at; its names are used only when it has as
    // many columns as the data line, and the search stops there either way.
    for (std::size_t k = i; k-- > 0;) {
      if (TrimCpt(lines[k]).empty()) continue;
      TCsvHeader before = HeaderOfLine(lines[k], static_cast<int>(k) + 1);
      if (before.Names.size() == fields.size()) {
        h.Names = before.Names;
        h.Units = before.Units;
      }
      break;
    }
    if (h.Names.empty()) {
      for (std::size_t k = 0; k < fields.size(); ++k) {
        // Columns with no names are called "column 1", "column 2" and so on, without units.
        h.Names.push_back("column " + std::to_string(k + 1));
        h.Units.emplace_back();
      }
    }
    break;
  }
  return h;
}

TCptSounding ReadCsvCpt(std::string_view text, const TCsvColumnChoice& choice) {
  TCsvHeader h = ReadCsvHeader(text, choice.HeaderLine);
  const std::vector<std::string_view> lines = SplitCptLines(text);
  // A negative chosen column means the column is taken from the header.
  const int depth = choice.DepthColumn >= 0 ? choice.DepthColumn : h.DepthColumn;
  const int qc = choice.QcColumn >= 0 ? choice.QcColumn : h.QcColumn;
  if (h.Line == 0 && (depth < 0 || qc < 0)) {
    // Name the line that came nearest to a header.
    const std::size_t searched =
        std::min(lines.size(), static_cast<std::size_t>(kCsvHeaderSearchLines));
    for (std::size_t i = 0; i < searched; ++i) {
      if (TrimCpt(lines[i]).empty()) continue;
      const TCsvHeader near = HeaderOfLine(lines[i], static_cast<int>(i) + 1);
      // Given only when neither column was chosen, for the first searched line that names a depth
      // column.
      if (near.DepthColumn >= 0 && depth < 0 && qc < 0)
        throw ECptFileError(near.Line,
                            "no cone resistance column: the line names a depth column but no "
                            "column \"qc\", \"cone resistance\", \"conusweerstand\", "
                            "\"Spitzenwiderstand\", \"resistance de pointe\" or the like");
    }
    throw ECptFileError(0, std::string("no depth column: none of the first ") +
                               std::to_string(kCsvHeaderSearchLines) +
                               " lines names a depth column and a cone resistance column (as "
                               "\"Depth (m)\" and \"qc (MPa)\"); choose the columns");
  }
  if (depth < 0)
    throw ECptFileError(h.Line,
                        "no depth column: the header names no column \"depth\", "
                        "\"diepte\", \"Tiefe\", \"profondeur\" or the like");
  if (qc < 0)
    throw ECptFileError(h.Line,
                        "no cone resistance column: the header names no column \"qc\", "
                        "\"cone resistance\" or the like");
  if (depth == qc)
    throw ECptFileError(h.Line,
                        "the depth and the cone resistance cannot come from the same column");

  // Where the data begin: after the header and its units line, or, with the columns chosen
  // and no header, at the first line with numbers in both (the line before it, if any, gives
  // the units it names).
  std::size_t first = static_cast<std::size_t>(h.UnitsLine > 0 ? h.UnitsLine : h.Line);
  if (h.Line == 0) {
    first = lines.size();
    // Without a header, the whole file is scanned rather than only the search window.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::vector<std::string> fields = SplitFields(lines[i], DataSeparatorOf(lines[i]));
      if (NumberAt(fields, depth) && NumberAt(fields, qc)) {
        first = i;
        break;
      }
    }
    if (first == lines.size())
      throw ECptFileError(0, "no line holds numbers in columns " + std::to_string(depth + 1) +
                                 " and " + std::to_string(qc + 1));
    for (std::size_t i = first; i-- > 0;) {
      if (TrimCpt(lines[i]).empty()) continue;
      // The nearest non-blank line above the data replaces the header, so its bracketed units and
      // names are used for the units and messages below.
      h = HeaderOfLine(lines[i], static_cast<int>(i) + 1);
      break;
    }
  } else if (depth >= static_cast<int>(h.Names.size()) || qc >= static_cast<int>(h.Names.size())) {
    throw ECptFileError(h.Line, "the header has " + std::to_string(h.Names.size()) +
                                    " columns, fewer than the column chosen");
  }

  auto headerUnit = [&h](int column) {
    return static_cast<std::size_t>(column) < h.Units.size()
               ? h.Units[static_cast<std::size_t>(column)]
               : std::string();
  };
  auto headerName = [&h](int column) {
    return static_cast<std::size_t>(column) < h.Names.size() && h.Line > 0
               ? "the column \"" + h.Names[static_cast<std::size_t>(column)] + "\""
               : "column " + std::to_string(column + 1);
  };
  TCptSounding sounding;
  // A unit chosen by the caller takes the place of the one in the file.
  sounding.DepthUnit = choice.DepthUnit.empty() ? headerUnit(depth) : choice.DepthUnit;
  sounding.QcUnit = choice.QcUnit.empty() ? headerUnit(qc) : choice.QcUnit;
  // Unit errors point to the units line when there is one, else to the header.
  const int unitLine = h.UnitsLine > 0 ? h.UnitsLine : h.Line;
  if (sounding.DepthUnit.empty())
    throw ECptFileError(h.Line, headerName(depth) + " gives no unit, as in \"Depth (m)\"");
  if (sounding.QcUnit.empty())
    throw ECptFileError(h.Line, headerName(qc) + " gives no unit, as in \"qc (MPa)\"");
  double toMetre = 0.0;
  double toKPa = 0.0;
  if (!CptDepthFactor(sounding.DepthUnit, toMetre))
    throw ECptFileError(unitLine, "unknown depth unit \"" + sounding.DepthUnit + "\"");
  if (!CptStressFactor(sounding.QcUnit, toKPa))
    throw ECptFileError(unitLine, "unknown cone resistance unit \"" + sounding.QcUnit + "\"");

  // The separator and the decimal separator are those of the first data line; a line that
  // uses others is refused rather than read in a way the file did not mean.
  char separator = 0;
  int separatorLine = 0;
  char decimal = 0;
  int decimalLine = 0;
  // The number of fields a data row needs: the higher column plus one, so depth 0 and qc 2 need 3.
  const std::size_t needed = static_cast<std::size_t>(std::max(depth, qc)) + 1;
  TCptPointCollector collector;
  for (std::size_t i = first; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (TrimCpt(lines[i]).empty()) continue;
    char lineSeparator = DataSeparatorOf(lines[i]);
    // Blank splitting also splits on tabs, so in a blank-separated file a line holding a tab is
    // read as blanks too.
    if (separator == ' ' && lineSeparator == '\t') lineSeparator = ' ';
    // A line of one value has no separator to compare: its missing column is the fault.
    if (separator != 0 && lineSeparator == ' ' && SplitFields(lines[i], ' ').size() < 2)
      lineSeparator = separator;
    // The first non-blank data line fixes the separator for all the lines after it.
    if (separator == 0) {
      separator = lineSeparator;
      separatorLine = line;
    } else if (lineSeparator != separator) {
      throw ECptFileError(line, std::string("the values are separated by ") +
                                    SeparatorName(lineSeparator) + " where line " +
                                    std::to_string(separatorLine) + " separates them by " +
                                    SeparatorName(separator));
    }
    const std::vector<std::string> fields = SplitFields(lines[i], separator);
    if (fields.size() < needed)
      throw ECptFileError(line, "column " + std::to_string(needed) + " is missing (" +
                                    std::to_string(fields.size()) + " values on the line)");
    const std::string& d = fields[static_cast<std::size_t>(depth)];
    const std::string& q = fields[static_cast<std::size_t>(qc)];
    // A blank value skips the row instead of failing it; when both values are blank, the reason
    // given is "no depth".
    if (d.empty() || q.empty()) {
      collector.Skip(line, d.empty() ? "no depth" : "no cone resistance");
      continue;
    }
    for (const std::string* value : {&d, &q}) {
      const char mark = DecimalOf(*value);
      if (mark == 0) continue;
      if (decimal == 0) {
        decimal = mark;
        decimalLine = line;
      } else if (mark != decimal) {
        throw ECptFileError(line, std::string("\"") + *value + "\" has a decimal " +
                                      (mark == ',' ? "comma" : "point") + " where line " +
                                      std::to_string(decimalLine) + " has a decimal " +
                                      (decimal == ',' ? "comma" : "point"));
      }
    }
    double dv = 0.0;
    double qv = 0.0;
    // Until a decimal comma has been seen, values are parsed with a decimal point.
    if (!ParseCptNumber(d, dv, decimal == ','))
      throw ECptFileError(line, "the depth \"" + d + "\" is not a number");
    if (!ParseCptNumber(q, qv, decimal == ','))
      throw ECptFileError(line, "the cone resistance \"" + q + "\" is not a number");
    collector.Add(line, dv * toMetre, qv * toKPa);
  }
  collector.FinishInto(sounding);

  // What the reader took the file to be, for the preview.
  std::vector<std::string> before;
  // The header line, or, when no line served as header, the first data line; the non-blank lines
  // above it are listed as not read.
  const int headerLine = h.Line > 0 ? h.Line : static_cast<int>(first) + 1;
  for (int i = 0; i + 1 < headerLine; ++i)
    if (!TrimCpt(lines[static_cast<std::size_t>(i)]).empty())
      before.push_back(Shortened(lines[static_cast<std::size_t>(i)]));
  if (!before.empty()) {
    std::string note = "Lines before the header (not read): " + std::to_string(before.size());
    // At most six of those lines are shown, then "..." when there are more.
    const std::size_t shown = std::min<std::size_t>(before.size(), 6);
    for (std::size_t k = 0; k < shown; ++k) note += "\n  " + before[k];
    if (shown < before.size()) note += "\n  ...";
    sounding.Notes.push_back(note);
  }
  if (h.Line > 0)
    sounding.Notes.push_back(
        "Header on line " + std::to_string(h.Line) +
        (h.UnitsLine > 0 ? ", units on line " + std::to_string(h.UnitsLine) : std::string()) +
        "; depth from column " + std::to_string(depth + 1) + ", cone resistance from column " +
        std::to_string(qc + 1));
  // With no data line read, the header's separator is named; the decimal separator is reported as
  // a point when no value showed a mark.
  sounding.Notes.push_back(std::string("Values separated by ") +
                           SeparatorName(separator == 0 ? h.Separator : separator) +
                           ", decimal separator: " + (decimal == ',' ? "comma" : "point"));
  return sounding;
}

}  // namespace corvex
