// Where child windows sit in the main window's frame: every child inside the visible
// workspace (so that its title bar and its Print are in reach), and a cascade that keeps every
// title bar visible with the active window in front.
#pragma once

class QMdiArea;
class QMdiSubWindow;
class QKeySequence;

namespace corvex {

// Moves (and, when larger than the workspace, shrinks) a child window so that all of it lies
// inside the workspace. A maximised or minimised window stays as it is.
void PlaceInside(QMdiArea& area, QMdiSubWindow& window);

// The frame's own system menu offers Close under the platform's close keys, among them the
// Ctrl+W of the main window's Window > Close: two commands under one key make the key do
// nothing. The frame's Close gives up `key`; Window > Close answers it for every child.
void LeaveKeyToTheMainWindow(QMdiSubWindow& window, const QKeySequence& key);

// Window > Cascade: the shown windows one title bar below and to the right of the one behind,
// the active window last, in front of the others.
void CascadeWithActiveInFront(QMdiArea& area);

}  // namespace corvex
