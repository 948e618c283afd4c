/*
 * Checks values before they are written, and ends the run by throwing RunFailure when one is not
 * finite. requireFiniteMethodRows walks a method's depth-row columns and hands the first bad value
 * to requireFinite, which builds the one-line reason. That reason uses methodName for the
 * quantity, reasonNumber for the depth and the trimmed length label.
 */
#include "base/finite_guard.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/run_failure.h"

namespace corvex {
namespace {

// Report names of the internal method codes; any code outside them reads "method".
std::string_view methodName(int code) {
  switch (code) {
    case kMethodFhwa:
      return "FHWA";
    case kMethodUsace:
      return "USACE";
    case kMethodLambda:
      return "revised Lambda";
    case kMethodApi:
      return "API RP 2A";
    case kMethodNgi:
      return "NGI";
    case kMethodIcpMtd:
      return "ICP/MTD";
    case kMethodFugro:
      return "Fugro";
    case kMethodUwa:
      return "UWA";
    case kMethodUserSpecified:
      return "user-specified";
    default:
      return "method";
  }
}

// Only trailing blanks are removed, so a padded label such as "FT.  " can end the sentence.
std::string_view trimmed(std::string_view label) {
  while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
  return label;
}

}  // namespace

std::string reasonNumber(double value) {
  std::array<char, 64> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, 6);
  // A failed conversion shows "?" rather than ending the reason without a number.
  if (ec != std::errc()) return "?";
  return std::string(buffer.data(), end);
}

void requireFinite(double value, std::string_view quantity, double depth,
                   std::string_view lengthLabel) {
  if (std::isfinite(value)) return;
  const std::string_view label = trimmed(lengthLabel);  // "FT." already ends the sentence
  // A full stop is added only when the trimmed label does not already end with one.
  throw RunFailure("The " + std::string(quantity) + " is not a finite number at a depth of " +
                   reasonNumber(depth) + " " + std::string(label) +
                   (label.ends_with('.') ? "" : "."));
}

void requireFiniteMethodRows(const RunState& state, int methodCode) {
  const ComputationState& c = state.computation;
  const MethodResults& m = c.methods[methodCode];
  struct Column {
    const RowArray& values;
    const char* quantity;
  };
  const Column columns[] = {{m.reportedFriction, "unit side friction"},
                            {m.skinFriction, "skin friction"},
                            {m.endBearing, "end bearing"},
                            {m.ultimateCapacity, "ultimate capacity"},
                            {m.loadTransferColumn, "load-transfer skin friction"},
                            {m.unfactoredEndBearing, "tip resistance"}};
  // Rows are scanned from the top and, within a row, in the order of columns, so the reason names
  // the shallowest bad row and its first bad column.
  for (int i = 1; i <= c.depthRowCount; ++i) {
    for (const Column& column : columns) {
      if (std::isfinite(column.values[i])) continue;
      // The method name prefixes the quantity, for example "API RP 2A skin friction".
      requireFinite(column.values[i], std::string(methodName(methodCode)) + " " + column.quantity,
                    c.rowDepth[i], state.context.labels.length);
    }
  }
}

}  // namespace corvex
