// Main-window commands that take results out of the program: Computation > View Output (the
// report in a window of the program), Help documents in a window of the program, and
// File > Export Results (CSV).
#pragma once

#include <QString>
#include <functional>

class QMdiSubWindow;

namespace corvex {

class TMainForm;
class TReportWindow;

// Opens the project's report in a child window (or brings its window forward). A missing report
// is said in a message; null then.
TReportWindow* ShowReportWindow(TMainForm& form);
// Opens an HTML document in a child window; a missing or unreadable document is said in a
// message. The document's own links go to the system browser.
QMdiSubWindow* ShowHelpWindow(TMainForm& form, const QString& path);
// Writes the result tables as CSV files into a chosen folder and says where they went.
void ExportResultsClick(TMainForm& form);
// Chooses the folder for the CSV files; empty on Cancel (tests answer it themselves).
extern std::function<QString(TMainForm&)> ChooseCsvFolder;

// Adds File > Export Results (CSV)... and Computation > View Output to the main window's menus.
void InstallResultCommands(TMainForm& form);

}  // namespace corvex
