// One analysis run without any window: the engine is handed the saved project through a
// handoff file in a private working folder, bound by file name from the program's folder,
// called once with the interface code 7 and unloaded again. The main window and corvexrun
// both use it; the caller saves the project before and shows the messages after.
//
// The engine works on process-wide state (the loaded library, the current directory, the
// numeric locale), so the process runs one engine call at a time, whoever asks: a second run
// while one is under way is refused with TRunOutcome::AlreadyRunning. The engine is called
// from the GUI thread only (in corvexrun, from its one thread).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace corvex {

// The engine library's file name (beside the program, or in the installed library folder).
#ifdef _WIN32
inline constexpr const char* kEngineLibraryFileName = "corvexcalc.dll";
#else
inline constexpr const char* kEngineLibraryFileName = "libcorvexcalc.so";
#endif

// The files of one run, all derived from the project file path by replacing its extension.
struct TAnalysisPaths {
  std::string ProjectFile;  // .cx6d, written by the front end
  std::string ReportFile;   // .cx6o, written by the engine
  std::string PlotFile;     // .cx6p, written by the engine
  std::string CptFile;      // .cpt, written by the front end; blank in a run without one

  // The paths of the project at `projectFile`, made absolute (the engine runs elsewhere).
  static TAnalysisPaths FromProject(const std::string& projectFile);
};

// The identification lines of the handoff file.
struct TRunIdentification {
  std::string Version = "2014.6.7";
  std::string Text1 = "Corvex desktop";
  std::string Text2First = "single user";  // identification text 2 is these two parts
  std::string Text2Second = "local run";   // without surrounding blanks, joined by ", "
  int32_t Number = 1;
};

// The eight lines of names.dat, each ended by CR LF.
std::string HandoffText(const TRunIdentification& identification, const TAnalysisPaths& paths);

enum class TRunOutcome {
  EngineCalled,       // EngineStatus holds the engine's result
  PathTooLong,        // a path exceeds the engine's 255 characters; nothing was run
  HandoffNotWritten,  // names.dat could not be written; the engine was not called
  AlreadyRunning,     // another run (or a series of runs) holds the engine; nothing was run
  LibraryNotBound,    // the engine could not be loaded or has no "_ICORVEX"
};

// The text shown when a run is refused because another one holds the engine.
inline constexpr const char* kEngineAlreadyRunningMessage = "Attempt to reinitialize DLL";

// The text shown when the engine library could not be bound, with what the system's loader
// said about it when it said anything.
std::string EngineNotBoundMessage(const std::string& loaderMessage);

struct TAnalysisResult {
  TRunOutcome Outcome = TRunOutcome::EngineCalled;
  int32_t EngineStatus = -1;  // 0 completed, 1 stopped at the input checks, 2 failed
  std::string Message;        // the text to show when the engine was not called
  TAnalysisPaths Paths;
};

class TDynamicLibrary;

class TAnalysisRun {
 public:
  // programFolder: the folder of the running program; the engine library lies beside it or,
  // installed, in the library folder next to it (install_layout.h).
  explicit TAnalysisRun(std::string programFolder, TRunIdentification identification = {});
  // Lets go of the engine when this object held it for a series of runs.
  ~TAnalysisRun();
  TAnalysisRun(const TAnalysisRun&) = delete;
  TAnalysisRun& operator=(const TAnalysisRun&) = delete;

  // Runs the engine on the saved project; the current directory and the numeric locale
  // are back as they were on return, and the working folder with names.dat is removed.
  // Refused (AlreadyRunning) while another run or series holds the engine.
  TAnalysisResult Run(const std::string& projectFile);

  // Keeps the engine for a series of runs through this object (the candidates of a pile-size
  // study, with the user's events handled between them): every other run is refused until
  // this object ends, and the engine library stays bound from the first run of the series to
  // the end of this object instead of being bound and unloaded for each run. False when
  // someone else holds the engine.
  bool HoldEngine();

  // True while any run or series holds the engine, anywhere in the process.
  static bool IsRunning();

  std::string EngineLibraryPath() const;

 private:
  std::string programFolder_;
  TRunIdentification identification_;
  bool holdsEngine_ = false;                        // for a series, see HoldEngine
  std::unique_ptr<TDynamicLibrary> seriesLibrary_;  // bound over a series
};

// The folder of the running program (the folder of /proc/self/exe on Linux).
std::string ProgramFolder();

}  // namespace corvex
