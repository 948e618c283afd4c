// Child windows of the main window: every one opens inside the workspace, Ctrl+W closes every
// kind (the frame's own Close keys gave it up), Window > Cascade keeps each title bar in view
// with the active window in front, and small dialogs are wide enough for their titles.
#include <QAction>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QtTest>

#include "editors/editor_opener.h"
#include "plots/graph_caption_form.h"
#include "plots/side_view_form.h"
#include "qt_test_support.h"
#include "shell/main_form.h"

using namespace corvex;
using namespace corvex::testing;

class ChildWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_.Open({QSize(760, 520), OpenInputEditor}); }
  void cleanup() { fixture_.Close(); }
  void childWindowsOpenInsideTheWorkspace();
  void ctrlWClosesEveryKindOfChild();
  void cascadeKeepsTitleBarsVisibleWithTheActiveInFront();
  void graphCaptionDialogHasRoomForItsTitle();

 private:
  void openSeveral() {
    fixture_.Form->OpenProjectFile(fixture_.CopyExample("steel_pipe_layered"), true);
    for (TEditorKind kind : {TEditorKind::Title, TEditorKind::SoilLayers,
                             TEditorKind::SoilProfileView, TEditorKind::PileMaterial})
      fixture_.Form->OpenEditor(kind);
  }
  TMainWindowFixture fixture_;
};

void ChildWindowsTest::childWindowsOpenInsideTheWorkspace() {
  openSeveral();
  QMdiArea* area = fixture_.Form->MdiArea();
  const QRect room(QPoint(0, 0), area->viewport()->size());
  QCOMPARE(area->subWindowList().size(), 4);
  // A window that cannot be made as small as the workspace starts at its top left corner.
  for (QMdiSubWindow* sub : area->subWindowList()) {
    const bool fits = sub->minimumWidth() <= room.width() && sub->minimumHeight() <= room.height();
    QVERIFY2(fits ? room.contains(sub->geometry()) : room.contains(sub->pos()),
             qPrintable(sub->windowTitle()));
  }
}

void ChildWindowsTest::ctrlWClosesEveryKindOfChild() {
  openSeveral();
  QMdiArea* area = fixture_.Form->MdiArea();
  while (!area->subWindowList().isEmpty()) {
    const int before = static_cast<int>(area->subWindowList().size());
    QMdiSubWindow* active = area->activeSubWindow();
    QVERIFY(active != nullptr);
    const QString title = active->windowTitle();
    QTest::keyClick(
        active->widget()->focusWidget() ? active->widget()->focusWidget() : active->widget(),
        Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(area->subWindowList().size() == before - 1, qPrintable(title));
    if (!area->subWindowList().isEmpty()) area->setActiveSubWindow(area->subWindowList().front());
  }
}

void ChildWindowsTest::cascadeKeepsTitleBarsVisibleWithTheActiveInFront() {
  fixture_.Form->resize(1100, 800);
  openSeveral();
  QMdiArea* area = fixture_.Form->MdiArea();
  QMdiSubWindow* chosen = area->subWindowList().front();
  area->setActiveSubWindow(chosen);
  fixture_.Form->findChild<QAction*>("WindowCascade")->trigger();
  const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
  QCOMPARE(area->activeSubWindow(), chosen);
  QCOMPARE(stack.back(), chosen);
  // Each window's title bar lies above and left of every window in front of it.
  const int titleHeight = chosen->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, chosen);
  for (int i = 0; i + 1 < stack.size(); ++i) {
    const QRect title(stack[i]->pos(), QSize(stack[i]->width(), titleHeight));
    for (int j = i + 1; j < stack.size(); ++j)
      QVERIFY2(!stack[j]->geometry().contains(title.topLeft()) &&
                   stack[j]->geometry().top() >= title.bottom(),
               qPrintable(stack[i]->windowTitle() + " under " + stack[j]->windowTitle()));
  }
}

void ChildWindowsTest::graphCaptionDialogHasRoomForItsTitle() {
  TfrmGraphCaption dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // The title and, beside it, the title bar's buttons (about three title-bar heights).
  const int titleHeight = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const int needed = QFontMetrics(dialog.font()).horizontalAdvance(dialog.windowTitle()) +
                     4 * std::max(titleHeight, 20);
  QVERIFY2(dialog.width() >= needed,
           qPrintable(QString("%1 < %2").arg(dialog.width()).arg(needed)));
}

QTEST_MAIN(ChildWindowsTest)
#include "qt_child_windows_test.moc"
