#pragma once
// Writing whole text files so that a failure never destroys the files they replace: each text
// goes to a temporary file of a unique name in the target's folder, and only after every
// temporary file of the group was written completely and flushed to disk are they renamed over
// their targets. Files that belong together (a project and its CPT file, a set of CSV tables)
// are written as one group, so that a project never sits beside a CPT file of another state:
//   - before the first rename an intent file ("<first target>.save~") lists the renames to
//     come; it is removed after the last one, so that a save cut short by a crash or a kill is
//     completed by the next save or open of the group (RecoverInterruptedSave);
//   - the whole save holds an advisory lock ("<first target>.lock~"), so that two programs
//     saving one project never mix their files: the second waits briefly, then gives up with
//     kBeingSavedByAnotherProgram;
//   - a target keeps its permissions, and a target that is a symbolic link is written through
//     to the file it points to (the link stays).
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace corvex {

struct TFileContent {
  std::string Path;
  std::string Text;
};

inline constexpr const char* kBeingSavedByAnotherProgram =
    "the project is being saved by another program";

// Raises EInOutError naming the file and the system's reason when a file cannot be created,
// written, flushed or renamed; every target then keeps its previous content (a target renamed
// before the failure is put back) and the temporary files are removed. Also raises it when the
// lock is held by another program for longer than the wait. Once every target holds its new
// text the files count as saved: a failure to tidy up after that (the folder could not be
// flushed, a file of the save could not be removed) is returned as a sentence for the user
// instead; the result is empty when there was none.
std::string WriteFilesReplacing(const std::vector<TFileContent>& files);

// One file alone.
std::string WriteFileReplacing(const std::string& path, const std::string& content);

// Completes or rolls back a save of the group `paths` (the first names the group, as in
// WriteFilesReplacing) that was cut short, and removes what it left behind. Returns a sentence
// for the user saying what was done, or nothing when there was nothing to do (or when another
// program is saving the group right now). Raises EInOutError when the recovery itself fails.
std::string RecoverInterruptedSave(const std::vector<std::string>& paths);

// For tests: how long a save waits for the lock of another program.
void SetSaveLockWait(std::chrono::milliseconds wait);
// For tests: called after each step of a save with the step's number (from 1), so that a test
// can end the process there and look at what the disk holds.
void SetSaveStepHook(std::function<void(int step)> hook);

}  // namespace corvex
