// The report and plot-data files of every example and of a fixed set of generated projects
// (reference_projects.h) stay equal, byte for byte, to the stored reference outputs in
// tests/engine/reference_outputs, except the line with the date and time of the analysis.
// This guards every number the engine writes against changes in the way it computes or
// formats them. The same holds when one run state serves all projects one after the other
// with every table entry filled with a value no run could compute before each run: a run
// reads only what it has cleared or written itself, as far as its own project reaches.
//
// The stored files are written anew, from the engine of this build, with
//   CORVEX_WRITE_REFERENCES=1 build/bin/engine_tests --gtest_filter='ReferenceOutputs*'
// which is only done after a deliberate change of the outputs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "reference_projects.h"
#include "run/run.h"
#include "run_fixture.h"

namespace corvex {
namespace {

namespace fs = std::filesystem;
using testing::ReferenceProject;

const fs::path kReferenceFolder = fs::path(CORVEX_SOURCE_DIR) / "tests/engine/reference_outputs";
const fs::path kExamples = fs::path(CORVEX_SOURCE_DIR) / "examples";

bool writingReferences() {
  const char* flag = std::getenv("CORVEX_WRITE_REFERENCES");
  return flag != nullptr && std::string(flag) == "1";
}

// The report with the date and time line replaced by a fixed text.
std::string withoutRunTime(const std::string& report) {
  std::string out;
  out.reserve(report.size());
  std::size_t start = 0;
  while (start < report.size()) {
    std::size_t end = report.find('\n', start);
    end = end == std::string::npos ? report.size() : end + 1;
    const std::string_view line(report.data() + start, end - start);
    if (line.starts_with("               Date:  ")) {
      out += "               Date and time of the analysis\n";
    } else {
      out += line;
    }
    start = end;
  }
  return out;
}

std::vector<ReferenceProject> allProjects() {
  std::vector<ReferenceProject> list;
  for (const auto& entry : fs::directory_iterator(kExamples)) {
    if (entry.path().extension() != ".cx6d") continue;
    fs::path cpt = entry.path();
    cpt.replace_extension(".cpt");
    list.push_back({"example_" + entry.path().stem().string(), testing::readFile(entry.path()),
                    fs::exists(cpt) ? testing::readFile(cpt) : std::string("0 0 \r\n")});
  }
  for (auto& project : testing::generatedReferenceProjects()) list.push_back(std::move(project));
  return list;
}

// The first line where two texts differ, for the failure message.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  const auto a = testing::linesOf(expected);
  const auto b = testing::linesOf(actual);
  for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
    const std::string x = k < a.size() ? a[k] : "<end of file>";
    const std::string y = k < b.size() ? b[k] : "<end of file>";
    if (x != y)
      return "line " + std::to_string(k + 1) + "\n  expected: " + x + "\n  actual:   " + y;
  }
  return "line ends differ";
}

// Every byte of a table set to 0x7F: a double of about 1.4e306, a count of 2,139,062,143.
template <typename Table>
void poison(Table& table) {
  static_assert(std::is_trivially_copyable_v<Table>);
  std::memset(static_cast<void*>(&table), 0x7F, sizeof table);
}

// Every table entry of the state, and the computation's and settlement's single values,
// filled with values no run computes; the flags stay valid truth values.
void poisonTables(RunState& state) {
  poison(state.input.points);
  poison(state.input.extraDepths);
  poison(state.input.areaRows);
  poison(state.input.cptPoints);
  poison(state.computation);
  state.computation.usace.stressCriticalDepthSet = true;
  poison(state.settlement);
  for (ElementResult& element : state.settlement.elements) element.converged = false;
  state.settlement.extraInRange.fill(true);
}

class ReferenceOutputsTest : public testing::TempFolderTest {
 protected:
  // Runs the engine on the project in the test's folder; names.dat gives bare file names, so
  // that the report's file-name block does not depend on the folder. Without a state of the
  // caller's, the run has a fresh one.
  void run(const ReferenceProject& project, RunState* reused = nullptr) {
    testing::writeFile(folder_ / "case.cx6d", project.project);
    testing::writeFile(folder_ / "case.cpt", project.cpt);
    testing::writeFile(folder_ / "names.dat",
                       "2014.6.7\r\nReference run\r\nStored outputs\r\n1\r\ncase.cx6d\r\n"
                       "case.cx6o\r\ncase.cx6p\r\ncase.cpt\r\n");
    std::unique_ptr<RunState> fresh;
    if (reused == nullptr) {
      fresh = std::make_unique<RunState>();
      reused = fresh.get();
    }
    std::istringstream keys;
    std::ostringstream screen;
    Console console{keys, screen};
    status_ = runAnalysis(*reused, console);
  }

