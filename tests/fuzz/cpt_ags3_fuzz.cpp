// Fuzz target: the AGS3 CPT reader fed arbitrary bytes. A refusal (ECptFileError) is the
// expected answer to a damaged file; anything else escaping, or a crash, is a fault.
// Seeds: tests/frontend/project/cpt_files/*.ags3
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "project/cpt_ags3.h"

using namespace corvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    for (const TCptSounding& s :
         ReadAgs3Cpt(std::string_view(reinterpret_cast<const char*>(data), size)))
      if (s.Points.empty()) __builtin_trap();  // every sounding handed back has points
  } catch (const ECptFileError&) {
  }
  return 0;
}
