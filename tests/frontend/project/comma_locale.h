#pragma once
// The numeric locale of a decimal comma (de_DE.UTF-8) for the length of a test, so that the
// readers and writers are seen to keep "." whatever the user's locale. The locale is made by
// scripts/install-deps.sh; a test asserts Active() so that it fails, instead of running in
// "C", where the locale is missing.
#include <clocale>
#include <string>

namespace corvex {

class TCommaLocale {
 public:
  static constexpr const char* kMissing =
      "the locale de_DE.UTF-8 is not installed: run scripts/install-deps.sh as root";

  TCommaLocale() {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    saved_ = previous ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"})
      if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
  }
  ~TCommaLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
  TCommaLocale(const TCommaLocale&) = delete;
  TCommaLocale& operator=(const TCommaLocale&) = delete;

  // Whether the numeric locale now writes a decimal comma.
  bool Active() const {
    const std::lconv* conventions = std::localeconv();
    return conventions != nullptr && std::string(conventions->decimal_point) == ",";
  }

 private:
  std::string saved_;
};

}  // namespace corvex
