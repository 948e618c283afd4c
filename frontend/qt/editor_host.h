// What an input editor needs of the window that holds it: the open project with its grid
// tables and its modified state, the message boxes, the undo history that records a stored
// change, the frame that child windows go into, and the text viewer. The main window
// implements it; the editors see only this, never the main window itself.
#pragma once

#include <QString>

#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "results/lifetime_announcer.h"

class QMdiArea;

namespace corvex {

class TEditorHost {
 public:
  virtual ~TEditorHost() = default;

  // The open project and the grid tables it owns.
  virtual TProgramData& Project() = 0;
  virtual TProjectTables& Tables() = 0;
  // Whether the project holds changes not yet saved.
  virtual bool Modified() const = 0;
  virtual void SetModified(bool modified) = 0;
  // Announces the end of the open project (New, Open, closing the program): the windows that
  // show it close themselves then.
  virtual TLifetimeAnnouncer& ProjectLifetime() = 0;

  virtual TMessageLayer& Messages() = 0;

  // An editor stored its controls into the project: the change becomes one undo step named
  // by what (the editor's caption).
  virtual void ProjectCommitted(const QString& what) = 0;

  // The frame that holds the child windows (editors, tables, graphs); null before it exists.
  virtual QMdiArea* MdiArea() const = 0;

  // The program that shows text files, and showing one file with it.
  virtual QString WordProcessorCommand() const = 0;
  virtual void SetWordProcessorCommand(const QString& command) = 0;
  virtual void ShowTextFile(const QString& path) = 0;
};

}  // namespace corvex
