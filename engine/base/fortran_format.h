// Fixed-width field notation of the report and plot-data files.
//
// Every function returns exactly the field it describes, right-aligned and blank-padded;
// a value that does not fit is written as a field of w asterisks. Output never depends on
// the process locale (no printf family, no streams with a locale).
//
//   fmtF(v, w, d)  Fw.d  fixed notation, d decimals:            fmtF(3.14159, 8, 3) == "   3.142"
//   fmtE(v, w, d)  Ew.d  0.ddddE+xx form, d digits after point:  fmtE(123.4, 11, 4) == "
//   0.1234E+03" fmtI(n, w)     Iw    integer:                                fmtI(-42, 5)        ==
//   "  -42" fmtX(n)        nX    n blanks fmtA(t, w)     Aw    text in w columns: a shorter text is
//   padded on the left, a longer
//                        one keeps its leftmost w characters
//
// Rounding is to the nearest decimal of the exact binary value, ties away from zero (0.125
// in F5.2 is " 0.13"; 2.675 is stored just below 2.675 and gives " 2.67"). A value that
// rounds to zero is written without a minus sign. When the field is one column short, the leading
// zero of a value below 1 is left out (".50", "-.1234E+03"), as line-printer notation allows.
// Exponents beyond two digits are written as three digits without the letter E
// ("0.1234+100"). Infinite and NaN values are written as asterisks.
//
// The put functions write the same fields straight into a character buffer: each writes
// exactly `width` characters at `out` (none for a width below 1) and returns the end.
// plotNumber is Fw.d for the plot-data file: a value too wide for its field is written with
// fewer decimals or, failing that, in Ew notation keeping its leading zero, so that the
// reader always finds a number.
//
// ReportLine strings fields together:
//   ReportLine().x(10).a("DEPTH").f(12.5, 8, 2).str() == "          DEPTH   12.50"
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace corvex {

std::string fmtF(double value, int width, int decimals);
std::string fmtE(double value, int width, int decimals);
std::string fmtI(int64_t value, int width);
std::string fmtX(int count);
std::string fmtA(std::string_view text, int width);
std::string plotNumber(double value, int width, int decimals);

char* putF(char* out, double value, int width, int decimals);
char* putE(char* out, double value, int width, int decimals);
char* putI(char* out, int64_t value, int width);
char* putPlotNumber(char* out, double value, int width, int decimals);

// Builds one line of fields from left to right, in a buffer of its own (on the heap only for
// a line longer than any the engine writes).
class ReportLine {
 public:
  ReportLine() = default;
  ReportLine(const ReportLine& other) { std::memcpy(room(other.size_), other.data_, other.size_); }
  ReportLine& operator=(const ReportLine&) = delete;

  ReportLine& f(double value, int width, int decimals) {
    putF(room(width), value, width, decimals);
    return *this;
  }
  ReportLine& e(double value, int width, int decimals) {
    putE(room(width), value, width, decimals);
    return *this;
  }
  ReportLine& i(int64_t value, int width) {
    putI(room(width), value, width);
    return *this;
  }
  ReportLine& plot(double value, int width, int decimals) {
    putPlotNumber(room(width), value, width, decimals);
    return *this;
  }
  ReportLine& x(int count) {
    if (count > 0) std::memset(room(count), ' ', static_cast<std::size_t>(count));
    return *this;
  }
  ReportLine& a(std::string_view text) {
    if (!text.empty()) std::memcpy(room(text.size()), text.data(), text.size());
    return *this;
  }
  ReportLine& a(std::string_view text, int width) { return a(fmtA(text, width)); }
  std::string_view str() const { return {data_, size_}; }

 private:
  // `count` new columns at the end of the line, for the caller to fill.
  char* room(std::size_t count) {
    if (size_ + count > capacity_) grow(size_ + count);
    char* at = data_ + size_;
    size_ += count;
    return at;
  }
  char* room(int width) { return room(static_cast<std::size_t>(width > 0 ? width : 0)); }
  void grow(std::size_t needed) {
    std::string bigger(std::max(needed, 2 * capacity_), ' ');
    std::memcpy(bigger.data(), data_, size_);
    heap_ = std::move(bigger);
    data_ = heap_.data();
    capacity_ = heap_.size();
  }

  char inline_[240];
  std::string heap_;
  char* data_ = inline_;
  std::size_t size_ = 0;
  std::size_t capacity_ = sizeof inline_;
};

}  // namespace corvex
