#include "shell/analysis_run.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>

#include "shell/dynamic_library.h"
#include "shell/engine_call_environment.h"
#include "shell/install_layout.h"

namespace corvex {

namespace fs = std::filesystem;

namespace {

constexpr size_t kEnginePathWidth = 255;
constexpr int32_t kInterfaceCode = 7;
using EngineEntry = int32_t (*)(int32_t);

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The one holder of the engine in this process: the run (or the series of runs) under way.
// The engine is called from the GUI thread only; the atomic keeps the refusal sound anyway.
std::atomic<const TAnalysisRun*> engineHolder{nullptr};

bool takeEngine(const TAnalysisRun* run) {
  const TAnalysisRun* none = nullptr;
  return engineHolder.compare_exchange_strong(none, run);
}

void releaseEngine(const TAnalysisRun* run) {
  const TAnalysisRun* holder = run;
  engineHolder.compare_exchange_strong(holder, nullptr);
}

bool writeHandoffFile(const std::string& text) {
  std::ofstream out("names.dat", std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return !out.fail();
}

}  // namespace

TAnalysisPaths TAnalysisPaths::FromProject(const std::string& projectFile) {
  std::error_code error;
  fs::path project = fs::absolute(projectFile, error);
  if (error) project = projectFile;
  TAnalysisPaths paths;
  paths.ProjectFile = project.string();
  paths.ReportFile = fs::path(project).replace_extension(".cx6o").string();
  paths.PlotFile = fs::path(project).replace_extension(".cx6p").string();
  paths.CptFile = fs::path(project).replace_extension(".cpt").string();
  return paths;
}

std::string EngineNotBoundMessage(const std::string& loaderMessage) {
  std::string message = "Attempt to initialize DLL failed";
  if (!loaderMessage.empty()) message += "\r" + loaderMessage;
  return message;
}

std::string HandoffText(const TRunIdentification& identification, const TAnalysisPaths& paths) {
  const std::string lines[] = {
      identification.Version,
      identification.Text1,
      trimmed(identification.Text2First) + ", " + trimmed(identification.Text2Second),
      std::to_string(identification.Number),
      paths.ProjectFile,
      paths.ReportFile,
      paths.PlotFile,
      paths.CptFile,
  };
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

TAnalysisRun::TAnalysisRun(std::string programFolder, TRunIdentification identification)
    : programFolder_(std::move(programFolder)), identification_(std::move(identification)) {}

TAnalysisRun::~TAnalysisRun() {
  // The engine is unloaded before another run may bind it.
  seriesLibrary_.reset();
  if (holdsEngine_) releaseEngine(this);
}

bool TAnalysisRun::HoldEngine() {
  if (!holdsEngine_) holdsEngine_ = takeEngine(this);
  return holdsEngine_;
}

bool TAnalysisRun::IsRunning() { return engineHolder.load() != nullptr; }

std::string TAnalysisRun::EngineLibraryPath() const {
  return corvex::EngineLibraryPath(programFolder_);
}

TAnalysisResult TAnalysisRun::Run(const std::string& projectFile) {
  TAnalysisResult result;
  result.Paths = TAnalysisPaths::FromProject(projectFile);
  // A project made outside the desktop program may have no CPT file beside it. It is a
  // project without CPT data: the engine takes a blank CPT path as exactly that, where a
  // path to a missing file would end its run.
  std::error_code noCpt;
  if (!fs::exists(result.Paths.CptFile, noCpt)) result.Paths.CptFile.clear();

  // The engine cuts every path at 255 characters; a longer one would make it read or
  // overwrite a different file.
  for (const std::string* path : {&result.Paths.ProjectFile, &result.Paths.ReportFile,
                                  &result.Paths.PlotFile, &result.Paths.CptFile}) {
    if (path->size() > kEnginePathWidth) {
      result.Outcome = TRunOutcome::PathTooLong;
      result.Message = "The path of the project file is too long for the analysis (at most " +
                       std::to_string(kEnginePathWidth) + " characters).";
      return result;
    }
  }
  // One run at a time in the process: taken here unless this object holds the engine for a
  // series, and let go on every way out.
  if (!holdsEngine_ && !takeEngine(this)) {
    result.Outcome = TRunOutcome::AlreadyRunning;
    result.Message = kEngineAlreadyRunningMessage;
    return result;
  }
  struct TRelease {
    const TAnalysisRun* run;
    bool own;
    ~TRelease() {
      if (own) releaseEngine(run);
    }
  } release{this, !holdsEngine_};

  TEngineCallEnvironment environment;
  // A handoff file that cannot be written ends the run: the engine would otherwise read an
  // incomplete one.
  if (!environment.Ready() || !writeHandoffFile(HandoffText(identification_, result.Paths))) {
    result.Outcome = TRunOutcome::HandoffNotWritten;
    result.Message = "An error occured while writing file names";
    return result;
  }

  // The engine, bound only for the length of this call and unloaded on every way out; or,
  // in a series, bound at its first run and kept until this object ends.
  TDynamicLibrary callLibrary;
  if (holdsEngine_ && !seriesLibrary_) seriesLibrary_ = std::make_unique<TDynamicLibrary>();
  TDynamicLibrary& library = holdsEngine_ ? *seriesLibrary_ : callLibrary;
  void* entry = nullptr;
  try {
    if (!library.IsOpen()) {
      library.SetLibraryName(EngineLibraryPath());
      library.Open();
    }
    entry = library.GetEntry("_ICORVEX");
  } catch (const EDLLError&) {
    entry = nullptr;
  }
  if (entry == nullptr) {
    result.Outcome = TRunOutcome::LibraryNotBound;
    result.Message = EngineNotBoundMessage(library.LoaderMessage());
    return result;
  }

  const auto engine = reinterpret_cast<EngineEntry>(entry);
  result.EngineStatus = engine(kInterfaceCode);
  result.Outcome = TRunOutcome::EngineCalled;
  return result;
}

std::string ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error).string();
  return program.parent_path().string();
}

}  // namespace corvex
