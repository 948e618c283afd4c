/*
 * Gathers the pieces every reader shares: an error whose message carries the line, a collector
 * that checks a sounding's readings all at once, and line splitting, trimming and number parsing.
 * A reader calls Add or Skip for each row in file order and StartPush between pushes. It then
 * calls FinishInto once, which checks depth order, fills Points and moves the skipped rows into
 * the sounding.
 */
#include "project/cpt_import_result.h"

#include <algorithm>
#include <cmath>

#include "project/number_format.h"
#include "project/number_parse.h"

namespace corvex {

namespace {

std::string LineMessage(int line, const std::string& reason) {
  return line > 0 ? "Line " + std::to_string(line) + ": " + reason : reason;
}

// Six decimals at most, trailing zeros dropped, "." whatever the locale.
std::string DepthText(double metre) {
  std::string text = FormatFixed(metre, 6);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + " m";
}

}  // namespace

ECptFileError::ECptFileError(int line, const std::string& reason)
    : std::runtime_error(LineMessage(line, reason)), line_(line), reason_(reason) {}

void TCptPointCollector::StartPush() {
  // A new push number is taken only when the current one already holds a reading, so calls made
  // before any reading leave no empty push numbers.
  if (!readings_.empty() && readings_.back().Push == push_) ++push_;
}

void TCptPointCollector::Add(int line, double depthMetre, double qcKPa) {
  readings_.push_back({line, push_, depthMetre, qcKPa});
}

void TCptPointCollector::Skip(int line, std::string reason) {
  skipped_.push_back({line, std::move(reason)});
}

void TCptPointCollector::FinishInto(TCptSounding& sounding) {
  if (readings_.empty())
    throw ECptFileError(0, "the file holds no readings of depth and cone resistance");
  double sign = 1.0;
  // The first non-zero depth sets the sign for every reading; zeros are passed over because they
  // carry no sign.
  for (const TReading& r : readings_) {
    if (r.Depth != 0.0) {
      sign = r.Depth < 0.0 ? -1.0 : 1.0;
      break;
    }
  }
  if (sign < 0.0)
    sounding.Notes.push_back(
        "depths recorded as negative numbers were taken as depths below the surface");
  std::vector<TCptPoint> points;
  points.reserve(readings_.size());
  double last = 0.0;
  int lastPush = -1;
  for (const TReading& r : readings_) {
    const double depth = sign * r.Depth;
    if (depth < 0.0)
      throw ECptFileError(
          r.Line, "a depth above the surface (" + DepthText(depth) + ") among depths below it");
    if (!points.empty()) {
      // last and lastPush change only when a point is kept. Example: push 0 reads 0, 1 and 2 m,
      // and push 1 reads 1.5, 2 and 2.5 m. Then 1.5 is skipped as above the previous push, 2 is
      // skipped as a repeat, and 2.5 is kept.
      if (depth < last && r.Push == lastPush)
        throw ECptFileError(r.Line, "the depth goes backwards (" + DepthText(depth) + " after " +
                                        DepthText(last) + ")");
      if (depth < last) {
        skipped_.push_back({r.Line, "above the end of the previous push"});
        continue;
      }
      if (depth == last) {
        skipped_.push_back({r.Line, "same depth as the reading before"});
        continue;
      }
    }
    points.push_back({r.Qc, depth});
    last = depth;
    lastPush = r.Push;
  }
  // Rows skipped by the reader and by the checks above are merged in line order; the stable sort
  // keeps rows of one line in the order they came.
  std::stable_sort(
      skipped_.begin(), skipped_.end(),
      [](const TCptSkippedRow& a, const TCptSkippedRow& b) { return a.Line < b.Line; });
  sounding.Points = std::move(points);
  sounding.Skipped = std::move(skipped_);
}

std::vector<std::string_view> SplitCptLines(std::string_view text) {
  // A UTF-8 byte-order mark is dropped.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      lines.push_back(text.substr(begin, i - begin));
      // CR LF counts as one line end, so "a\r\nb\n" gives "a" and "b" with no empty line between
      // them; a final line end adds no empty line.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      begin = i + 1;
    }
  }
  if (begin < text.size()) lines.push_back(text.substr(begin));
  return lines;
}

std::string_view TrimCpt(std::string_view text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool ParseCptNumber(std::string_view text, double& value, bool decimalComma) {
  text = TrimCpt(text);
  // The comma is read as a decimal point only when allowed and no point is present, so "1,5" gives
  // 1.5 while "1.234,5" is passed on unchanged.
  if (decimalComma && text.find(',') != std::string_view::npos &&
      text.find('.') == std::string_view::npos) {
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), ',', '.');
    // Infinite and NaN results are refused along with texts that do not parse.
    return ParseDecimalNumber(copy, value) && std::isfinite(value);
  }
  return ParseDecimalNumber(text, value) && std::isfinite(value);
}

}  // namespace corvex
