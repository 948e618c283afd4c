// A project file that could not be read to its end: the project on the screen holds what was
// read and defaults for the rest, so a save would put less into the file than it held. The
// file is written over only when the user answers Yes to the question; the project check
// lists the read error before a run.
#pragma once

#include <string>

#include "project/project_check.h"

namespace corvex {

// "<file> could not be read completely (<problem>). Replace it with what was read?", with what
// each answer does: Yes replaces the file, No offers Save As, Cancel saves nothing.
std::string IncompleteReadQuestion(const std::string& file, const std::string& problem);

// The finding the project check lists for such a project: a warning (the project in memory
// is complete; the question comes before its file is written).
TCheckFinding IncompleteReadFinding(const std::string& file, const std::string& problem);

}  // namespace corvex
