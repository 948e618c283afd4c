// An output file of the engine (report or plot-data file) built in memory and written in
// one piece. Opening creates or empties the file at once, so that a file that cannot be
// written is reported where it was before; closing writes the whole text with one write.
// Writing works as on any output stream; writeLine (report_text.h) appends a line directly.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace corvex {

class OutputFile : public std::ostream {
 public:
  OutputFile();
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates or empties the file; sets the fail state when it cannot be opened.
  void open(const std::string& path);
  bool is_open() const { return descriptor_ >= 0; }
  // Writes the text built so far and closes the file; sets the fail state when the file
  // was not open or did not take the whole text.
  void close();

  // Drops the text built so far: the file, emptied when opened, stays empty unless more is
  // written before it is closed.
  void discard() { buffer_.text.clear(); }

  // The text not yet written.
  std::string_view text() const { return buffer_.text; }

 private:
  // Appends everything written to the stream to one growing string.
  struct TextBuffer : std::streambuf {
    std::string text;
    int_type overflow(int_type c) override {
      if (!traits_type::eq_int_type(c, traits_type::eof()))
        text.push_back(traits_type::to_char_type(c));
      return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
      text.append(s, static_cast<std::size_t>(n));
      return n;
    }
  };

  TextBuffer buffer_;
  int descriptor_ = -1;
};

}  // namespace corvex
