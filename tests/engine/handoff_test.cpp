/*
 * Tests how readHandoff fills a RunContext from a handoff stream, and how fixedField and fixedText
 * cut text to a width. An eight-line handoff is read with no prompt. A seven-line one makes the
 * Console ask for the three paths, and the CPT path stays empty. Each case gets its own in-memory
 * streams, so the prompts written to shown can be checked for exact text.
 */
#include "base/handoff.h"

#include <sstream>

#include <gtest/gtest.h>

#include "base/report_text.h"
#include "base/run_failure.h"

namespace corvex {
namespace {

// These are the exact prompts for the input, output and graphic paths, in that order, each
// followed by " ENTER >".
constexpr const char* kPrompts =
    "\n\n       ENTER A FILE NAME FOR YOUR INPUT FILE.\n ENTER >\n"
    "\n\n       ENTER A FILE NAME FOR YOUR OUTPUT FILE.\n ENTER >\n"
    "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >\n";

TEST(HandoffTest, CompleteFileFillsTheContextWithoutPrompting) {
  // The lines end in CRLF and some have trailing blanks, so the expected values show both are
  // stripped; the number line " 4711, 12" yields only its first integer.
  std::istringstream handoff(
      "2014.6.7 build 19\r\nOffice A   \r\nSection B, Bay 3\r\n 4711, 12\r\n/p/a.cx6d  \r\n"
      "/p/a.cx6o\r\n/p/a.cx6p\r\n/p/a.cpt\r\n");
  std::istringstream typed;
  std::ostringstream shown;
  // The typed stream is empty, so an empty shown stream is the proof that no prompt was written.
  Console console{typed, shown};
  RunContext context;
  readHandoff(handoff, context, console);
  EXPECT_EQ(context.versionText, "2014.6.7 bui");  // 12 characters
  EXPECT_EQ(context.identification1, "Office A");
  EXPECT_EQ(context.identification2, "Section B, Bay 3");
  EXPECT_EQ(context.identificationNumber, 4711);
  EXPECT_EQ(context.inputPath, "/p/a.cx6d");
  EXPECT_EQ(context.reportPath, "/p/a.cx6o");
  EXPECT_EQ(context.plotPath, "/p/a.cx6p");
  EXPECT_EQ(context.cptPath, "/p/a.cpt");
  EXPECT_EQ(shown.str(), "");
}

TEST(HandoffTest, SevenLinesPromptThreeTimesAndLeaveTheCptPathBlank) {
  // With no eighth line for the CPT path, the three path lines here are ignored and all three
  // paths are read from typed.
  std::istringstream handoff("v\nid1\nid2\n1\n/old/in\n/old/out\n/old/plot\n");
  std::istringstream typed("/t/in.cx6d\n/t/out.cx6o\n/t/plot.cx6p\n");
  std::ostringstream shown;
  Console console{typed, shown};
  RunContext context;
  readHandoff(handoff, context, console);
  EXPECT_EQ(shown.str(), kPrompts);
  EXPECT_EQ(context.inputPath, "/t/in.cx6d");  // the lines read before are not used
  EXPECT_EQ(context.reportPath, "/t/out.cx6o");
  EXPECT_EQ(context.plotPath, "/t/plot.cx6p");
  EXPECT_EQ(context.cptPath, "");
}

TEST(HandoffTest, PathLinesAreCutAt255Characters) {
  const std::string longPath = "/" + std::string(300, 'x');
  std::istringstream handoff("v\na\nb\n1\n" + longPath + "\n" + longPath + "\nc\nd\n");
  std::istringstream typed;
  std::ostringstream shown;
  Console console{typed, shown};
  RunContext context;
  readHandoff(handoff, context, console);
  // Path fields keep 255 characters, while the identification line below keeps 256.
  EXPECT_EQ(context.inputPath, longPath.substr(0, 255));
  EXPECT_EQ(context.reportPath.size(), 255u);
  const std::string longId(400, 'i');
  std::istringstream second("v\n" + longId + "\nb\n1\na\nb\nc\nd\n");
  // The same context is read again, so the second file overwrites the first one's fields.
  readHandoff(second, context, console);
  EXPECT_EQ(context.identification1.size(), 256u);
}

TEST(HandoffTest, ShortOrMalformedHeaderEndsTheRun) {
  std::istringstream typed;
  std::ostringstream shown;
  Console console{typed, shown};
  // The cases are an empty file, one line, three lines, a non-numeric number line and a blank
  // number line.
  for (const char* text : {"", "v\n", "v\na\nb\n", "v\na\nb\nfour\n/p/a\n", "v\na\nb\n\n"}) {
    std::istringstream handoff(text);
    RunContext context;
    EXPECT_THROW(readHandoff(handoff, context, console), RunFailure) << text;
  }
  EXPECT_EQ(shown.str(), "");  // no prompt for a file that fails before line 5
}

}  // namespace
}  // namespace corvex

// A text field cut to its width ends on a whole UTF-8 character: the record field of the
// title and the report's blank-padded field both drop a character the width would split.
TEST(HandoffTest, FieldsAreCutAtWholeCharacters) {
  const std::string title = std::string(70, 'x') + "\xc3\xa9t\xc3\xa9";  // "é" at bytes 70-71
  EXPECT_EQ(corvex::fixedField(title, 72), std::string(70, 'x') + "\xc3\xa9");
  // Width 71 would end in the middle of the two-byte é, so the whole character is dropped.
  EXPECT_EQ(corvex::fixedField(title, 71), std::string(70, 'x'));
  // fixedText pads the shortened field back to the full width with a blank.
  EXPECT_EQ(corvex::fixedText(title, 71), std::string(70, 'x') + " ");
  // No whole euro sign fits in two bytes, so only blanks are left.
  EXPECT_EQ(corvex::fixedText("\xe2\x82\xac"
                              "5",
                              2),
            "  ");  // a three-byte euro sign
}
