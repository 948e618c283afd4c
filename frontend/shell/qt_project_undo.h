// Edit > Undo and Redo of the main window. Each time an editor commits its changes, the
// project's state (the texts Save would write) is recorded in the project history; a change
// becomes one step of a QUndoStack named after what changed ("Undo Soil Layers"). Undo and
// redo put the project into the state before or after the step; the modified flag follows the
// stack's clean state, which a save sets. A new or opened project starts a fresh history.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "project/project_history.h"

class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;

namespace corvex {

class TProjectSession;

class TProjectUndo : public QObject {
  Q_OBJECT

 public:
  // How many changes can be undone.
  static constexpr int kSteps = 200;

  TProjectUndo(TProjectSession& session, QObject* parent = nullptr);

  // A fresh history whose only state is the project as it is now.
  void Reset();
  // Records the project's state after an editor committed; a change becomes one step.
  void Record(const QString& what);
  // The project was saved: its current state is the clean one.
  void MarkSaved();

  void Undo();
  void Redo();

  // The Edit menu with Undo (Ctrl+Z) and Redo (Ctrl+Y, Ctrl+Shift+Z), placed before `before`.
  QMenu* AddEditMenu(QMenuBar* bar, QAction* before);

  // Runs before an undo or redo; false stops it (an editor holds an entry that must be mended).
  std::function<bool()> CommitFirst;
  // Runs after the project was put into another state (open editors reload, menus refresh).
  std::function<void()> Restored;

  QUndoStack& Stack() { return *stack_; }

 protected:
  // Ctrl+Z in a text field first takes back the typing in that field; with nothing left to
  // take back there, it reaches the project's undo (the same for redo).
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  const TProjectHistory& History() const { return history_; }

 private:
  friend class TSnapshotStep;
  void Apply(const TProjectSnapshot& snapshot);
  void FollowCleanState();

  TProjectSession& session_;
  TProjectHistory history_{kSteps};
  QUndoStack* stack_ = nullptr;
  bool restoring_ = false;
};

}  // namespace corvex
