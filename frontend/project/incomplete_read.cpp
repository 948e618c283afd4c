/*
 * Builds two texts for a project file that was read only partly: the Yes/No/Cancel question asked
 * before saving, and the warning the project check lists. Both embed the problem text flattened to
 * one line.
 */
#include "project/incomplete_read.h"

namespace corvex {

namespace {

// Turns each CR and LF into a space, because "\r" is a line break in message texts.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

std::string IncompleteReadQuestion(const std::string& file, const std::string& problem) {
  return file + " could not be read completely (" + oneLine(problem) +
         ").\rReplace it with what was read?\r\r"
         "Yes replaces the file; No saves the project under another name (Save As); "
         "Cancel saves nothing.";
}

TCheckFinding IncompleteReadFinding(const std::string& file, const std::string& problem) {
  TCheckFinding finding;
  finding.Severity = TCheckSeverity::Warning;
  finding.Editor = TCheckEditor::ProjectFile;
  finding.Text = "The project file " + file + " could not be read completely (" + oneLine(problem) +
                 "); the rest of the project holds default values, and saving asks before the "
                 "file is replaced.";
  return finding;
}

}  // namespace corvex
