// The technical manual works one row of an example project by hand for every method and
// quotes the numbers the program prints there. Each quoted number is marked in the manual as
//   <span class="check" data-example="..." data-method="..." data-depth="..." data-column="...">
// and is compared here with a run of that example, so that the manual and the program cannot
// drift apart: a change of a printed number, or of the manual's text, fails this test.
//
// Columns: "skin", "end" and "total" are read from the method's table in the report (the end
// bearing without its plug mark "*"), "unit" from the method's block of the plot-data file;
// the method "SETTLEMENT" with column "tip_load" is read from the load versus settlement table
// at the tip movement given by data-movement.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run/run.h"
#include "run_fixture.h"

namespace corvex {
namespace {

namespace fs = std::filesystem;

const fs::path kManual = fs::path(CORVEX_SOURCE_DIR) / "docs/manual/corvex_technical_manual.html";
const fs::path kExamples = fs::path(CORVEX_SOURCE_DIR) / "examples";

struct QuotedNumber {
  std::map<std::string, std::string> attributes;
  std::string text;

  std::string at(const std::string& name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
  }
  std::string describe() const {
    std::string out = "manual quotes " + text + " for";
    for (const auto& [name, value] : attributes) out += " " + name + "=" + value;
    return out;
  }
};

std::vector<QuotedNumber> quotedNumbers(const std::string& html) {
  static const std::regex span(R"(<span class="check"([^>]*)>([^<]*)</span>)");
  static const std::regex attribute(R"re(data-([a-z_]+)="([^"]*)")re");
  std::vector<QuotedNumber> list;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), span); it != std::sregex_iterator();
       ++it) {
    QuotedNumber number;
    number.text = (*it)[2].str();
    const std::string attributes = (*it)[1].str();
    for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
         a != std::sregex_iterator(); ++a) {
      number.attributes[(*a)[1].str()] = (*a)[2].str();
    }
    list.push_back(number);
  }
  return list;
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The heading text of each method's table in the report, by the key the manual uses.
const std::map<std::string, std::string>& methodHeadings() {
  static const std::map<std::string, std::string> headings = {
      {"USER", "* GENERAL METHOD *"}, {"FHWA", "FED. HWY. METHOD"}, {"USACE", "ARMY CORPS METHOD"},
      {"LAMBDA", "LAMBDA 2 METHOD"},  {"API", "API RP-2A (1994)"},  {"NGI", "(NGI) METHOD"},
      {"ICP", "(MTD) METHOD"},        {"FUGRO", "(FUGRO) METHOD"},  {"UWA", "(UWA) METHOD"}};
  return headings;
}

// Report and plot-data file of one example run, with lookups by method and depth.
struct ExampleRun {
  std::vector<std::string> report;
  std::vector<std::string> plot;
  std::vector<std::string> tableOrder;           // method keys in the order of their tables
  std::map<std::string, std::size_t> tableLine;  // method key -> line of its heading

  void indexTables() {
    for (std::size_t n = 0; n < report.size(); ++n) {
      for (const auto& [key, heading] : methodHeadings()) {
        if (report[n].find(heading) != std::string::npos && !tableLine.contains(key)) {
          tableLine[key] = n;
          tableOrder.push_back(key);
        }
      }
    }
  }

  // The words of the method's table row at the depth, as printed.
  std::optional<std::vector<std::string>> tableRow(const std::string& method,
                                                   const std::string& depth) const {
    const auto start = tableLine.find(method);
    if (start == tableLine.end()) return std::nullopt;
    for (std::size_t n = start->second + 1; n < report.size(); ++n) {
      const auto words = wordsOf(report[n]);
      if (words.size() == 4 && words[0] == depth) return words;
      bool nextTable = false;
      for (const auto& [key, heading] : methodHeadings()) {
        nextTable = nextTable || report[n].find(heading) != std::string::npos;
      }
      if (nextTable || report[n].find("AN ASTERISK WILL BE PLACED") != std::string::npos) break;
    }
    return std::nullopt;
  }

  // The unit skin friction of the method at the depth, from its block of the plot-data file;
  // the blocks follow the order of the report's tables.
  std::optional<std::string> plotUnitFriction(const std::string& method,
                                              const std::string& depth) const {
    if (plot.empty()) return std::nullopt;
    const auto header = wordsOf(plot[0]);
    if (header.size() < 2) return std::nullopt;
    const std::size_t rows = std::stoul(header[1]);
    std::size_t block = 0;
    while (block < tableOrder.size() && tableOrder[block] != method) ++block;
    if (block == tableOrder.size()) return std::nullopt;
    for (std::size_t n = 1 + block * rows; n < 1 + (block + 1) * rows && n < plot.size(); ++n) {
      const auto words = wordsOf(plot[n]);
      if (words.size() == 5 && words[0] == depth) return words[4];
    }
    return std::nullopt;
  }

