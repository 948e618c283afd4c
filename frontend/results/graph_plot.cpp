/*
 * Implements the graph component: unit-code substitution for axis labels, sizing of the curve and
 * layer lists, and the link to one plot window made on demand through the installed factory. The
 * window pointer is not owned. The window reports its closing through WindowClosed. The destructor
 * clears the pointer before announcing the end, so subscribed views close while the curves still
 * exist.
 */
#include "results/graph_plot.h"

#include <algorithm>

#include "project/domain_codes.h"
#include "results/general_number.h"

namespace corvex {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // Searching resumes after the inserted text, so a replacement that itself contains `from` is not
  // scanned again and the loop ends.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Replaces the first symbol of `symbols` that occurs in the text (every occurrence of it).
void ReplaceFirstFound(std::string& text, const char* const (&symbols)[3],
                       const char* const (&names)[3]) {
  // The two-character symbols are tried first, so in "F2/L" the "F2" is not taken for "F". English
  // turns that code into "tons/in", SI into "kN/m". Only the first symbol found is replaced.
  for (int i = 0; i < 3; ++i) {
    if (text.find(symbols[i]) != std::string::npos) {
      ReplaceAll(text, symbols[i], names[i]);
      return;
    }
  }
}

}  // namespace

std::string UnitLabel(const std::string& code, int units) {
  // A units value IsCode rejects returns the code exactly as written.
  if (!IsCode<TUnitSystem>(units)) return code;
  const bool english = IsEnglish(units);
  std::string text = code;
  static const char* const force[3] = {"F2", "F1", "F"};
  static const char* const length[3] = {"L2", "L1", "L"};
  if (english) {
    ReplaceFirstFound(text, force, {"tons", "kips", "lbs"});
    ReplaceFirstFound(text, length, {"ft", "in", "in"});
  } else {
    ReplaceFirstFound(text, force, {"kN", "kN", "kN"});
    ReplaceFirstFound(text, length, {"m", "mm", "m"});
  }
  return text;
}

TGraphPlot::~TGraphPlot() {
  // The views close themselves now, while the curves they draw still exist.
  window_ = nullptr;
  lifetime_.AnnounceEnd();
}

void TGraphPlot::SetUnits(int units) { units_ = std::clamp(units, 1, 3); }

void TGraphPlot::ResizeList(std::vector<TLine>& list, int n) {
  n = std::max(n, 0);
  // New curves copy the first curve's point count, so every curve keeps the same length;
  // PointCount reads only the first curve.
  const std::size_t pointCount = list.empty() ? 0 : list.front().Points.size();
  if (static_cast<std::size_t>(n) < list.size()) {
    list.resize(static_cast<std::size_t>(n));
    return;
  }
  while (list.size() < static_cast<std::size_t>(n)) {
    TLine curve;
    curve.Points.resize(pointCount);
    curve.Number = static_cast<double>(list.size() + 1);
    list.push_back(std::move(curve));
  }
}

void TGraphPlot::ResizePoints(std::vector<TLine>& list, int n) {
  n = std::max(n, 0);
  // Point counts change for every curve at once; added points are (0, 0).
  for (TLine& curve : list) curve.Points.resize(static_cast<std::size_t>(n));
}

void TGraphPlot::SetLineCount(int n) { ResizeList(lines_, n); }
void TGraphPlot::SetPointCount(int n) { ResizePoints(lines_, n); }
void TGraphPlot::SetLayerCount(int n) { ResizeList(layers_, n); }
void TGraphPlot::SetLayerPointCount(int n) { ResizePoints(layers_, n); }

int TGraphPlot::PointCount() const {
  return lines_.empty() ? 0 : static_cast<int>(lines_.front().Points.size());
}

std::string TGraphPlot::DisplayName(const TLine& curve) const {
  if (!curve.Name.empty()) return curve.Name;
  return CurveName + FormatGraphNumber(curve.Number, 15);
}

void TGraphPlot::ShowPlot() {
  if (window_ == nullptr) {
    // With no factory, or a factory that returns null, nothing is shown and the next call tries
    // again.
    if (!factory_) return;
    window_ = factory_(*this);
    if (window_ == nullptr) return;
  }
  window_->ShowAndRaise();
}

void TGraphPlot::SetCaptionNote(const std::string& note) {
  if (note == captionNote_) return;
  captionNote_ = note;
  if (window_ != nullptr) window_->CaptionNoteChanged();
}

std::string TGraphPlot::CaptionWithNote(const std::string& caption) const {
  return captionNote_.empty() ? caption : caption + " (" + captionNote_ + ")";
}

void TGraphPlot::WindowClosed(const TPlotWindow* window) {
  // A close report from any window but the current one is ignored.
  if (window_ == window) window_ = nullptr;
}

}  // namespace corvex
