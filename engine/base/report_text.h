// Small helpers for writing whole report and plot-data lines.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace corvex {

// Writes one line and its line end, straight into the stream's buffer (a stream in a
// failed state takes nothing, as with <<).
inline void writeLine(std::ostream& out, std::string_view text = {}) {
  if (!out.good()) return;
  std::streambuf* buffer = out.rdbuf();
  if (buffer->sputn(text.data(), static_cast<std::streamsize>(text.size())) !=
          static_cast<std::streamsize>(text.size()) ||
      buffer->sputc('\n') == std::char_traits<char>::eof()) {
    out.setstate(std::ios::badbit);
  }
}

// Writes n empty lines.
inline void writeEmptyLines(std::ostream& out, int n) {
  for (int i = 0; i < n; ++i) out << '\n';
}

// A fixed-length text item: the text cut or blank-padded on the right to `length`, as a
// blank-padded text variable of that length is printed.
inline std::string fixedText(std::string_view text, std::size_t length) {
  std::size_t end = std::min(text.size(), length);
  // The field ends on a whole UTF-8 character; blanks fill the bytes of a character cut off.
  if (end < text.size())
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  std::string s(text.substr(0, end));
  s.resize(length, ' ');
  return s;
}

inline std::string repeated(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

}  // namespace corvex
