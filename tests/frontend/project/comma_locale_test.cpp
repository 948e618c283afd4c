// The project writer and the CPT reader's messages under a decimal-comma locale: "." always.
#include "comma_locale.h"

#include <gtest/gtest.h>

#include <string>

#include "project/cpt_import_result.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace corvex {
namespace {

// Each test holds a TCommaLocale for its whole body, so the comma locale is in force while the
// text is written, and the previous LC_NUMERIC comes back when the test returns, even after a
// failed assertion.
TEST(CommaLocale, ProjectFileKeepsThePoint) {
  TCommaLocale comma;
  ASSERT_TRUE(comma.Active()) << TCommaLocale::kMissing;
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.OuterDiameter = 18.5;
  project.TotalLength = 40.25;
  project.CptPoints = {{1.5, 2.25}};
  const std::string text = project.ProjectText(tables);
  EXPECT_NE(text.find(" 18.5 "), std::string::npos) << text;
  EXPECT_NE(text.find(" 40.25 "), std::string::npos) << text;
  // The point {1.5, 2.25} is written with its second value first, as 2.25E+00 then 1.50E+00, and
  // both keep the point under the comma locale.
  EXPECT_EQ(project.CptText(), " 1 1\r\n  2.25E+00  1.50E+00\r\n");
}

TEST(CommaLocale, DepthsOfACptMessageKeepThePoint) {
  TCommaLocale comma;
  ASSERT_TRUE(comma.Active()) << TCommaLocale::kMissing;
  TCptPointCollector collector;
  collector.Add(7, 2.0, 100.0);
  collector.Add(8, 1.5, 100.0);
  TCptSounding sounding;
  try {
    // The two Add calls above are accepted; the refusal only comes when the points are finished
    // into the sounding.
    collector.FinishInto(sounding);
    ADD_FAILURE() << "a depth going backwards is refused";
  } catch (const ECptFileError& error) {
    EXPECT_EQ(std::string(error.what()), "Line 8: the depth goes backwards (1.5 m after 2 m)");
  }
}

}  // namespace
}  // namespace corvex
