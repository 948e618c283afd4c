#pragma once
// Writing whole text files so that a failure never destroys the files they replace: each text
// goes to a temporary file in the target's folder, and only after every temporary file of the
// group was written completely and flushed to disk are they renamed over their targets. Files
// that belong together (a project and its CPT file) are written as one group, so that a
// project never sits beside a CPT file of another state.
#include <string>
#include <vector>

namespace corvex {

struct TFileContent {
  std::string Path;
  std::string Text;
};

// Raises EInOutError naming the file and the system's reason when a file cannot be created,
// written, flushed or renamed; every target then keeps its previous content (a target renamed
// before the failure is put back) and the temporary files are removed.
void WriteFilesReplacing(const std::vector<TFileContent>& files);

// One file alone.
void WriteFileReplacing(const std::string& path, const std::string& content);

}  // namespace corvex
