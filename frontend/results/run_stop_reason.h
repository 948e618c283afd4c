// Why the engine did not complete a run, as its report tells it: the note of its input checks
// (a soil profile too shallow for the pile, more computation increments than it takes) or the
// "RUN ENDED:" line of any other failure. The run messages quote it.
#pragma once

#include <cstdint>
#include <string>

namespace corvex {

// The reason found in the report text, each line trimmed and the lines joined by "\r"; empty
// when the report gives none.
std::string RunStopReason(const std::string& reportText);

// The reason found in the report file; empty when the file cannot be read or gives none.
std::string RunStopReasonOfFile(const std::string& reportFile);

// The message shown after a run that ended with status 1 or 2: what happened, the reason
// quoted from the report (or that it gives none), and the question whether to show the report;
// without a report, that there is none.
std::string RunStopMessage(int32_t status, const std::string& reason, bool haveReport);

}  // namespace corvex
