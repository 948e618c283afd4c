/*
 * Implements the load/store cycle of editor windows. FormActivate fills the controls from the
 * project. Deactivate checks the entries, stores them and reports the commit to the host.
 * WatchActivation drives both from the MDI area's active-subwindow changes, tracked in active_,
 * and closeEvent stores before it allows a close. loading_ suppresses modification marks while the
 * controls are being filled.
 */
#include "editors/editor_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "qt/close_button.h"
#include "qt/data_edit.h"

namespace corvex {

TEditorWindow::TEditorWindow(TEditorHost& host, QWidget* parent) : QWidget(parent), host_(host) {}

TProgramData& TEditorWindow::Project() { return host_.Project(); }
TProjectTables& TEditorWindow::Tables() { return host_.Tables(); }
TMessageLayer& TEditorWindow::Messages() { return host_.Messages(); }

void TEditorWindow::FormActivate() {
  const bool modified = Host().Modified();
  loading_ = true;
  LoadControls();
  loading_ = false;
  // Restoring the saved flag undoes any modification raised by change signals while the controls
  // were filled.
  Host().SetModified(modified);
  active_ = true;
}

void TEditorWindow::FormDeactivate() { Deactivate(); }

bool TEditorWindow::Deactivate() {
  if (!EntriesValid()) {
    // The entry must be mended first: bring the window back to the front.
    if (QMdiSubWindow* own = qobject_cast<QMdiSubWindow*>(parentWidget()); own && own->mdiArea())
      own->mdiArea()->setActiveSubWindow(own);
    return false;
  }
  StoreControls();
  host_.ProjectCommitted(ChangeName());
  return true;
}

void TEditorWindow::WatchActivation(QMdiSubWindow* own) {
  QMdiArea* area = host_.MdiArea();
  connect(area, &QMdiArea::subWindowActivated, this, [this, own](QMdiSubWindow* now) {
    // Once closing, activation changes caused by the teardown are ignored, so the window is not
    // stored again.
    if (closing_) return;
    if (now == own) {
      // Reloading happens only when the window was inactive, so re-activating it keeps edits not
      // yet stored.
      if (!active_) FormActivate();
    } else if (active_ && Deactivate()) {
      // Stored; the next activation loads the project's values again.
      active_ = false;
    }
  });
}

void TEditorWindow::CloseWindow() { CloseChildWindow(*this); }

void TEditorWindow::closeEvent(QCloseEvent* event) {
  if (!Deactivate()) {
    event->ignore();
    return;
  }
  // closing_ is set only after a successful store, so a refused close leaves the window usable and
  // findable.
  closing_ = true;
  event->accept();
}

bool TEditorWindow::FieldsValid() {
  // The focused field first, so that its message is the one shown.
  auto* focused = qobject_cast<TDataEdit*>(focusWidget());
  if (focused && isAncestorOf(focused) && focused->isEnabled() && !focused->ExitCheck())
    return false;
  // Disabled fields are skipped, so an invalid entry in a disabled field never blocks storing.
  for (TDataEdit* field : findChildren<TDataEdit*>())
    if (field != focused && field->isEnabled() && !field->ExitCheck()) return false;
  return true;
}

void TEditorWindow::MarkModified() {
  if (!loading_) Host().SetModified(true);
}

TDataEdit* TEditorWindow::NewField(const QString& caption, const QString& unitCode) {
  auto* field = new TDataEdit(Messages(), this);
  auto* label = new QLabel(this);
  field->SetEditLabel(label);
  field->SetUnitsString(unitCode);
  field->SetCaption(caption);
  field->SetUnits(Project().Units);
  // Only user typing emits textEdited; values set by LoadControls do not mark the project.
  connect(field, &QLineEdit::textEdited, this, [this] { MarkModified(); });
  return field;
}

}  // namespace corvex