  // The report (without its time line) and plot-data file equal the stored ones.
  void expectStoredOutputs(const ReferenceProject& project) {
    const std::string report = withoutRunTime(testing::readFile(folder_ / "case.cx6o"));
    const std::string plot = testing::readFile(folder_ / "case.cx6p");
    const std::string expectedReport =
        testing::readFile(kReferenceFolder / (project.name + ".cx6o"));
    const std::string expectedPlot = testing::readFile(kReferenceFolder / (project.name + ".cx6p"));
    EXPECT_TRUE(report == expectedReport) << "report: " << firstDifference(expectedReport, report);
    EXPECT_TRUE(plot == expectedPlot) << "plot-data file: " << firstDifference(expectedPlot, plot);
  }

  int32_t status_ = -1;
};

TEST_F(ReferenceOutputsTest, ReportAndPlotFilesEqualTheStoredOutputs) {
  const auto projects = allProjects();
  ASSERT_GE(projects.size(), 35u);
  if (writingReferences()) fs::create_directories(kReferenceFolder);
  int compared = 0;
  for (const ReferenceProject& project : projects) {
    SCOPED_TRACE(project.name);
    run(project);
    const std::string report = withoutRunTime(testing::readFile(folder_ / "case.cx6o"));
    const std::string plot =
        fs::exists(folder_ / "case.cx6p") ? testing::readFile(folder_ / "case.cx6p") : "";
    const fs::path reportRef = kReferenceFolder / (project.name + ".cx6o");
    const fs::path plotRef = kReferenceFolder / (project.name + ".cx6p");
    if (writingReferences()) {
      testing::writeFile(reportRef, report);
      testing::writeFile(plotRef, plot);
      std::cout << project.name << ": status " << status_ << ", report " << report.size()
                << " bytes, plot " << plot.size() << " bytes\n";
      continue;
    }
    ASSERT_TRUE(fs::exists(reportRef)) << reportRef;
    const std::string expectedReport = testing::readFile(reportRef);
    const std::string expectedPlot = testing::readFile(plotRef);
    EXPECT_TRUE(report == expectedReport) << "report: " << firstDifference(expectedReport, report);
    EXPECT_TRUE(plot == expectedPlot) << "plot-data file: " << firstDifference(expectedPlot, plot);
    ++compared;
  }
  if (!writingReferences()) {
    EXPECT_EQ(compared, static_cast<int>(projects.size()));
  }
}

// One state for all projects, the largest after the smallest and the other way round, with
// its tables poisoned before every run.
TEST_F(ReferenceOutputsTest, ReusedStateWithPoisonedTablesGivesTheStoredOutputs) {
  if (writingReferences()) GTEST_SKIP() << "the stored outputs are being written";
  auto state = std::make_unique<RunState>();
  const auto projects = allProjects();
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t k = 0; k < projects.size(); ++k) {
      const ReferenceProject& project = projects[pass == 0 ? k : projects.size() - 1 - k];
      SCOPED_TRACE(project.name);
      poisonTables(*state);
      run(project, state.get());
      expectStoredOutputs(project);
    }
  }
}

// The generated set reaches what it is meant to: completed runs at both ends of the increment
// range and with the largest CPT file, so that the comparison above covers real results.
TEST_F(ReferenceOutputsTest, GeneratedProjectsCompleteAcrossTheSizeRange) {
  int completed = 0;
  for (const ReferenceProject& project : testing::generatedReferenceProjects()) {
    SCOPED_TRACE(project.name);
    run(project);
    if (status_ == 0) ++completed;
    if (project.name == "one_increment" || project.name == "increments500_offshore" ||
        project.name == "enhanced_end_cpt1000") {
      EXPECT_EQ(status_, 0);
    }
  }
  EXPECT_GE(completed, 30);
}

}  // namespace
}  // namespace corvex
