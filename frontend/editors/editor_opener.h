// Opens the input editors as child windows of the main window: one instance of each, created
// on first use and brought to the front afterwards.
#pragma once

#include <QString>

#include "editors/editor_kind.h"
#include "qt/editor_host.h"

namespace corvex {

class TGridTable;
class TEditorWindow;

// The opener the program installs in the main window.
void OpenInputEditor(TEditorHost& host, TEditorKind kind);
// The open editor of the given object name, or null.
TEditorWindow* FindEditor(TEditorHost& host, const QString& objectName);
// The open pile-material window, when there is one, loads itself again.
void ReloadMaterialWindow(TEditorHost& host);
// Every open table window shows its table again (after its columns changed).
void RefreshTableWindows(TEditorHost& host);
// Opens (or brings to the front) the editing window of a grid table.
void OpenTableWindow(TEditorHost& host, TGridTable& table);

}  // namespace corvex
