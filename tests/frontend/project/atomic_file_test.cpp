#include "project/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "project/in_out_error.h"

namespace corvex {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("corvex-atomic-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    project_ = (folder_ / "pile.cx6d").string();
    cpt_ = (folder_ / "pile.cpt").string();
  }
  void TearDown() override {
    SetSaveStepHook(nullptr);
    SetSaveLockWait(std::chrono::milliseconds(5000));
    fs::remove_all(folder_);
  }
  // Runs `work` in a child process; returns its exit status.
  template <class Work>
  static int InChild(Work work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      work();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path folder_;
  std::string project_, cpt_;
};

// A save ended by a kill after any of its steps leaves a pair that the next open completes or
// rolls back: afterwards both files come from the same save and nothing else is in the folder.
TEST_F(AtomicFileTest, PairIsWholeAfterAKillAtEveryStep) {
  int lastStep = 0;
  for (int kill = 1;; ++kill) {
    WriteText(project_, "old project");
    WriteText(cpt_, "old cpt");
    const int status = InChild([&] {
      SetSaveStepHook([kill](int step) {
        if (step == kill) ::_exit(0);
      });
      WriteFilesReplacing({{project_, "new project"}, {cpt_, "new cpt"}});
      ::_exit(7);  // the save ran to its end before the kill point
    });
    if (status == 7) break;
    ASSERT_EQ(status, 0);
    lastStep = kill;
    RecoverInterruptedSave({project_, cpt_});
    const std::string project = ReadAll(project_), cpt = ReadAll(cpt_);
    const bool oldPair = project == "old project" && cpt == "old cpt";
    const bool newPair = project == "new project" && cpt == "new cpt";
    EXPECT_TRUE(oldPair || newPair)
        << "kill after step " << kill << ": " << project << " / " << cpt;
    EXPECT_EQ(Listing(folder_), (std::set<std::string>{"pile.cx6d", "pile.cpt"}))
        << "kill after step " << kill;
  }
  EXPECT_GE(lastStep, 6);
}

// A set of five CSV tables: after a kill at any step and the next export's recovery, the
// folder holds the old set or the new one, and nothing else.
TEST_F(AtomicFileTest, SetOfFilesIsWholeAfterAKillAtEveryStep) {
  std::vector<std::string> paths;
  for (const char* name :
       {"capacity", "load-distribution", "load-settlement", "tz-curves", "qw-curve"})
    paths.push_back((folder_ / ("pile-" + std::string(name) + ".csv")).string());
  std::set<std::string> names;
  for (const std::string& path : paths) names.insert(fs::path(path).filename().string());
  for (int kill = 1;; ++kill) {
    std::vector<TFileContent> files;
    for (const std::string& path : paths) {
      WriteText(path, "old");
      files.push_back({path, "new"});
    }
    const int status = InChild([&] {
      SetSaveStepHook([kill](int step) {
        if (step == kill) ::_exit(0);
      });
      WriteFilesReplacing(files);
      ::_exit(7);
    });
    if (status == 7) break;
    ASSERT_EQ(status, 0);
    RecoverInterruptedSave(paths);
    std::set<std::string> contents;
    for (const std::string& path : paths) contents.insert(ReadAll(path));
    EXPECT_EQ(contents.size(), 1u) << "kill after step " << kill;
    EXPECT_EQ(Listing(folder_), names) << "kill after step " << kill;
  }
}

TEST_F(AtomicFileTest, RecoveryAtOpenSaysWhatItDid) {
  WriteText(project_, "old project");
  WriteText(cpt_, "old cpt");
  // Killed between the two renames: the project is new, the CPT file still old.
  const int status = InChild([&] {
    SetSaveStepHook([](int step) {
      if (step == 6) ::_exit(0);
    });
    WriteFilesReplacing({{project_, "new project"}, {cpt_, "new cpt"}});
  });
  ASSERT_EQ(status, 0);
  ASSERT_EQ(ReadAll(project_), "new project");
  ASSERT_EQ(ReadAll(cpt_), "old cpt");
  EXPECT_NE(RecoverInterruptedSave({project_, cpt_}).find("completed"), std::string::npos);
  EXPECT_EQ(ReadAll(cpt_), "new cpt");
  EXPECT_EQ(RecoverInterruptedSave({project_, cpt_}), "");
}

// Two programs saving one project again and again: each save succeeds and the pair on disk
// always comes from one save.
TEST_F(AtomicFileTest, TwoProgramsSavingOneProjectNeverMixThePair) {
  WriteText(project_, "start");
  WriteText(cpt_, "start");
  const auto saver = [&](const std::string& name) {
    if (::fork() != 0) return;
    for (int i = 0; i < 60; ++i) {
      const std::string tag = name + std::to_string(i);
      try {
        WriteFilesReplacing({{project_, tag}, {cpt_, tag}});
      } catch (const EInOutError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        ::_exit(3);
      }
      // An engineer saves now and then, not in a tight loop that never lets the lock go.
      ::usleep(2000);
    }
    ::_exit(0);
  };
  saver("a");
  saver("b");
  for (int child = 0; child < 2; ++child) {
    int status = 0;
    ::wait(&status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(ReadAll(project_), ReadAll(cpt_));
  EXPECT_EQ(Listing(folder_), (std::set<std::string>{"pile.cx6d", "pile.cpt"}));
}

TEST_F(AtomicFileTest, ASaveWaitsBrieflyThenSaysAnotherProgramIsSaving) {
  WriteText(project_, "old project");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    SetSaveStepHook([&](int step) {
      if (step != 1) return;
      const char c = 'x';
      (void)!::write(ready[1], &c, 1);
      ::pause();
    });
    WriteFilesReplacing({{project_, "holder"}, {cpt_, "holder"}});
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  SetSaveLockWait(std::chrono::milliseconds(200));
  try {
    WriteFilesReplacing({{project_, "second"}, {cpt_, "second"}});
    ADD_FAILURE() << "the second save did not wait for the first";
  } catch (const EInOutError& error) {
    EXPECT_NE(std::string(error.what()).find(kBeingSavedByAnotherProgram), std::string::npos);
  }
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(ReadAll(project_), "old project");
  // The killed program's lock went with it.
  WriteFilesReplacing({{project_, "third"}, {cpt_, "third"}});
  EXPECT_EQ(ReadAll(cpt_), "third");
}

TEST_F(AtomicFileTest, KeepsPermissionsAndWritesThroughASymbolicLink) {
  const fs::path real = folder_ / "real.cx6d";
  WriteText(real, "old");
  ::chmod(real.c_str(), 0640);
  fs::create_symlink("real.cx6d", project_);
  WriteFileReplacing(project_, "new");
  EXPECT_TRUE(fs::is_symlink(project_));
  EXPECT_EQ(ReadAll(real), "new");
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace corvex
