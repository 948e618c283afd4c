// The engine's whole run on a fuzzed CPT file beside the offshore example project, which
// selects every method, the CPT-based ones included.
#include "engine_run.h"
#include "word_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string project =
      corvex::fuzz::ReadFile(CORVEX_SOURCE_DIR "/examples/offshore_cpt.cx6d");
  if (project.empty()) corvex::fuzz::Fail("examples/offshore_cpt.cx6d is missing");
  const std::string_view cpt(reinterpret_cast<const char*>(data), size);
  corvex::fuzz::RunEngine(project, &cpt);
  return 0;
}
