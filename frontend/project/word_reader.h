#pragma once
// TWordReader reads a whole text file into memory and hands out its blank-separated words
// one at a time as integers, floating-point numbers or whole lines. Every front-end reader of
// a text file (project, CPT data, plot data) uses it. Numbers are read with "." as decimal
// separator whatever the locale. The text is kept once; lines and words are positions in it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "project/in_out_error.h"
#include "project/number_parse.h"

namespace corvex {

class TWordReader {
 public:
  // Reads every line of the file; the file is closed again before the constructor returns.
  // A missing or unreadable file raises EInOutError.
  explicit TWordReader(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) throw EInOutError("Cannot open file \"" + fileName + "\".");
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) throw EInOutError("Cannot read file \"" + fileName + "\".");
    text_ = std::move(content).str();
    lines_.reserve(text_.size() / 32 + 1);
    SplitLines();
  }

  // The moved reader finds its place on the current line again from the word index.
  TWordReader(TWordReader&& other) noexcept
      : text_(std::move(other.text_)),
        lines_(std::move(other.lines_)),
        lineIndex_(other.lineIndex_),
        wordIndex_(other.wordIndex_) {}
  TWordReader(const TWordReader&) = delete;
  TWordReader& operator=(const TWordReader&) = delete;
  TWordReader& operator=(TWordReader&&) = delete;

  // Builds a reader over text already in memory (same splitting as for a file).
  static TWordReader FromText(std::string text) {
    TWordReader reader;
    reader.text_ = std::move(text);
    reader.lines_.reserve(reader.text_.size() / 32 + 1);
    reader.SplitLines();
    return reader;
  }

  std::int32_t ReadInteger() {
    const std::string_view word = NextWord();
    double value = 0.0;
    if (!ParseDecimalNumber(word, value) || value != std::trunc(value) || value < -2147483648.0 ||
        value > 2147483647.0)
      throw EInOutError(PositionText() + "An integer was expected but not found.");
    return static_cast<std::int32_t>(value);
  }

  double ReadFloat() {
    // A number on the line the reader walks is read where it stands, in one pass, when
    // it is followed by a word break; anything else takes the word as a whole.
    if ((cursorLine_ != lineIndex_ || cursor_ >= lineEnd_) && !SeatOnWord())
      throw EInOutError(kInvalidOrIncompleteFile);
    {
      const char* const data = text_.data();
      const char* stop = nullptr;
      double value = 0.0;
      if (ParseShortDecimalPrefix(data + cursor_, data + lineEnd_, value, stop) &&
          (stop == data + lineEnd_ || *stop == ' ' || *stop == '\t')) {
        cursor_ = static_cast<std::size_t>(stop - data);
        while (cursor_ < lineEnd_ && IsControlOrBlank(data[cursor_])) ++cursor_;
        ++wordIndex_;
        return value;
      }
    }
    const std::string_view word = NextWord();
    double value = 0.0;
    if (!ParseDecimalNumber(word, value))
      throw EInOutError(PositionText() + "A floating point number was expected but not found.");
    return value;
  }

  // The full text of the current line (also when some of its words were taken already);
  // the reader then stands at the start of the next line.
  std::string ReadLine() {
    if (lineIndex_ >= LineCount()) throw EInOutError(kInvalidOrIncompleteFile);
    std::string text(LineText(lineIndex_));
    ++lineIndex_;
    wordIndex_ = 0;
    return text;
  }

  int WordsOnLine() { return lineIndex_ < LineCount() ? WordCount(lineIndex_) : 0; }

  bool AtEnd() const { return lineIndex_ == LineCount(); }

  // The number (from 1) of the line the reader stands on, or of the last line once it has
  // run past the end, for messages.
  int LineNumber() const { return std::min(lineIndex_ + 1, LineCount()); }

 private:
  TWordReader() = default;

  int LineCount() const { return static_cast<int>(lines_.size()); }

  struct TSpan {
    std::size_t Begin;
    std::size_t Length;
  };

  // Lines end at LF, CR LF or a lone CR; an empty text is one empty line, and a final line
  // break does not start another line.
  void SplitLines() {
    const char* const begin = text_.data();
    const std::size_t size = text_.size();
    // The next LF and the next CR at or after a position (size when there is none),
    // each found with memchr and looked for again only once passed.
    const auto nextOf = [&](char c, std::size_t from) {
      const void* found = from < size ? std::memchr(begin + from, c, size - from) : nullptr;
      return found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - begin)
                              : size;
    };
    std::size_t nextLf = nextOf('\n', 0);
    std::size_t nextCr = nextOf('\r', 0);
    std::size_t start = 0;
    while (true) {
      const std::size_t i = std::min(nextLf, nextCr);
      if (i >= size) break;
      lines_.push_back({start, i - start});
      std::size_t after = i + 1;
      if (begin[i] == '\r' && after < size && begin[after] == '\n') ++after;
      start = after;
      if (nextLf < start) nextLf = nextOf('\n', start);
      if (nextCr < start) nextCr = nextOf('\r', start);
    }
    if (start < size || lines_.empty()) lines_.push_back({start, size - start});
  }

  std::string_view LineText(int line) const {
    const TSpan& span = lines_[static_cast<std::size_t>(line)];
    return std::string_view(text_).substr(span.Begin, span.Length);
  }

  static bool IsControlOrBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

  // Words end at a blank or a tab; control characters and blanks around the line and
  // between words are dropped. The reader walks the current line with a cursor instead of
  // splitting it into a list of words, since nearly every word is taken exactly once.

  // The first and one-past-last position of `line` without its surrounding control
  // characters and blanks.
  void TrimmedLine(int line, std::size_t& begin, std::size_t& end) const {
    const TSpan& span = lines_[static_cast<std::size_t>(line)];
    begin = span.Begin;
    end = span.Begin + span.Length;
    while (begin < end && IsControlOrBlank(text_[begin])) ++begin;
    while (end > begin && IsControlOrBlank(text_[end - 1])) --end;
  }

  // Steps over the word at `pos` (which stands at a word's start, before `end`) and the
  // separators after it; returns the end of the word.
  std::size_t SkipWord(std::size_t& pos, std::size_t end) const {
    const char* const text = text_.data();
    std::size_t stop = pos;
    while (stop < end && text[stop] != ' ' && text[stop] != '\t') ++stop;
    pos = stop;
    while (pos < end && IsControlOrBlank(text[pos])) ++pos;
    return stop;
  }

  int WordCount(int line) const {
    std::size_t pos = 0;
    std::size_t end = 0;
    TrimmedLine(line, pos, end);
    int count = 0;
    while (pos < end) {
      SkipWord(pos, end);
      ++count;
    }
    return count;
  }

  // Puts the cursor on word wordIndex_ of `line` (or at the line's end when it has fewer).
  void Seat(int line) {
    if (cursorLine_ == line) return;
    TrimmedLine(line, cursor_, lineEnd_);
    for (int k = 0; k < wordIndex_ && cursor_ < lineEnd_; ++k) SkipWord(cursor_, lineEnd_);
    cursorLine_ = line;
  }

  // An empty line met while looking for the next word is not skipped: the take fails on it,
  // since none of the files read this way contains empty lines.
  //
  // Puts the cursor on the next word, on the next line when the current one has none left;
  // false at the end of the text or on an empty line.
  bool SeatOnWord() {
    if (lineIndex_ >= LineCount()) return false;
    Seat(lineIndex_);
    if (cursor_ >= lineEnd_) {
      ++lineIndex_;
      wordIndex_ = 0;
      if (lineIndex_ >= LineCount()) return false;
      Seat(lineIndex_);
      if (cursor_ >= lineEnd_) return false;
    }
    return true;
  }

  std::string_view NextWord() {
    if (!SeatOnWord()) throw EInOutError(kInvalidOrIncompleteFile);
    const std::size_t begin = cursor_;
    const std::size_t stop = SkipWord(cursor_, lineEnd_);
    ++wordIndex_;
    return std::string_view(text_.data() + begin, stop - begin);
  }

  std::string PositionText() const {
    return "Error on Line " + std::to_string(lineIndex_ + 1) + " Item " +
           std::to_string(wordIndex_) + "\r";
  }

  std::string text_;
  std::vector<TSpan> lines_;
  // The cursor on line cursorLine_: the start of its next word (or lineEnd_), and the end
  // of the line without trailing control characters and blanks.
  std::size_t cursor_ = 0;
  std::size_t lineEnd_ = 0;
  int cursorLine_ = -1;
  int lineIndex_ = 0;
  int wordIndex_ = 0;
};

}  // namespace corvex
