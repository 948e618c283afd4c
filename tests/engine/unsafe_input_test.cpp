// Valid-looking projects that the computation cannot handle: each ends with status 2 and a
// one-line reason naming the value, or completes where the value is usable, and neither the
// report nor the plot-data file ever holds "NaN" or "inf".
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "run/run.h"
#include "run_fixture.h"

namespace corvex {
namespace {

using testing::linesOf;
using testing::ProjectText;
using testing::readFile;
using testing::writeFile;

class UnsafeInputTest : public testing::TempFolderTest {
 public:
  int32_t run(const ProjectText& project) {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      std::filesystem::remove(entry.path());
    }
    writeHandoff("p");
    writeFile(folder_ / "p.cx6d", project.text());
    writeFile(folder_ / "p.cpt", " 1 0\r\n");
    state_ = std::make_unique<RunState>();
    std::istringstream keys;
    console_.str("");
    Console console{keys, console_};
    return runAnalysis(*state_, console);
  }

  std::string report() const { return readFile(folder_ / "p.cx6o"); }
  std::string plot() const { return readFile(folder_ / "p.cx6p"); }

  // "NaN", "inf", "-Inf", "infinity" as words of either file; the reason line may quote a
  // word of the input file.
  bool writesNonFinite() const {
    static const std::regex word(R"((^|[^A-Za-z])(nan|inf|infinity)([^A-Za-z]|$))",
                                 std::regex::icase);
    std::string written = plot();
    for (const std::string& line : linesOf(report())) {
      if (line.rfind("     RUN ENDED: ", 0) != 0) written += line + "\n";
    }
    return std::regex_search(written, word);
  }

