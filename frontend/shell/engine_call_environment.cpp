/*
 * Saves the numeric locale and working folder, switches to "C" and a fresh temporary folder, and
 * the destructor restores both; folder_ stays empty whenever setup stops early.
 */
#include "shell/engine_call_environment.h"

#include <stdlib.h>

#include <clocale>

namespace corvex {

namespace fs = std::filesystem;

TEngineCallEnvironment::TEngineCallEnvironment() {
  const char* locale = std::setlocale(LC_NUMERIC, nullptr);
  savedNumericLocale_ = locale ? locale : "C";
  std::setlocale(LC_NUMERIC, "C");

  std::error_code error;
  previousFolder_ = fs::current_path(error);
  std::string pattern = (fs::temp_directory_path(error) / "corvex-run-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place; on failure Ready stays false.
  if (mkdtemp(pattern.data()) == nullptr) return;
  fs::current_path(pattern, error);
  if (error) {
    fs::remove_all(pattern, error);
    return;
  }
  folder_ = pattern;
}

TEngineCallEnvironment::~TEngineCallEnvironment() {
  std::error_code error;
  // The old folder is made current again before the private one is removed.
  if (!previousFolder_.empty()) fs::current_path(previousFolder_, error);
  if (!folder_.empty()) fs::remove_all(folder_, error);
  std::setlocale(LC_NUMERIC, savedNumericLocale_.c_str());
}

}  // namespace corvex
