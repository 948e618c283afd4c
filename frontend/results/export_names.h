#pragma once
// Default file names of what is saved from a project's results: the project's name, then what
// the file holds ("steel_pipe_layered - Total Capacity.png").

#include <string>

namespace corvex {

// The name (no folder) for a graph saved from the project at `projectPath`: the project's
// base name, " - ", the graph's caption up to " vs " (the quantity drawn), then the extension.
// Characters a file name cannot hold become "-"; without a project only the caption is used.
std::string GraphFileName(const std::string& projectPath, const std::string& caption,
                          const std::string& extension);

}  // namespace corvex
