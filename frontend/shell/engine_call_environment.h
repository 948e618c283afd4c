// What the engine needs from the process for the length of one call: the numeric locale "C"
// (it reads and writes numbers with a decimal point) and a private working folder made current
// (it reads names.dat from the current directory). One scoped object sets both and puts both
// back on every way out; the folder goes with everything in it.
#pragma once

#include <filesystem>
#include <string>

namespace corvex {

class TEngineCallEnvironment {
 public:
  TEngineCallEnvironment();
  ~TEngineCallEnvironment();
  TEngineCallEnvironment(const TEngineCallEnvironment&) = delete;
  TEngineCallEnvironment& operator=(const TEngineCallEnvironment&) = delete;

  // False when no private folder could be made current: the engine must not be called then.
  bool Ready() const { return !folder_.empty(); }

 private:
  std::string savedNumericLocale_;
  std::filesystem::path previousFolder_;
  std::filesystem::path folder_;
};

}  // namespace corvex
