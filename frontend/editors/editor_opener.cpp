/*
 * Opens editors and grid-table windows as MDI child windows, reusing one that is already open.
 * OpenInputEditor looks up an open editor by the object name that ObjectName gives for the kind.
 * Otherwise it builds one with Create, wraps it in a subwindow deleted on close, ties it to the
 * project lifetime, hooks up its activation tracking, sizes it and activates it. OpenTableWindow
 * follows the same steps but matches windows by table. A name in ObjectName that differs from the
 * editor's own objectName means FindEditor never matches it, and every call opens another
 * instance.
 */
#include "editors/editor_opener.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "editors/cpt_window.h"
#include "editors/editor_window.h"
#include "editors/method_window.h"
#include "editors/option_windows.h"
#include "editors/pile_windows.h"
#include "editors/soil_layers_window.h"
#include "editors/table_form.h"
#include "qt/qt_model_lifetime.h"

namespace corvex {

namespace {

const char* ObjectName(TEditorKind kind) {
  switch (kind) {
    case TEditorKind::Title:
      return "dlgTitle";
    case TEditorKind::ComputationMethods:
      return "frmWaterDepth";
    case TEditorKind::PileMaterial:
      return "frmMaterial";
    case TEditorKind::CircularPile:
      return "frmShaftpeneta";
    case TEditorKind::NoncircularPile:
      return "frmNCsection";
    case TEditorKind::SoilLayers:
      return "DlgSoilLayers";
    case TEditorKind::CptData:
      return "DlgInputMotion";
    case TEditorKind::ExtraTzDepths:
      return "DlgTZPrint";
    case TEditorKind::ControlOptions:
      return "DlgOptions";
    case TEditorKind::SoilProfileView:
      // FindEditor returns null for an empty name, so this kind is never matched to an open
      // window.
      return "";
  }
  return "";
}

TEditorWindow* Create(TEditorHost& host, TEditorKind kind) {
  switch (kind) {
    case TEditorKind::Title:
      return new TdlgTitle(host);
    case TEditorKind::ComputationMethods:
      return new TfrmWaterDepth(host);
    case TEditorKind::ExtraTzDepths:
      return new TDlgTZPrint(host);
    case TEditorKind::ControlOptions:
      return new TDlgOptions(host);
    case TEditorKind::SoilLayers:
      return new TDlgSoilLayers(host);
    case TEditorKind::PileMaterial:
      return new TfrmMaterial(host);
    case TEditorKind::CptData:
      return new TDlgInputMotion(host);
    case TEditorKind::CircularPile:
      return new TfrmShaftpeneta(host);
    case TEditorKind::NoncircularPile:
      return new TfrmNCsection(host);
    // SoilProfileView lands here, and OpenInputEditor treats the null as nothing to open.
    default:
      return nullptr;
  }
}

// Shows a new child window at the size its content needs, kept within the frame when the
// frame is large enough, and never smaller than the content's least size.
void ShowAtContentSize(QMdiArea& area, QMdiSubWindow& sub) {
  // Pinning the minimum to the content's hint stops the user from shrinking the window below its
  // controls.
  sub.setMinimumSize(sub.minimumSizeHint());
  const QSize room = area.viewport()->size();
  QSize size = sub.sizeHint().expandedTo(sub.minimumSizeHint());
  if (room.isValid() && !room.isEmpty())
    size = size.boundedTo(room).expandedTo(sub.minimumSizeHint());
  sub.resize(size);
  sub.showNormal();
  // A window that would stick out past the frame's right or bottom edge moves back in.
  QPoint at = sub.pos();
  // When the window is wider than the room (size 750, room 700), the upper bound is negative and
  // max clamps x to 0, so the window stays at the left edge.
  at.setX(std::max(0, std::min(at.x(), room.width() - size.width())));
  at.setY(std::max(0, std::min(at.y(), room.height() - size.height())));
  sub.move(at);
}

}  // namespace

TEditorWindow* FindEditor(TEditorHost& host, const QString& objectName) {
  if (!host.MdiArea() || objectName.isEmpty()) return nullptr;
  // Windows already closing are skipped, so a reopen during teardown creates a fresh window
  // instead of activating one that is going away.
  for (QMdiSubWindow* sub : host.MdiArea()->subWindowList())
    if (auto* editor = qobject_cast<TEditorWindow*>(sub->widget());
        editor && editor->objectName() == objectName && !editor->IsClosing())
      return editor;
  return nullptr;
}

void OpenInputEditor(TEditorHost& host, TEditorKind kind) {
  if (TEditorWindow* open = FindEditor(host, ObjectName(kind))) {
    // The editor's parent widget is the subwindow that addSubWindow created around it.
    host.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(open->parentWidget()));
    return;
  }
  TEditorWindow* editor = Create(host, kind);
  if (!editor) return;
  QMdiSubWindow* sub = host.MdiArea()->addSubWindow(editor);
  // Closing the frame destroys both the frame and the editor, so FindEditor stops finding it.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle(editor->windowTitle());
  CloseWhenModelEnds(*editor, host.ProjectLifetime());
  // This needs the subwindow to compare activations against, and it is connected before
  // setActiveSubWindow so the first activation is seen.
  editor->WatchActivation(sub);
  ShowAtContentSize(*host.MdiArea(), *sub);
  host.MdiArea()->setActiveSubWindow(sub);
}

void ReloadMaterialWindow(TEditorHost& host) {
  // FormActivate reloads the controls from the project and leaves the modified flag as it was.
  if (TEditorWindow* material = FindEditor(host, "frmMaterial")) material->FormActivate();
}

void RefreshTableWindows(TEditorHost& host) {
  for (QMdiSubWindow* sub : host.MdiArea()->subWindowList())
    if (auto* form = qobject_cast<TTableForm*>(sub->widget())) form->Refresh();
}

void OpenTableWindow(TEditorHost& host, TGridTable& table) {
  for (QMdiSubWindow* sub : host.MdiArea()->subWindowList())
    if (auto* form = qobject_cast<TTableForm*>(sub->widget());
        form && &form->Table() == &table && !form->IsClosing()) {
      host.MdiArea()->setActiveSubWindow(sub);
      return;
    }
  auto* form = new TTableForm(host, table);
  QMdiSubWindow* sub = host.MdiArea()->addSubWindow(form);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle(form->windowTitle());
  CloseWhenModelEnds(*form, host.ProjectLifetime());
  form->WatchActivation(sub);
  ShowAtContentSize(*host.MdiArea(), *sub);
  host.MdiArea()->setActiveSubWindow(sub);
}

}  // namespace corvex
