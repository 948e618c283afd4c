#pragma once
// A mutator for the text files of the program, included by exactly one source file of a
// target. Half of the mutations replace one whole blank-separated word by a number at the edge
// of some range (the type limits, huge, tiny, negative, zero) or by a random number; byte-wise
// mutation alone rarely turns "5" into "2147483647", and those are the values that break
// counts and sizes. The other half are libFuzzer's own mutations.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace corvex::fuzz {

inline std::string EdgeNumber(std::minstd_rand& random) {
  static const char* const kEdges[] = {
      "0",           "-0",         "-1",     "1",           "2",     "3",      "2147483647",
      "-2147483648", "2147483648", "1e30",   "-1e30",       "1e300", "-1e300", "1e308",
      "1e-300",      "4.9e-324",   "1e-320", "99999999999", "0.5",   "-0.5",   "500",
      "501",         "1000",       "100000", "100001",      "1e6",   "-1e6"};
  constexpr std::size_t kCount = sizeof(kEdges) / sizeof(kEdges[0]);
  switch (random() % 3) {
    case 0:
      return kEdges[random() % kCount];
    case 1:
      return std::to_string(static_cast<long long>(random() % 2001) - 1000);
    default: {
      const double mantissa = static_cast<double>(random() % 100000) / 1000.0;
      const int exponent = static_cast<int>(random() % 61) - 30;
      return std::to_string(random() % 2 ? mantissa : -mantissa) + "e" + std::to_string(exponent);
    }
  }
}

inline bool IsWordSeparator(std::uint8_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0;
}

}  // namespace corvex::fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  if (size == 0 || random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  std::vector<std::pair<std::size_t, std::size_t>> words;
  for (std::size_t i = 0; i < size;) {
    while (i < size && corvex::fuzz::IsWordSeparator(data[i])) ++i;
    const std::size_t start = i;
    while (i < size && !corvex::fuzz::IsWordSeparator(data[i])) ++i;
    if (i > start) words.emplace_back(start, i);
  }
  if (words.empty()) return LLVMFuzzerMutate(data, size, maxSize);
  const auto [start, end] = words[random() % words.size()];
  const std::string word = corvex::fuzz::EdgeNumber(random);
  const std::size_t newSize = size - (end - start) + word.size();
  if (newSize > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memmove(data + start + word.size(), data + end, size - end);
  std::memcpy(data + start, word.data(), word.size());
  return newSize;
}