  std::unique_ptr<RunState> state_;
  std::ostringstream console_;
};

// Every field of both profile points but the depth and the soil type at 1e300: the stress
// at the bottom of the first increment is 0.5 * 1e300 / 1000 ksf, and K times it overflows,
// so the API unit friction there is infinite. The surface row interpolates between the
// surface node (stress 0, friction 0) and that node: infinity times a zero distance has no
// value, the first of the run, at 0 ft.
ProjectText hugeSoilValues() {
  ProjectText p;
  const std::string huge = "1e300";
  const std::string b = huge + " " + huge + " " + huge + " " + huge + " " + huge + " " + huge +
                        " " + huge + " " + huge + " " + huge + " " + huge + " " + huge;
  p.points = {"0.0 1 " + huge + " " + huge + " " + huge + " " + huge, b,
              "60 1 " + huge + " " + huge + " " + huge + " " + huge, b};
  return p;
}

TEST_F(UnsafeInputTest, RefusedValuesEndTheRunWithTheirReason) {
  struct Case {
    const char* name;
    void (*edit)(ProjectText&);
    const char* reason;
  };
  const Case cases[] = {
      {"print interval 0", [](ProjectText& p) { p.printInterval = "0"; },
       "The print interval (0) must be at least 1."},
      {"negative print interval", [](ProjectText& p) { p.printInterval = "-3"; },
       "The print interval (-3) must be at least 1."},
      {"total length 0", [](ProjectText& p) { p.section = "0 0 24 23 29000000 0 0"; },
       "The total pile length (0 FT.) must be greater than zero."},
      {"negative total length", [](ProjectText& p) { p.section = "0 0 24 23 29000000 -10 0"; },
       "The total pile length (-10 FT.) must be greater than zero."},
      {"stick-up longer than the pile",
       [](ProjectText& p) { p.section = "0 0 24 23 29000000 50 1e30"; },
       "The embedded pile length (total length 50 FT. less stick-up 1e+30 FT.) must be greater "
       "than zero."},
      {"stick-up as long as the pile",
       [](ProjectText& p) { p.section = "0 0 24 23 29000000 50 50"; },
       "The embedded pile length (total length 50 FT. less stick-up 50 FT.) must be greater "
       "than zero."},
      {"negative stick-up", [](ProjectText& p) { p.section = "0 0 24 23 29000000 50 -2"; },
       "The stick-up length (-2 FT.) must not be negative."},
      {"outside diameter 0", [](ProjectText& p) { p.section = "0 0 0 0 29000000 50 0"; },
       "The outside diameter of the pile (0 IN.) must be greater than zero."},
      {"negative outside diameter", [](ProjectText& p) { p.section = "0 0 -24 0 29000000 50 0"; },
       "The outside diameter of the pile (-24 IN.) must be greater than zero."},
      {"outside diameter 0 in SI",
       [](ProjectText& p) {
         p.units = "2";
         p.section = "0 0 0 0 200000000 15 0";
       },
       "The outside diameter of the pile (0 MM.) must be greater than zero."},
      {"negative perimeter", [](ProjectText& p) { p.section = "-48 0 24 23 29000000 50 0"; },
       "The perimeter of the pile (-48 IN.) must not be negative."},
      {"huge inside diameter", [](ProjectText& p) { p.section = "0 0 24 1e300 29000000 50 0"; },
       "The inside diameter of the pile (1e+300 IN.) must be less than the outside diameter "
       "(24 IN.)."},
      {"inside diameter equal to the outside",
       [](ProjectText& p) { p.section = "0 0 24 24 29000000 50 0"; },
       "The inside diameter of the pile (24 IN.) must be less than the outside diameter (24 IN.)."},
      {"negative inside diameter", [](ProjectText& p) { p.section = "0 0 24 -1 29000000 50 0"; },
       "The inside diameter of the pile (-1 IN.) must not be negative."},
      {"wide enhanced end section", [](ProjectText& p) { p.enhancedEnd = "5 30"; },
       "The inside diameter of the enhanced end section (30 IN.) must be less than the outside "
       "diameter (24 IN.)."},
      {"depth increment 0", [](ProjectText& p) { p.options = "0 0 1 0 4 0 0"; },
       "The depth increment must be greater than zero."},
      {"infinite diameter", [](ProjectText& p) { p.section = "0 0 inf 23 29000000 50 0"; },
       "Malformed value \"inf\" in record 5 (pile section), line 5 of the input file."},
      {"diameter beyond the number range",
       [](ProjectText& p) { p.section = "0 0 1e999 23 29000000 50 0"; },
       "Malformed value \"1e999\" in record 5 (pile section), line 5 of the input file."},
      // Codes to which the computation gives no meaning.
      {"t-z method 99", [](ProjectText& p) { p.options = "0 0.5 1 0 99 0 0"; },
       "The t-z method code 99 has no meaning; it must be 1 to 9."},
      {"t-z method -1", [](ProjectText& p) { p.options = "0 0.5 1 0 -1 0 0"; },
       "The t-z method code -1 has no meaning; it must be 1 to 9."},
      {"pile type 2147483647", [](ProjectText& p) { p.options = "0 0.5 2147483647 0 4 0 0"; },
       "The pile type code 2147483647 has no meaning; it must be 1 to 7."},
      {"plug mode -2147483648", [](ProjectText& p) { p.plug = "0 -2147483648"; },
       "The plug mode code -2147483648 has no meaning; it must be 0, 1 or 2."},
      {"critical-depth mode 3", [](ProjectText& p) { p.critical = "3 0"; },
       "The critical-depth mode code 3 has no meaning; it must be 0, 1 or 2."},
      {"soil type 99",
       [](ProjectText& p) {
         p.points[0] = "0.0 99 1 60 30 20";
         p.points[2] = "60 99 1 60 30 20";
       },
       "The soil type 99 of profile point 1 has no meaning; it must be 1 (sand), 2 (clay) or 3 "
       "(silt)."},
      {"huge values in every soil field", [](ProjectText& p) { p = hugeSoilValues(); },
       "The API RP 2A unit side friction is not a finite number at a depth of 0 FT."},
  };
  for (const Case& c : cases) {
    ProjectText project;
    c.edit(project);
    EXPECT_EQ(run(project), 2) << c.name;
    const auto lines = linesOf(report());
    ASSERT_FALSE(lines.empty()) << c.name;
    EXPECT_EQ(lines.back(), std::string("     RUN ENDED: ") + c.reason) << c.name;
    EXPECT_NE(console_.str().find(std::string(" RUN ENDED: ") + c.reason), std::string::npos)
        << c.name;
    EXPECT_FALSE(writesNonFinite()) << c.name;
    EXPECT_EQ(plot(), "") << c.name << ": no partial results to be read as a run's";
  }
}

// The largest print interval a file can hold prints the surface row and the tip row only
// (50 ft at 0.5 ft increments: rows 1 and 101).
TEST_F(UnsafeInputTest, LargestPrintIntervalPrintsTheSurfaceAndTheTip) {
  ProjectText project;
  project.printInterval = "2147483647";
  ASSERT_EQ(run(project), 0);
  const ComputationState& c = state_->computation;
  ASSERT_EQ(c.printedRowCount, 2);
  EXPECT_EQ(c.printedRows[1], 1);
  EXPECT_EQ(c.printedRows[2], 101);
  EXPECT_EQ(linesOf(plot()).front(), "     1     2     1     4");
  EXPECT_FALSE(writesNonFinite());
}

// A unit flag other than 1 is an SI run throughout, the plot-data header included.
TEST_F(UnsafeInputTest, UnitFlagOtherThanOneOrTwoIsWrittenAsSi) {
  ProjectText project;
  project.units = "3";
  project.section = "0 0 600 580 200000000 15 0";
  project.deepest = "20";
  project.points = {"0.0 1 1 9 30 20", "80 4800 0.0 25 0.0 0.0 0 0 0 1 1", "20 1 1 9 30 20",
                    "0 0 0.0 30 0.0 0.0 0 0 0 1 1"};
  ASSERT_EQ(run(project), 0);
  const auto header = linesOf(plot()).front();
  EXPECT_EQ(header.substr(12, 6), "     2") << header;
  EXPECT_NE(report().find("M. "), std::string::npos);
  EXPECT_FALSE(writesNonFinite());
}

}  // namespace
}  // namespace corvex
