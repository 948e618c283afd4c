#pragma once
// Cutting UTF-8 text to a width without splitting a character. The project file, the CPT file
// and the GRLWEAP file are UTF-8; a field cut in the middle of a multi-byte character would
// leave a broken character at its end.
#include <cstddef>
#include <string>

namespace corvex {

// True for the second and later bytes of a multi-byte character.
inline bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text cut to at most maxBytes bytes, ending on a whole character.
inline std::string CutToBytes(const std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = maxBytes;
  while (end > 0 && IsUtf8Continuation(text[end])) --end;
  return text.substr(0, end);
}

// The first maxCharacters characters of the text.
inline std::string CutToCharacters(const std::string& text, std::size_t maxCharacters) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsUtf8Continuation(text[i])) continue;
    if (characters == maxCharacters) return text.substr(0, i);
    ++characters;
  }
  return text;
}

}  // namespace corvex
