// Fuzz target: the GEF CPT reader fed arbitrary bytes. A refusal (ECptFileError) is the
// expected answer to a damaged file; anything else escaping, or a crash, is a fault.
// Seeds: tests/frontend/project/cpt_files/*.gef
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "project/cpt_gef.h"

using namespace corvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const TCptSounding s = ReadGefCpt(std::string_view(reinterpret_cast<const char*>(data), size));
    if (s.Points.empty()) __builtin_trap();  // the reader promises points or a refusal
  } catch (const ECptFileError&) {
  }
  return 0;
}