  // The tip load printed in the load versus settlement table at the tip movement.
  std::optional<std::string> tipLoad(const std::string& movement) const {
    std::size_t n = 0;
    while (n < report.size() && report[n].find("LOAD VERSUS SETTLEMENT CURVE") == std::string::npos)
      ++n;
    for (; n < report.size(); ++n) {
      const auto words = wordsOf(report[n]);
      if (words.size() == 4 && words[3] == movement) return words[2];
    }
    return std::nullopt;
  }
};

class TechnicalManualTest : public testing::TempFolderTest {
 protected:
  const ExampleRun& example(const std::string& name) {
    auto found = runs_.find(name);
    if (found != runs_.end()) return found->second;
    const fs::path project = kExamples / (name + ".cx6d");
    fs::path cpt = project;
    cpt.replace_extension(".cpt");
    testing::writeFile(folder_ / "case.cx6d", testing::readFile(project));
    testing::writeFile(folder_ / "case.cpt",
                       fs::exists(cpt) ? testing::readFile(cpt) : std::string("0 0 \r\n"));
    testing::writeFile(folder_ / "names.dat",
                       "2014.6.7\r\nManual check\r\nExamples\r\n1\r\ncase.cx6d\r\n"
                       "case.cx6o\r\ncase.cx6p\r\ncase.cpt\r\n");
    auto state = std::make_unique<RunState>();
    std::istringstream keys;
    std::ostringstream screen;
    Console console{keys, screen};
    const int32_t status = runAnalysis(*state, console);
    EXPECT_EQ(status, 0) << name;
    ExampleRun run;
    run.report = testing::linesOf(testing::readFile(folder_ / "case.cx6o"));
    run.plot = testing::linesOf(testing::readFile(folder_ / "case.cx6p"));
    run.indexTables();
    return runs_.emplace(name, std::move(run)).first->second;
  }

  std::map<std::string, ExampleRun> runs_;
};

std::string withoutPlugMark(std::string word) {
  if (!word.empty() && word.back() == '*') word.pop_back();
  return word;
}

TEST_F(TechnicalManualTest, QuotedNumbersEqualTheProgramsOutput) {
  ASSERT_TRUE(fs::exists(kManual)) << kManual;
  const auto numbers = quotedNumbers(testing::readFile(kManual));
  ASSERT_FALSE(numbers.empty()) << "no marked numbers in " << kManual;
  for (const QuotedNumber& number : numbers) {
    SCOPED_TRACE(number.describe());
    const std::string name = number.at("example");
    ASSERT_TRUE(fs::exists(kExamples / (name + ".cx6d"))) << "no example " << name;
    const ExampleRun& run = example(name);
    const std::string method = number.at("method");
    const std::string column = number.at("column");
    std::optional<std::string> printed;
    if (method == "SETTLEMENT" && column == "tip_load") {
      printed = run.tipLoad(number.at("movement"));
    } else if (column == "unit") {
      printed = run.plotUnitFriction(method, number.at("depth"));
    } else {
      const auto row = run.tableRow(method, number.at("depth"));
      if (row && column == "skin") printed = (*row)[1];
      if (row && column == "end") printed = withoutPlugMark((*row)[2]);
      if (row && column == "total") printed = (*row)[3];
    }
    ASSERT_TRUE(printed.has_value()) << "the output has no such value";
    EXPECT_EQ(*printed, number.text);
  }
}

// Every method has its verification row, with its side friction, end bearing and capacity,
// and the load-settlement part is checked too: a row cannot silently leave the manual.
TEST_F(TechnicalManualTest, EveryMethodHasAWorkedRow) {
  const auto numbers = quotedNumbers(testing::readFile(kManual));
  std::set<std::string> covered;
  for (const QuotedNumber& number : numbers)
    covered.insert(number.at("method") + "/" + number.at("column"));
  for (const auto& [method, heading] : methodHeadings()) {
    for (const char* column : {"skin", "end", "total", "unit"}) {
      EXPECT_TRUE(covered.contains(method + "/" + column)) << method << " " << column;
    }
  }
  EXPECT_TRUE(covered.contains("SETTLEMENT/tip_load"));
}

}  // namespace
}  // namespace corvex
