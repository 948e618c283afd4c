/*
 * Tests TDynamicLibrary, which binds a shared library by name and looks up its exported entries,
 * against the built engine library, missing and invalid files, and two fixture libraries. A name
 * is set with SetLibraryName and loaded with Open. GetEntry works only on an open library and
 * throws EDLLNotOpenError otherwise; on an open one an unknown name just gives null. Open stays
 * quiet when the file itself is missing or is no library, leaving it closed, but throws
 * EFileNotFoundError when a dependency cannot be found and EInitError for an unresolved symbol.
 * These errors share the EDLLError base and its fixed what() texts.
 */
#include "shell/dynamic_library.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace corvex {
namespace {

// The engine as the build places it in the binary folder; the first test needs it there to open at
// all.
const std::string kEngine = std::string(CORVEX_BIN_DIR) + "/libcorvexcalc.so";
using Entry = int32_t (*)(int32_t);

// The order matters: a fresh object is closed with an empty name, and Open does nothing useful
// until SetLibraryName has given it a path.
TEST(DynamicLibraryTest, BindsTheEngineAndResolvesItsEntry) {
  TDynamicLibrary library;
  EXPECT_FALSE(library.IsOpen());
  EXPECT_EQ(library.LibraryName(), "");
  library.SetLibraryName(kEngine);
  library.Open();
  ASSERT_TRUE(library.IsOpen());
  void* handle = library.Handle();
  library.Open();  // a second Open loads nothing more
  EXPECT_EQ(library.Handle(), handle);

  void* entry = library.GetEntry("_ICORVEX");
  ASSERT_NE(entry, nullptr);
  // GetEntry returns a bare void*, so it is cast to the exact function type Entry,
  // int32_t(int32_t), before the call.
  EXPECT_EQ(reinterpret_cast<Entry>(entry)(0), 1);  // any code but 7 does nothing
  EXPECT_NE(library.GetEntry("ICORVEX"), nullptr);
  EXPECT_EQ(library.GetEntry("NoSuchEntry"), nullptr);  // not an error
  EXPECT_EQ(library.GetEntry("runAnalysis"), nullptr);  // internal names are not exported

  library.SetLibraryName(kEngine);  // renaming an open library closes it
  EXPECT_FALSE(library.IsOpen());
}

// A closed library throws here instead of returning null, which keeps "not open" apart from "no
// such entry"; FAIL catches the case where nothing was thrown.
TEST(DynamicLibraryTest, EntryOfAClosedLibraryRaisesNotOpen) {
  TDynamicLibrary never;
  try {
    never.GetEntry("_ICORVEX");
    FAIL() << "no exception";
  } catch (const EDLLNotOpenError& error) {
    EXPECT_STREQ(error.what(), "Library is not open");
  }
}

// The process id in the folder name keeps parallel test processes apart; a missing path and a
// plain text file must both end the same way: no exception, still closed, and GetEntry throwing.
TEST(DynamicLibraryTest, MissingOrInvalidFileLeavesTheLibraryClosed) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("corvex-dl-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "libnot.so") << "this is not a library\n";
  for (const auto& name : {folder / "libmissing.so", folder / "libnot.so"}) {
    TDynamicLibrary library;
    library.SetLibraryName(name.string());
    EXPECT_NO_THROW(library.Open()) << name;
    EXPECT_FALSE(library.IsOpen()) << name;
    EXPECT_THROW(library.GetEntry("_ICORVEX"), EDLLNotOpenError) << name;
  }
  std::filesystem::remove_all(folder);
}

TEST(DynamicLibraryTest, ErrorFamilyMessages) {
  const EInitError init;
  const EFileNotFoundError notFound;
  const EDLLError& asBase = init;
  EXPECT_STREQ(asBase.what(), "Library failed to properly initialize");
  EXPECT_STREQ(static_cast<const EDLLError&>(notFound).what(), "Library could not be located");
}

}  // namespace
}  // namespace corvex

namespace corvex {
namespace {

// CORVEX_BINDER_FIXTURES is a build-time folder with a library that needs a companion library and
// one that has an unresolved symbol.
TEST(DynamicLibraryTest, MissingDependencyAndUnresolvedSymbolRaise) {
  const std::filesystem::path fixtures = CORVEX_BINDER_FIXTURES;
  // The dependent library alone in a folder: its dependency cannot be located.
  const auto folder =
      std::filesystem::temp_directory_path() / ("corvex-dep-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // Copying the dependent library alone separates it from its dependency, so this Open throws
  // EFileNotFoundError instead of staying quiet as it does when the file itself is missing.
  std::filesystem::copy_file(fixtures / "libcorvex_fixture_dependent.so",
                             folder / "libcorvex_fixture_dependent.so",
                             std::filesystem::copy_options::overwrite_existing);
  TDynamicLibrary dependent;
  dependent.SetLibraryName((folder / "libcorvex_fixture_dependent.so").string());
  try {
    dependent.Open();
    FAIL() << "no exception";
  } catch (const EFileNotFoundError& error) {
    EXPECT_STREQ(error.what(), "Library could not be located");
  }
  EXPECT_FALSE(dependent.IsOpen());
  std::filesystem::remove_all(folder);

  // Beside its dependency it loads.
  dependent.SetLibraryName((fixtures / "libcorvex_fixture_dependent.so").string());
  dependent.Open();
  EXPECT_TRUE(dependent.IsOpen());

  // The failure here is a symbol that cannot be resolved, which Open reports as EInitError and
  // leaves the library closed.
  TDynamicLibrary unresolved;
  unresolved.SetLibraryName((fixtures / "libcorvex_fixture_unresolved.so").string());
  try {
    unresolved.Open();
    FAIL() << "no exception";
  } catch (const EInitError& error) {
    EXPECT_STREQ(error.what(), "Library failed to properly initialize");
  }
  EXPECT_FALSE(unresolved.IsOpen());
}

}  // namespace
}  // namespace corvex
