// corvexrun as a script calls it: its usage on request, a failed run that ends with the
// engine's reason, and a project made outside the desktop program without a .cpt file.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvex {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitStatus = -1;
  std::string out;  // standard output only
};

Outcome corvexrun(const std::string& arguments, const char* errors = " 2>/dev/null") {
  const std::string command = std::string(CORVEX_BIN_DIR) + "/corvexrun " + arguments + errors;
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    outcome.out.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

std::vector<std::string> nonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    if (line.find_first_not_of(" \r") != std::string::npos) lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

class CorvexrunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("corvexrun-test-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The steel-pipe example's project file alone, with one line replaced when asked.
  fs::path projectWithoutCpt(int replacedLine = 0, const std::string& text = "") {
    std::ifstream in(fs::path(CORVEX_SOURCE_DIR) / "examples/steel_pipe_layered.cx6d");
    const fs::path project = folder_ / "pile.cx6d";
    std::ofstream out(project, std::ios::binary);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      out << (number == replacedLine ? text + "\r" : line) << "\n";
    }
    return project;
  }

  fs::path folder_;
};

TEST_F(CorvexrunTest, HelpPrintsTheUsageOnStandardOutput) {
  const Outcome help = corvexrun("--help");
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_EQ(help.out.rfind("usage: corvexrun [--check | --report] [--csv DIR] PROJECT.cx6d\n", 0),
            0u)
      << help.out;
  EXPECT_NE(help.out.find("--report"), std::string::npos);

  const Outcome wrong = corvexrun("--no-such-option");
  EXPECT_EQ(wrong.exitStatus, 64);
  EXPECT_TRUE(wrong.out.empty());  // the usage goes to the error stream then
}

// A path that cannot be examined ends with one line naming the reason and status 2, never an
// abort.
TEST_F(CorvexrunTest, PathThatCannotBeExaminedIsRefusedWithItsReason) {
  fs::create_symlink("loop-b.cx6d", folder_ / "loop-a.cx6d");
  fs::create_symlink("loop-a.cx6d", folder_ / "loop-b.cx6d");
  const std::string tooLong = (folder_ / (std::string(300, 'p') + ".cx6d")).string();
  for (const std::string& path : {(folder_ / "loop-a.cx6d").string(), tooLong}) {
    const Outcome outcome = corvexrun("--check '" + path + "'", " 2>&1");
    EXPECT_EQ(outcome.exitStatus, 2) << outcome.out;
    const auto lines = nonEmptyLines(outcome.out);
    ASSERT_EQ(lines.size(), 1u) << outcome.out;
    EXPECT_NE(lines[0].find("cannot be examined"), std::string::npos) << lines[0];
  }
}

TEST_F(CorvexrunTest, ProjectWithoutCptFileRuns) {
  const fs::path project = projectWithoutCpt();
  const Outcome run = corvexrun(project.string());
  EXPECT_EQ(run.exitStatus, 0) << run.out;
  EXPECT_NE(run.out.find("Run status: 0 (completed)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Ultimate capacity at the pile tip:"), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(folder_ / "pile.cpt"));  // nothing is made up for it
}

// A print interval of 0 ends the run at the engine's checks: the output ends with the run
// status and then the reason, and says nothing about capacities.
TEST_F(CorvexrunTest, FailedRunEndsWithItsReason) {
  const fs::path project = projectWithoutCpt(4, "1 0 8 ");
  const Outcome run = corvexrun(project.string());
  EXPECT_EQ(run.exitStatus, 2);
  const std::vector<std::string> lines = nonEmptyLines(run.out);
  ASSERT_GE(lines.size(), 2u) << run.out;
  EXPECT_EQ(lines[lines.size() - 2], "Run status: 2 (failed)");
  EXPECT_EQ(lines.back(), "RUN ENDED: The print interval (0) must be at least 1.");
  EXPECT_EQ(run.out.find("No capacities"), std::string::npos);
}

}  // namespace
}  // namespace corvex
