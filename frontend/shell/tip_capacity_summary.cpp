#include "shell/tip_capacity_summary.h"

#include <charconv>
#include <sstream>

#include "project/domain_codes.h"
#include "project/number_parse.h"
#include "results/result_graphs.h"

namespace corvex {

namespace {

bool toNumber(std::string_view word, double& value) {
  // Plain decimals (nearly every word of the file) take the short exact reading.
  if (ParseDecimalNumber(word, value)) return true;
  const char* begin = word.data();
  if (!word.empty() && word.front() == '+') ++begin;
  auto [end, ec] = std::from_chars(begin, word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

bool nextNumber(std::istream& in, double& value) {
  std::string word;
  return static_cast<bool>(in >> word) && toNumber(word, value);
}

// The words of a text separated by white space, as a stream's >> takes them.
class TTextWords {
 public:
  explicit TTextWords(std::string_view text) : text_(text) {}
  bool next(std::string_view& word) {
    while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
    if (at_ == text_.size()) return false;
    const std::size_t begin = at_;
    while (at_ < text_.size() && !isSpace(text_[at_])) ++at_;
    word = text_.substr(begin, at_ - begin);
    return true;
  }

 private:
  static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  std::string_view text_;
  std::size_t at_ = 0;
};

bool nextNumber(TTextWords& in, double& value) {
  std::string_view word;
  return in.next(word) && toNumber(word, value);
}

template <typename Words>
bool nextInteger(Words& in, int& value) {
  double number = 0.0;
  if (!nextNumber(in, number) || number != static_cast<int>(number)) return false;
  value = static_cast<int>(number);
  return true;
}

// Block order of the plot-data file.
constexpr TDesignMethod kBlockOrder[] = {
    TDesignMethod::UserSpecified, TDesignMethod::Fhwa,  TDesignMethod::Usace,
    TDesignMethod::RevisedLambda, TDesignMethod::Api,   TDesignMethod::Ngi,
    TDesignMethod::IcpMtd,        TDesignMethod::Fugro, TDesignMethod::Uwa,
};

// The names of `methodCount` method blocks: from the project's switches in block order when
// they account for every block, else numbered.
std::vector<std::string> blockNames(const TProjectMethods& methods, int methodCount) {
  std::vector<std::string> names;
  for (const TDesignMethod block : kBlockOrder) {
    const bool offshore = Code(block) >= Code(kFirstOffshoreMethod);
    if (methods.Switch[static_cast<std::size_t>(Code(block))] == 1 &&
        (!offshore || methods.Offshore == 1)) {
      names.push_back(DesignMethodName(block));
    }
  }
  if (static_cast<int>(names.size()) == methodCount) return names;
  // The user-specified method writes no block when the layers give it no unit values.
  if (static_cast<int>(names.size()) == methodCount + 1 &&
      names.front() == DesignMethodName(kBlockOrder[0])) {
    names.erase(names.begin());
    return names;
  }
  names.clear();
  for (int m = 0; m < methodCount; ++m) names.push_back("Method " + std::to_string(m + 1));
  return names;
}

}  // namespace

bool ReadProjectMethods(std::istream& project, TProjectMethods& methods) {
  std::string line;
  for (int record = 1; record <= 6; ++record) {
    if (!std::getline(project, line)) return false;
  }
  std::getline(project, line);
  std::istringstream record7(line);
  double ignored = 0.0;
  for (int k = 0; k < 5; ++k) {
    if (!nextNumber(record7, ignored)) return false;
  }
  if (!nextInteger(record7, methods.Offshore)) return false;
  if (!std::getline(project, line)) return false;
  std::istringstream record8(line);
  for (int k = 1; k <= 9; ++k) {
    if (!nextInteger(record8, methods.Switch[k])) return false;
  }
  return true;
}

namespace {

std::string wholeText(std::istream& in) {
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

}  // namespace

bool ReadMethodCurves(std::istream& plot, const TProjectMethods& methods, TMethodCurves& curves) {
  return ReadMethodCurves(std::string_view(wholeText(plot)), methods, curves);
}

bool ReadMethodCurves(std::string_view text, const TProjectMethods& methods,
                      TMethodCurves& curves) {
  TTextWords plot(text);
  int methodCount = 0, rowCount = 0, tzMethod = 0;
  if (!nextInteger(plot, methodCount) || !nextInteger(plot, rowCount) ||
      !nextInteger(plot, curves.UnitSystem) || !nextInteger(plot, tzMethod)) {
    return false;
  }
  if (methodCount < 0 || rowCount < 1) return false;

  const std::vector<std::string> names = blockNames(methods, methodCount);
  curves.Curves.clear();
  for (int m = 0; m < methodCount; ++m) {
    TMethodCurve curve;
    curve.Method = names[static_cast<std::size_t>(m)];
    for (int row = 0; row < rowCount; ++row) {
      double values[5];
      for (double& value : values) {
        if (!nextNumber(plot, value)) return false;
      }
      curve.Penetration.push_back(values[0]);
      curve.Skin.push_back(values[1]);
      curve.Third.push_back(values[2]);
      curve.Ultimate.push_back(values[3]);
    }
    curves.Curves.push_back(std::move(curve));
  }
  return true;
}

bool ReadTipCapacities(std::istream& plot, const TProjectMethods& methods,
                       TTipCapacitySummary& summary) {
  return ReadTipCapacities(std::string_view(wholeText(plot)), methods, summary);
}

bool ReadTipCapacities(std::string_view plot, const TProjectMethods& methods,
                       TTipCapacitySummary& summary) {
  TMethodCurves curves;
  if (!ReadMethodCurves(plot, methods, curves)) return false;
  summary.UnitSystem = curves.UnitSystem;
  summary.Capacities.clear();
  for (const TMethodCurve& curve : curves.Curves) {
    summary.Capacities.push_back({curve.Method, curve.Penetration.back(), curve.Ultimate.back()});
  }
  return true;
}

bool TipCapacitiesFromResults(const TResultGraphs& graphs, const TProjectMethods& methods,
                              TTipCapacitySummary& summary) {
  const TGraphPlot& total = graphs.pltTotal;
  const int methodCount = total.LineCount();
  const int rowCount = total.PointCount();
  if (rowCount < 1) return false;
  const std::vector<std::string> names = blockNames(methods, methodCount);
  summary.UnitSystem = graphs.UnitSystem;
  summary.Capacities.clear();
  for (int m = 0; m < methodCount; ++m) {
    const TFloatPoint& tip = total.Points(m, rowCount - 1);  // X total capacity, Y depth
    summary.Capacities.push_back({names[static_cast<std::size_t>(m)], tip.Y, tip.X});
  }
  return true;
}

}  // namespace corvex
