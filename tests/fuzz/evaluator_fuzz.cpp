// The expression evaluator on fuzzed entries: it either gives a finite value or refuses the
// entry with its own error; nothing else may come out of it.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "project/assign_error.h"
#include "project/evaluator.h"

using namespace corvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const double value = evaluator::Evaluate(text);
    if (!std::isfinite(value)) corvex::fuzz::Fail("a non-finite value was accepted");
  } catch (const EAssignError& error) {
    if (std::string(error.what()).rfind(evaluator::kErrorPrefix, 0) != 0)
      corvex::fuzz::Fail(std::string("an error without the evaluator's prefix: ") + error.what());
  }
  return 0;
}
