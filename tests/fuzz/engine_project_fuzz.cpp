// The engine's whole run on a fuzzed project file. An input with a NUL byte stands for the
// project file (before it) and its CPT file (after it); without one the run has no CPT data.
#include "engine_run.h"
#include "word_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const corvex::fuzz::TwoFiles files = corvex::fuzz::SplitAtNul(data, size);
  corvex::fuzz::RunEngine(files.first, files.hasSecond ? &files.second : nullptr);
  return 0;
}
