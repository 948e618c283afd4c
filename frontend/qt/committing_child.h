// What the main window asks of a child window that edits the project: commit its pending
// edits into the project model (its deactivation handler). The main window calls it on the
// active child before a menu opens, before a file command and before a run.
#pragma once

namespace corvex {

class TCommittingChild {
 public:
  virtual ~TCommittingChild() = default;
  virtual void FormDeactivate() = 0;
  // Commits the pending edits; false when an entry must be mended first (the window is then
  // shown again and the command that asked stops).
  virtual bool CommitEdits() {
    FormDeactivate();
    return true;
  }
  // Shows the project's values again (after the unit system changed the stored values).
  virtual void ReloadFromProject() {}
};

}  // namespace corvex
