#pragma once
// The undo history of the project: a list of snapshots, each the text of the project file and
// of the CPT file as Save would write them (a project is a few kilobytes). The main window
// records a snapshot each time an editor commits its changes; a step back or forward puts the
// project into the state of another snapshot. The window toolkit's undo stack drives the
// position in the list: one step of that stack per recorded change.
#include <cstddef>
#include <string>
#include <vector>

namespace corvex {

class TProgramData;
class TProjectTables;

struct TProjectSnapshot {
  std::string ProjectText;
  std::string CptText;

  bool operator==(const TProjectSnapshot&) const = default;
};

// What Save would write now; the project is not changed.
TProjectSnapshot TakeSnapshot(const TProgramData& project, TProjectTables& tables);
// Puts the project into the snapshot's state (file paths and kept results stay).
void RestoreSnapshot(TProgramData& project, TProjectTables& tables,
                     const TProjectSnapshot& snapshot);

class TProjectHistory {
 public:
  // At most `steps` changes can be undone; older ones are forgotten.
  explicit TProjectHistory(std::size_t steps) : steps_(steps) {}

  // A fresh history whose only state is `current` (a new or opened project).
  void Reset(TProjectSnapshot current);
  // Appends `current` when it differs from the current state: the states after the current
  // one are dropped, and the oldest one beyond the step limit. True when appended.
  bool Record(TProjectSnapshot current);

  const TProjectSnapshot& Current() const { return states_[position_]; }
  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ + 1 < states_.size(); }
  // Moves one state back or forward and returns it; at either end the current state.
  const TProjectSnapshot& Undo();
  const TProjectSnapshot& Redo();

  std::size_t Steps() const { return steps_; }
  std::size_t Position() const { return position_; }
  std::size_t Size() const { return states_.size(); }

 private:
  std::size_t steps_;
  std::vector<TProjectSnapshot> states_{TProjectSnapshot{}};
  std::size_t position_ = 0;
};

}  // namespace corvex
