// The document of the main window, without any window: the one open project, the grid tables
// it owns, the result graphs, the modified state and whether results are loaded. File New,
// File Open and the run replace or refresh it; the main window shows it.
#pragma once

#include <memory>
#include <string>

#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "project/results_currency.h"
#include "results/lifetime_announcer.h"
#include "results/result_graphs.h"
#include "shell/taper_check.h"

namespace corvex {

// The ten result graphs of the main window.
enum class TResultGraph { USkin, Skin, Tip, Total, Load, Combine, Axial, TZcurves, ExtraTZ, Qw };
inline constexpr int kResultGraphCount = 10;

class TProjectSession {
 public:
  // Starts with a new project.
  explicit TProjectSession(TMessageLayer& messages);
  ~TProjectSession();
  TProjectSession(const TProjectSession&) = delete;
  TProjectSession& operator=(const TProjectSession&) = delete;

  // A new project with its defaults, named "NewCorvex.cx6d"; results are not loaded.
  void New();
  // Loads a project file (the legacy layout when currentFormat is false); read errors are shown
  // and what was read is kept. When its plot-data file lies beside it, the results are read
  // without messages (unless readResults is false: a caller about to load them itself) and
  // ResultsLoaded tells the outcome.
  void Open(const std::string& path, bool currentFormat, bool readResults = true);
  // Writes the project file and the CPT file; the platform's error passes to the caller.
  void Save();
  // Reads the plot-data file beside the project into the result graphs; with messages, a
  // failure shows "An error occured in running the main program.". Sets ResultsLoaded.
  bool ReadResults(bool withMessages);
  // Writes the GRLWEAP input file from the results kept by the last read.
  void WriteWaveFile();
  // What follows an engine call: when the plot-data file exists, read it (with messages) and,
  // after a successful read, write the GRLWEAP input file. Without a plot-data file the
  // results keep their state. True when the GRLWEAP file was written; its write failure
  // passes to the caller.
  bool LoadRunResults();
  // The read alone, from the plot-data file's text already read by the caller (with
  // messages); sets ResultsLoaded. The caller writes the GRLWEAP file after a success.
  bool ReadRunResults(std::string plotText);

  std::string FileName() const;
  void SetFileName(const std::string& path);
  // Path of a file of this project: the project path with another extension (".cx6p", ...).
  std::string SiblingPath(const std::string& extension) const;

  int Units() const;
  void SetUnits(int system);
  int ExtraTZ() const;
  int LoadingType() const;
  bool Circular() const;
  TaperInput TaperFacts() const;

  bool Modified() const;
  void SetModified(bool modified);

  bool ResultsLoaded() const { return resultsLoaded_; }
  // Results no longer loaded are forgotten as those of any run.
  void SetResultsLoaded(bool loaded);
  // Blank while the loaded results are those of the project as it is now; otherwise what the
  // windows say of them ("results of the run at 14:02; the project has changed since").
  std::string ResultsOutOfDateText();

  TGraphPlot& Graph(TResultGraph which);
  TResultGraphs& Graphs() { return graphs_; }

  TProgramData& Project() { return project_; }
  TProjectTables& Tables() { return *tables_; }

  // Told when the session ends, while the project, its tables and graphs still exist: the
  // windows that show them subscribe and close themselves.
  TLifetimeAnnouncer& Lifetime() { return lifetime_; }

 private:
  TMessageLayer& messages_;
  std::unique_ptr<TProjectTables> tables_;
  TResultGraphs graphs_;
  TProgramData project_;
  // The results just read are those of the project as it is now, run when the plot-data
  // file was written.
  void MarkResultsCurrent();

  bool modified_ = false;
  bool resultsLoaded_ = false;
  TResultsCurrency currency_;
  TLifetimeAnnouncer lifetime_;
};

}  // namespace corvex
