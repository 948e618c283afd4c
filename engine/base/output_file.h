// An output file of the engine (report or plot-data file) built in memory and written in
// one piece. Opening creates a new file under a temporary name in the same folder, so that
// a file that cannot be written is reported at once; closing writes the whole text with one
// write and puts the new file in the old one's place: the old file is renamed aside, the new
// one takes its name and the old one is removed. A reader thus finds the last run's file,
// for an instant none, or this run's complete one, never one half written. Neither
// truncating the old file nor renaming the new one over it is used: on the usual Linux file
// system either makes the new data be written back to the disk at once, on every run.
// Where no file can be made in the folder, or the name is anything but a regular file (a
// symbolic link, a folder), the file itself is opened, emptied and written, or refused as
// it always was. The text buffer is kept from one file to the next.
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

  // Creates the new file; sets the fail state when it cannot be opened.
  void open(const std::string& path);
  bool is_open() const { return descriptor_ >= 0; }
  // Writes the text built so far, closes the file and puts it in place of the old one; sets
  // the fail state when the file was not open or did not take the whole text.
  void close();

  // Drops the text built so far: the file, new when opened, stays empty unless more is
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
  std::string path_;       // the file's name
  std::string temporary_;  // the name written under until closed; empty when writing path_
};

}  // namespace corvex
