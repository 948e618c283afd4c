/*
 * Splits input text into free-format values and turns them into numbers. FreeFormatReader keeps
 * the current line and a position in it. Each read() drops that line, then nextValue takes tokens,
 * fetching more lines as needed, and each readItem overload parses one token or throws through
 * malformed. readIntegerItem uses the same parsing on the first token of a line the caller
 * supplies.
 */
#include "base/free_format_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/handoff.h"
#include "base/run_failure.h"

namespace corvex {

namespace {

// A run of separators counts as one, so "1,,2" gives two values and no value can be left empty.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

}  // namespace

bool parseReal(std::string_view text, double& value) {
  if (text.empty()) return false;
  std::string digits(text);
  // from_chars refuses a leading plus sign, so one is removed here; a second one, as in "++1", or
  // a lone "+" is refused below.
  if (digits.front() == '+') digits.erase(0, 1);
  // A D exponent (1.5D3) is the double-precision form of an E exponent.
  for (char& c : digits)
    if (c == 'd' || c == 'D') c = 'E';
  if (digits.empty() || digits.front() == '+') return false;
  double parsed = 0.0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed,
                                   std::chars_format::general);
  // The whole text must be used, so "1.5x" fails; "inf" and "nan" parse but fail as not finite. On
  // any failure value is left unchanged.
  if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

bool parseInteger(std::string_view text, int32_t& value) {
  double parsed = 0.0;
  if (!parseReal(text, parsed)) return false;
  // "2.0" and "2E0" pass as 2; "2.5" fails here and "3E9" fails the range check.
  if (parsed != std::trunc(parsed)) return false;
  if (parsed < std::numeric_limits<int32_t>::min() ||
      parsed > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  value = static_cast<int32_t>(parsed);
  return true;
}

int32_t readIntegerItem(const std::string& line, const std::string& what) {
  size_t begin = 0;
  while (begin < line.size() && isSeparator(line[begin])) ++begin;
  size_t end = begin;
  while (end < line.size() && !isSeparator(line[end])) ++end;
  int32_t value = 0;
  // An empty or separator-only line gives an empty token, which fails and is quoted as "".
  if (!parseInteger(std::string_view(line).substr(begin, end - begin), value)) {
    throw RunFailure("The value \"" + line.substr(begin, end - begin) + "\" in " + what +
                     " is not an integer.");
  }
  return value;
}

FreeFormatReader::FreeFormatReader(std::istream& in, std::string fileDescription)
    : in_(in), file_(std::move(fileDescription)) {}

std::string FreeFormatReader::readText(int columns, const std::string& what) {
  if (!std::getline(in_, line_)) {
    throw RunFailure("The " + file_ + " ends before " + what + ".");
  }
  ++lineNumber_;
  position_ = line_.size();  // a following read starts on a new line
  return fixedField(line_, columns);
}

void FreeFormatReader::startRead() {
  // An empty line_ makes nextValue fetch a fresh line, so each read starts on a new line and drops
  // what was left of the last one.
  line_.clear();
  position_ = 0;
}

std::string_view FreeFormatReader::nextValue(const std::string& what) {
  for (;;) {
    while (position_ < line_.size() && isSeparator(line_[position_])) ++position_;
    if (position_ < line_.size()) break;
    // Blank lines are skipped; at end of file the message names the last line read.
    if (!std::getline(in_, line_)) {
      throw RunFailure("The " + file_ + " ends before " + what + " (after line " +
                       std::to_string(lineNumber_) + ").");
    }
    ++lineNumber_;
    position_ = 0;
  }
  const size_t begin = position_;
  while (position_ < line_.size() && !isSeparator(line_[position_])) ++position_;
  // The view points into line_ and lasts only until the next getline, so both readItem overloads
  // parse or quote it at once.
  return std::string_view(line_).substr(begin, position_ - begin);
}

void FreeFormatReader::readItem(const std::string& what, double& value) {
  const std::string_view text = nextValue(what);
  if (!parseReal(text, value)) malformed(what, text);
}

void FreeFormatReader::readItem(const std::string& what, int32_t& value) {
  const std::string_view text = nextValue(what);
  if (!parseInteger(text, value)) malformed(what, text);
}

// The value is quoted as read, but a control character (a NUL, a form feed) would cut or break
// the reason's one line in the report, and a long run of garbage would bury it: such bytes
// are shown as "?" and the quote is cut after 40 characters.
void FreeFormatReader::malformed(const std::string& what, std::string_view text) const {
  constexpr std::size_t kLongestQuote = 40;
  std::string quoted;
  for (const char c : text.substr(0, kLongestQuote)) {
    const auto byte = static_cast<unsigned char>(c);
    quoted += (byte < 0x20 || byte == 0x7f) ? '?' : c;
  }
  if (text.size() > kLongestQuote) quoted += "...";
  throw RunFailure("Malformed value \"" + quoted + "\" in " + what + ", line " +
                   std::to_string(lineNumber_) + " of the " + file_ + ".");
}

}  // namespace corvex
