#include "project/title_block.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace corvex {
namespace {

namespace fs = std::filesystem;

TEST(TitleBlock, LivesBesideTheProjectUnderItsOwnExtension) {
  EXPECT_EQ(TitleBlockPath("/jobs/pier 4.cx6d"), "/jobs/pier 4.cx6t");
}

TEST(TitleBlock, ReadsBackWhatItWrote) {
  const fs::path folder = fs::temp_directory_path() / ("corvex_title_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string project = (folder / "pile.cx6d").string();
  const TTitleBlock block{"A. Rivera", "K. Osei", "B", "2026-12-13"};
  WriteTitleBlock(project, block);
  EXPECT_EQ(ReadTitleBlock(project), block);
  fs::remove_all(folder);
}

TEST(TitleBlock, AMissingFileGivesEmptyEntries) {
  EXPECT_EQ(ReadTitleBlock("/no/such/folder/pile.cx6d"), TTitleBlock{});
}

// Each case: the file's text and the block read from it.
TEST(TitleBlock, ParsesWhatAHandEditedFileHolds) {
  struct Case {
    std::string text;
    TTitleBlock expected;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF"
       "Engineer=Ann\r\nChecker=Bo\r\n",
       {"Ann", "Bo", "", ""}},
      {"Date = 1 May 2026 \nRevision=C\n", {"", "", "C", "1 May 2026"}},
      {"no equals sign\nColour=blue\nEngineer=a=b\n", {"a=b", "", "", ""}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTitleBlock(c.text), c.expected) << c.text;
}

TEST(TitleBlock, ALineBreakInsideAValueDoesNotStartAnotherEntry) {
  const TTitleBlock block{"Ann\nChecker=Mallory", "Bo", "1", "today"};
  const TTitleBlock back = ParseTitleBlock(TitleBlockText(block));
  EXPECT_EQ(back.Engineer, "Ann Checker=Mallory");
  EXPECT_EQ(back.Checker, "Bo");
}

}  // namespace
}  // namespace corvex
