#include "project/utf8_text.h"

#include <gtest/gtest.h>

using namespace corvex;

// "Pieu été": P i e u blank, then é (2 bytes), t, é (2 bytes): 8 characters in 10 bytes.
TEST(Utf8Text, CutsEndOnWholeCharacters) {
  const std::string text = "Pieu \xc3\xa9t\xc3\xa9";
  struct Case {
    std::size_t bytes;
    const char* cut;
  };
  for (const Case& k : {Case{10, "Pieu \xc3\xa9t\xc3\xa9"}, Case{9, "Pieu \xc3\xa9t"},
                        Case{8, "Pieu \xc3\xa9t"}, Case{6, "Pieu "}, Case{0, ""}})
    EXPECT_EQ(CutToBytes(text, k.bytes), k.cut) << k.bytes;
  EXPECT_EQ(CutToCharacters(text, 6), "Pieu \xc3\xa9");
  EXPECT_EQ(CutToCharacters(text, 8), text);
  EXPECT_EQ(CutToCharacters("\xf0\x9f\x8f\x97x", 1), "\xf0\x9f\x8f\x97");  // a four-byte character
}
