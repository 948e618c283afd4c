// The word reader on fuzzed text: every take either gives a word of the kind asked for or
// raises EInOutError, and the reader always comes to its end. The first byte chooses the order
// of takes, so that integers, numbers and lines are taken at every position.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "project/word_reader.h"
#include "word_mutator.h"

using namespace corvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned pattern = data[0];
  TWordReader reader =
      TWordReader::FromText(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  // Each take that fails stands on the same word, so a failed take moves on by a whole line.
  for (int take = 0; take < 100000 && !reader.AtEnd(); ++take) {
    try {
      switch ((pattern >> (2 * (take % 4))) & 3u) {
        case 0:
          reader.ReadInteger();
          break;
        case 1: {
          const double value = reader.ReadFloat();
          if (!std::isfinite(value)) corvex::fuzz::Fail("a non-finite number was read");
          break;
        }
        case 2:
          reader.WordsOnLine();
          reader.ReadLine();
          break;
        default:
          reader.ReadFloat();
          break;
      }
    } catch (const EInOutError&) {
      if (reader.AtEnd()) break;
      reader.ReadLine();
    }
  }
  if (!reader.AtEnd()) corvex::fuzz::Fail("the reader did not come to its end");
  return 0;
}
