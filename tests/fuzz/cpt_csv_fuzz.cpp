// Fuzz target: the CSV CPT reader fed arbitrary bytes, with the columns found by name and,
// from the first byte, with columns and units chosen as the import window offers them. A
// refusal (ECptFileError) is the expected answer to a damaged file.
// Seeds: tests/frontend/project/cpt_files/*.csv, *.txt
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "project/cpt_csv.h"

using namespace corvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    ReadCsvCpt(text);
  } catch (const ECptFileError&) {
  }
  if (size > 0) {
    TCsvColumnChoice choice;
    choice.DepthColumn = data[0] % 4 - 1;
    choice.QcColumn = data[0] / 4 % 4 - 1;
    choice.QcUnit = data[0] & 0x80 ? "ksf" : "";
    choice.HeaderLine = data[0] & 0x40 ? data[0] % 5 : 0;
    try {
      ReadCsvCpt(text.substr(1), choice);
    } catch (const ECptFileError&) {
    }
  }
  return 0;
}
