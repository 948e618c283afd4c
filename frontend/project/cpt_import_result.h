#pragma once
// What a reader of a field CPT file (GEF, AGS4, CSV) hands back: one sounding's points with
// the depth below the surface in m and the cone resistance qc in kPa, plus what it found on
// the way (units as written, rows skipped and why). A file that cannot be read raises
// ECptFileError naming the line and the reason.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "project/program_data.h"

namespace corvex {

class ECptFileError : public std::runtime_error {
 public:
  // line 0: the fault belongs to the file as a whole (no readings, a group missing).
  ECptFileError(int line, const std::string& reason);
  int Line() const { return line_; }
  const std::string& Reason() const { return reason_; }

 private:
  int line_;
  std::string reason_;
};

struct TCptSkippedRow {
  int Line = 0;
  std::string Reason;
};

struct TCptSounding {
  std::string Name;       // shown to the user: test id, location and test numbers, or file name
  std::string Location;   // AGS4 LOCA_ID; empty for the other formats
  std::string DepthUnit;  // units as the file writes them
  std::string QcUnit;
  std::vector<TCptPoint> Points;  // X = qc in kPa, Y = depth below the surface in m
  std::vector<TCptSkippedRow> Skipped;
  std::vector<std::string> Notes;  // other findings worth telling (record count differs, ...)
};

// Gathers the readings of one sounding in file order and checks them when done.
class TCptPointCollector {
 public:
  // Readings of a new push at the same location: depths may restart above the last one.
  void StartPush();
  void Add(int line, double depthMetre, double qcKPa);
  void Skip(int line, std::string reason);
  // Depths recorded as negative numbers (the first non-zero one below zero) turn positive.
  // A depth that goes back up within a push is refused with its line; a push that starts
  // above the end of the one before keeps only its deeper readings; a repeated depth is
  // skipped. No readings at all is refused.
  void FinishInto(TCptSounding& sounding);

 private:
  struct TReading {
    int Line;
    int Push;
    double Depth;
    double Qc;
  };
  std::vector<TReading> readings_;
  std::vector<TCptSkippedRow> skipped_;
  int push_ = 0;
};

// The lines of a text: LF, CR LF or a lone CR end a line; a byte-order mark is dropped.
std::vector<std::string_view> SplitCptLines(std::string_view text);
std::string_view TrimCpt(std::string_view text);
// A number of the file; "," as decimal separator is taken when allowed (semicolon or tab
// separated files). False when the text is not a number.
bool ParseCptNumber(std::string_view text, double& value, bool decimalComma = false);

}  // namespace corvex
