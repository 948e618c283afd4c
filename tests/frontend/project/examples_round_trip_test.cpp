// Every example project opens, saves to a new path and reads back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "project_compare.h"
#include "project_test_support.h"

using namespace corvex;

namespace {

namespace fs = std::filesystem;

// Only files with the .cx6d extension directly inside the examples folder are collected. Sorting
// makes the order of the traces the same on every run, and a missing folder gives an empty list.
std::vector<fs::path> ExampleProjects() {
  std::vector<fs::path> files;
  const fs::path folder = fs::path(CORVEX_SOURCE_DIR) / "examples";
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".cx6d") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class ExampleRoundTrip : public TempFolderTest {};

// Each example is opened, saved to first.cx6d, reopened and saved again to second.cx6d. The two
// saved files must match byte for byte, and so must the .cpt files written beside them under the
// same stem.
TEST_F(ExampleRoundTrip, EveryExampleSavesAndReadsBackUnchanged) {
  const auto examples = ExampleProjects();
  // With no examples the test is skipped, so it cannot pass vacuously.
  if (examples.empty()) GTEST_SKIP() << "no example projects";
  for (const fs::path& example : examples) {
    SCOPED_TRACE(example.filename().string());
    TProjectTables tables;
    TMessageRecorder messages;
    // The false flag reads the current layout; the legacy .cxd files in the load tests are opened
    // with true.
    TProgramData original = TProgramData::CreateFromFile(example.string(), false, tables, messages);
    EXPECT_TRUE(messages.Entries.empty());
    // CptCount must agree with the number of points actually loaded.
    EXPECT_EQ(original.CptCount, static_cast<int>(original.CptPoints.size()));

    original.FileName = PathOf("first.cx6d");
    original.Save(tables);
    TProjectTables reread;
    TMessageRecorder quiet;
    TProgramData copy = TProgramData::CreateFromFile(original.FileName, false, reread, quiet);
    EXPECT_TRUE(quiet.Entries.empty());
    // A tolerance of 0 requires every compared value to be equal after one save and read.
    ExpectProjectsEqual(original, copy, 0);
    ExpectProjectTablesEqual(tables, reread, 0);
    ASSERT_EQ(copy.CptPoints.size(), original.CptPoints.size());
    for (std::size_t i = 0; i < copy.CptPoints.size(); ++i) {
      EXPECT_EQ(copy.CptPoints[i].X, original.CptPoints[i].X);
      EXPECT_EQ(copy.CptPoints[i].Y, original.CptPoints[i].Y);
    }

    copy.FileName = PathOf("second.cx6d");
    copy.Save(reread);
    // The two saves are compared with each other rather than with the example, so an example
    // written in another spacing still passes as long as saving is stable.
    EXPECT_EQ(ReadAll(PathOf("first.cx6d")), ReadAll(PathOf("second.cx6d")));
    EXPECT_EQ(ReadAll(PathOf("first.cpt")), ReadAll(PathOf("second.cpt")));
  }
}

}  // namespace
