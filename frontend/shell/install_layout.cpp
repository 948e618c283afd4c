#include "shell/install_layout.h"

#include <filesystem>
#include <initializer_list>

#include "shell/analysis_run.h"

// The installed folders as seen from the program's folder, set by the build from the install
// directories; these defaults are the usual <prefix>/bin, <prefix>/lib, <prefix>/share layout.
#ifndef CORVEX_LIBDIR_FROM_PROGRAM
#define CORVEX_LIBDIR_FROM_PROGRAM "../lib"
#endif
#ifndef CORVEX_DOCDIR_FROM_PROGRAM
#define CORVEX_DOCDIR_FROM_PROGRAM "../share/doc/corvex"
#endif

namespace corvex {

namespace fs = std::filesystem;

namespace {

// The first of the folders that holds fileName, else the file in the first folder.
std::string firstExisting(const std::string& programFolder,
                          std::initializer_list<const char*> folders, const std::string& fileName) {
  std::string fallback;
  for (const char* folder : folders) {
    const fs::path candidate = (fs::path(programFolder) / folder / fileName).lexically_normal();
    std::error_code error;
    if (fs::is_regular_file(candidate, error)) return candidate.string();
    if (fallback.empty()) fallback = candidate.string();
  }
  return fallback;
}

}  // namespace

std::string EngineLibraryPath(const std::string& programFolder) {
  return firstExisting(programFolder, {".", CORVEX_LIBDIR_FROM_PROGRAM}, kEngineLibraryFileName);
}

std::string HelpDocumentPath(const std::string& programFolder, const std::string& fileName) {
  return firstExisting(programFolder, {".", CORVEX_DOCDIR_FROM_PROGRAM}, fileName);
}

}  // namespace corvex
