#include "shell/qt_project_undo.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QUndoCommand>
#include <QUndoStack>

#include "shell/project_session.h"

namespace corvex {

// One recorded change: the history holds its states, the step moves between them.
class TSnapshotStep : public QUndoCommand {
 public:
  TSnapshotStep(TProjectUndo& owner, const QString& what) : QUndoCommand(what), owner_(owner) {}

  void undo() override { owner_.Apply(owner_.history_.Undo()); }
  void redo() override {
    // Pushed after the change was made: the project already is in the new state.
    if (first_) {
      first_ = false;
      return;
    }
    owner_.Apply(owner_.history_.Redo());
  }

 private:
  TProjectUndo& owner_;
  bool first_ = true;
};

TProjectUndo::TProjectUndo(TProjectSession& session, QObject* parent)
    : QObject(parent), session_(session), stack_(new QUndoStack(this)) {
  stack_->setUndoLimit(kSteps);
  connect(stack_, &QUndoStack::cleanChanged, this, [this] { FollowCleanState(); });
  qApp->installEventFilter(this);
  Reset();
}

bool TProjectUndo::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (!field || field->isReadOnly() || field->window() != parent()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const bool undo = key->matches(QKeySequence::Undo);
  const bool redo = key->matches(QKeySequence::Redo) ||
                    key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
  // Left unaccepted, the key goes on to the Edit menu's shortcut.
  if ((undo && !field->isUndoAvailable()) || (redo && !field->isRedoAvailable())) return true;
  return false;
}

void TProjectUndo::Reset() {
  stack_->clear();
  history_.Reset(TakeSnapshot(session_.Project(), session_.Tables()));
  stack_->setClean();
}

void TProjectUndo::Record(const QString& what) {
  if (restoring_) return;
  if (history_.Record(TakeSnapshot(session_.Project(), session_.Tables())))
    stack_->push(new TSnapshotStep(*this, what));
  // A commit that changed nothing leaves the project as clean as it was.
  FollowCleanState();
}

void TProjectUndo::MarkSaved() {
  Record("Save");
  stack_->setClean();
  FollowCleanState();
}

void TProjectUndo::Undo() {
  if (CommitFirst && !CommitFirst()) return;
  stack_->undo();
}

void TProjectUndo::Redo() {
  if (CommitFirst && !CommitFirst()) return;
  stack_->redo();
}

void TProjectUndo::Apply(const TProjectSnapshot& snapshot) {
  // The modified flag follows when the stack has moved (its clean-state signal).
  restoring_ = true;
  RestoreSnapshot(session_.Project(), session_.Tables(), snapshot);
  if (Restored) Restored();
  restoring_ = false;
}

void TProjectUndo::FollowCleanState() { session_.SetModified(!stack_->isClean()); }

QMenu* TProjectUndo::AddEditMenu(QMenuBar* bar, QAction* before) {
  auto* menu = new QMenu("&Edit", bar);
  menu->setObjectName("EditMenu");
  bar->insertMenu(before, menu);
  auto* undo = menu->addAction("&Undo");
  undo->setObjectName("EditUndo");
  undo->setShortcut(QKeySequence::Undo);
  auto* redo = menu->addAction("&Redo");
  redo->setObjectName("EditRedo");
  redo->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
  // Pending edits of the active editor become a step before the menu shows what it can undo.
  connect(menu, &QMenu::aboutToShow, this, [this] {
    if (CommitFirst) CommitFirst();
  });
  connect(undo, &QAction::triggered, this, &TProjectUndo::Undo);
  connect(redo, &QAction::triggered, this, &TProjectUndo::Redo);
  auto follow = [this, undo, redo] {
    undo->setEnabled(stack_->canUndo());
    undo->setText(stack_->canUndo() ? "&Undo " + stack_->undoText() : "&Undo");
    redo->setEnabled(stack_->canRedo());
    redo->setText(stack_->canRedo() ? "&Redo " + stack_->redoText() : "&Redo");
  };
  connect(stack_, &QUndoStack::indexChanged, this, follow);
  connect(stack_, &QUndoStack::canUndoChanged, this, follow);
  connect(stack_, &QUndoStack::canRedoChanged, this, follow);
  follow();
  return menu;
}

}  // namespace corvex
