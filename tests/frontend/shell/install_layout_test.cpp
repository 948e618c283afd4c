/*
 * Checks where EngineLibraryPath and HelpDocumentPath look for their files, given the program's
 * folder. Each test builds a fake install prefix under the temp directory with bin as the
 * program's folder, then runs both lookups through the kLookups table, so one set of rules is
 * checked for each. A file beside the program wins over the installed copy. The installed folder,
 * reached by a path relative to bin, comes next. When neither exists, the path beside the program
 * is still returned. A directory with the file's name does not count as the file.
 */
#include "shell/install_layout.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "shell/analysis_run.h"

namespace corvex {
namespace {

namespace fs = std::filesystem;

// A prefix laid out as an install: <prefix>/bin is the program's folder; the engine library
// and the Help documents may lie beside it, in the installed folders, in both or nowhere.
class InstallLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix_ = fs::temp_directory_path() / ("corvex-layout-test-" + std::to_string(getpid()));
    fs::create_directories(program());
  }
  void TearDown() override { fs::remove_all(prefix_); }

  fs::path program() const { return prefix_ / "bin"; }
  static void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  }

  fs::path prefix_;
};

// installedFolder is joined onto the program's folder and may lead out of bin, so results are
// compared after normalising.
struct TLookup {
  const char* what;
  const char* installedFolder;  // relative to the program's folder
  const char* fileName;
  std::function<std::string(const std::string&)> find;
};

// The lambdas give both lookups one signature; the help lookup also takes the document's name,
// which is fixed here to match fileName.
const TLookup kLookups[] = {
    {"engine library", CORVEX_LIBDIR_FROM_PROGRAM, kEngineLibraryFileName,
     [](const std::string& folder) { return EngineLibraryPath(folder); }},
    {"help document", CORVEX_DOCDIR_FROM_PROGRAM, "corvex_users_manual.html",
     [](const std::string& folder) {
       return HelpDocumentPath(folder, "corvex_users_manual.html");
     }},
};

TEST_F(InstallLayoutTest, TheFileBesideTheProgramComesFirst) {
  for (const auto& lookup : kLookups) {
    const fs::path beside = program() / lookup.fileName;
    touch(beside);
    touch(program() / lookup.installedFolder / lookup.fileName);
    EXPECT_EQ(lookup.find(program().string()), beside.string()) << lookup.what;
  }
}

TEST_F(InstallLayoutTest, AnInstalledFileIsFoundFromTheProgramsFolder) {
  for (const auto& lookup : kLookups) {
    const fs::path installed =
        (program() / lookup.installedFolder / lookup.fileName).lexically_normal();
    touch(installed);
    EXPECT_EQ(lookup.find(program().string()), installed.string()) << lookup.what;
    // Outside the program's folder, under the prefix.
    EXPECT_EQ(installed.string().rfind(prefix_.string(), 0), 0u) << lookup.what;
    EXPECT_EQ(installed.parent_path().string().find(".."), std::string::npos) << lookup.what;
  }
}

// With no file anywhere, the lookup still answers with the path beside the program rather than an
// empty string.
TEST_F(InstallLayoutTest, AMissingFileIsLookedForBesideTheProgram) {
  for (const auto& lookup : kLookups)
    EXPECT_EQ(lookup.find(program().string()), (program() / lookup.fileName).string())
        << lookup.what;
}

// A directory in the installed place is passed over, so the answer falls back to the path beside
// the program even though nothing is there.
TEST_F(InstallLayoutTest, AFolderOfTheInstalledNameIsNotTakenForTheFile) {
  const fs::path folder = program() / CORVEX_LIBDIR_FROM_PROGRAM / kEngineLibraryFileName;
  fs::create_directories(folder);
  EXPECT_EQ(EngineLibraryPath(program().string()), (program() / kEngineLibraryFileName).string());
}

}  // namespace
}  // namespace corvex
