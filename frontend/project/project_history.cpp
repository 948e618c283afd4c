/*
 * Turns the project into snapshots of its saved texts and back, and keeps those snapshots in a
 * bounded list with a position. TakeSnapshot writes through the tables, RestoreSnapshot reads back
 * into the project and tables, and TProjectHistory only stores the snapshots and moves among them.
 */
#include "project/project_history.h"

#include "project/domain_codes.h"
#include "project/offshore_switch.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace corvex {

TProjectSnapshot TakeSnapshot(const TProgramData& project, TProjectTables& tables) {
  return {project.ProjectText(tables), project.CptText()};
}

void RestoreSnapshot(TProgramData& project, TProjectTables& tables,
                     const TProjectSnapshot& snapshot) {
  project.RestoreFromTexts(snapshot.ProjectText, snapshot.CptText, tables);
  // The layer tables show the offshore-only columns exactly when the restored switch is on.
  SetOffshoreColumnsVisible(tables, IsOn(project.OffshoreEdition));
}

void TProjectHistory::Reset(TProjectSnapshot current) {
  states_.clear();
  states_.push_back(std::move(current));
  position_ = 0;
}

bool TProjectHistory::Record(TProjectSnapshot current) {
  if (current == Current()) return false;
  // Dropping the states after the position discards the redo branch. Example with steps 3: after
  // an undo from D, states A,B,C,D are at position 2, and recording E gives A,B,C,E; from position
  // 3, recording E erases A and leaves B,C,D,E at position 3.
  states_.resize(position_ + 1);
  states_.push_back(std::move(current));
  if (states_.size() > steps_ + 1) states_.erase(states_.begin());
  position_ = states_.size() - 1;
  return true;
}

const TProjectSnapshot& TProjectHistory::Undo() {
  if (CanUndo()) --position_;
  return Current();
}

const TProjectSnapshot& TProjectHistory::Redo() {
  if (CanRedo()) ++position_;
  return Current();
}

}  // namespace corvex
