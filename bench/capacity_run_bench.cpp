// Time of one complete analysis of a project at the engine's limits: 80 profile points in
// 40 layers, 500 computation increments, 481 depth rows all printed, every method switch on
// with the offshore switch 1, and CPT data.
//
//   BM_EngineRunInProcess  ICORVEX(7) called in this process (names.dat in a private folder)
//   BM_CorvexrunEndToEnd   the corvexrun program on the same project, as a user runs it
//   BM_PeerSiteRunInProcess  ICORVEX(7) on an ordinary project: examples/api_pipe_layered_si
//                          (a 30 m open pipe in layered sand and clay, API, 60 increments),
//                          500 runs per repetition
//   BM_EngineScaling/N     the same project cut into N = 50, 100, 250, 500 increments; the
//                          counter us_per_increment shows how the cost grows with N
//
// Instruction counts (steadier than times on a shared machine) come from callgrind; see
// bench/count_instructions.sh, which uses the two single-run modes of this program:
//   capacity_run_bench --write-project DIR [INCREMENTS]   writes the project files into DIR
//   capacity_run_bench --write-project DIR peer           the same with the peer-site project
//   capacity_run_bench --run-once DIR                      runs one analysis in DIR
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

extern "C" int32_t ICORVEX(int32_t code);

namespace {

namespace fs = std::filesystem;

// 250 ft of soil in 40 layers (80 profile points): 30 layers of 8.3 ft alternating sand and
// clay, and after every third one a layer of 0.1 ft that the thin-layer rule removes (so
// that the profile keeps to the 90 t-z curves the engine stores). DZ 0.5 ft gives 500
// increments. A 24 in open pipe, 240 ft long with no stick-up, needs 244 ft of soil.
// Fewer increments come from a larger DZ (250 ft / increments).
std::string maximumProject(int increments = 500) {
  std::ostringstream p;
  p << "Maximum-size project for timing\nBench\nB-1\n";
  p << "1 1 80 \n";
  p << "0 0 24 22.5 29000000 240 0 \n";
  p << "0 0 \n";
  p << "0 " << 250.0 / increments << " 1 0 4 1 0 \n";
  p << "1 1 1 1 1 1 1 1 1 \n";
  p << "250 0 \n";
  int tenths = 0;  // depth in tenths of a foot
  for (int layer = 0; layer < 40; ++layer) {
    const int top = tenths;
    tenths += layer % 4 == 3 ? 1 : 83;
    const bool sand = layer % 2 == 0;
    for (int depth : {top, tenths}) {
      if (sand) {
        p << depth / 10.0 << " 1 0.8 62 " << (30 + layer % 5) << " 20 \n";
        p << "0 0 0 " << (10 + layer) << " 0 0 0 2000 0 1 1 \n";
      } else {
        const double su = 800 + 40 * layer;
        p << depth / 10.0 << " 2 0 52 0 0 \n";
        p << "0 0 " << su << " " << su / 2 << " 1.5 25 0 0 0 1 1 \n";
      }
    }
  }
  p << "0 \n0 1 \n0 0 \n0 0 \n0 0 \n";
  return p.str();
}

std::string cptFile() {
  std::ostringstream c;
  c << "0 250 \n";
  for (int i = 1; i <= 250; ++i) c << i << " " << 40 + (i % 50) << " \n";
  return c.str();
}

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The ordinary project of the comparison with other programs: the example of a 30 m open
// pipe in layered sand and clay with the API method.
constexpr int kPeerSite = 0;
const fs::path kPeerSiteExample = fs::path(CORVEX_SOURCE_DIR) / "examples/api_pipe_layered_si";

// The project (the maximum-size one cut into `increments`, or the peer-site example for
// kPeerSite), its CPT file and names.dat in `folder`, under the names max.*.
void writeProject(const fs::path& folder, int increments) {
  fs::create_directories(folder);
  if (increments == kPeerSite) {
    std::ofstream(folder / "max.cx6d") << fileText(kPeerSiteExample.string() + ".cx6d");
    std::ofstream(folder / "max.cpt") << fileText(kPeerSiteExample.string() + ".cpt");
  } else {
    std::ofstream(folder / "max.cx6d") << maximumProject(increments);
    std::ofstream(folder / "max.cpt") << cptFile();
  }
  std::ofstream(folder / "names.dat") << "2014.6.7\nBenchmark\nMaximum-size project\n1\n"
                                      << (folder / "max.cx6d").string() << "\n"
                                      << (folder / "max.cx6o").string() << "\n"
                                      << (folder / "max.cx6p").string() << "\n"
                                      << (folder / "max.cpt").string() << "\n";
}

// A private folder holding the project, made current for the engine's names.dat.
class BenchFolder {
 public:
  explicit BenchFolder(int increments = 500) {
    previous_ = fs::current_path();
    folder_ = fs::temp_directory_path() / ("corvex-bench-" + std::to_string(::getpid()));
    writeProject(folder_, increments);
    fs::current_path(folder_);
  }
  ~BenchFolder() {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  const fs::path& path() const { return folder_; }

 private:
  fs::path previous_;
  fs::path folder_;
};

// CPU seconds used so far by this process, or by its finished children.
double cpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         1.0e-6 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// Runs ICORVEX(7) in the current folder while `state` asks for it; the status of the last
// run. `cpuPerRun` receives the CPU seconds of one run on average.
int32_t timedRuns(benchmark::State& state, double& cpuPerRun) {
  // The engine writes its banner to the console; keep it out of the timing output.
  std::streambuf* console = std::cout.rdbuf();
  std::ofstream sink("/dev/null");
  std::cout.rdbuf(sink.rdbuf());
  int32_t status = 0;
  const double start = cpuSeconds(RUSAGE_SELF);
  for (auto _ : state) {
    status = ICORVEX(7);
    benchmark::DoNotOptimize(status);
  }
  cpuPerRun = (cpuSeconds(RUSAGE_SELF) - start) / static_cast<double>(state.iterations());
  std::cout.rdbuf(console);
  return status;
}

void BM_EngineRunInProcess(benchmark::State& state) {
  BenchFolder folder;
  double cpu = 0.0;
  if (timedRuns(state, cpu) != 0) state.SkipWithError("the engine did not complete the run");
}
BENCHMARK(BM_EngineRunInProcess)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PeerSiteRunInProcess(benchmark::State& state) {
  BenchFolder folder(kPeerSite);
  double cpu = 0.0;
  if (timedRuns(state, cpu) != 0) state.SkipWithError("the engine did not complete the run");
  state.counters["cpu_ms_per_run"] = 1.0e3 * cpu;
}
BENCHMARK(BM_PeerSiteRunInProcess)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_EngineScaling(benchmark::State& state) {
  const int increments = static_cast<int>(state.range(0));
  BenchFolder folder(increments);
  double cpu = 0.0;
  if (timedRuns(state, cpu) != 0) state.SkipWithError("the engine did not complete the run");
  state.counters["cpu_us_per_increment"] = 1.0e6 * cpu / increments;
}
BENCHMARK(BM_EngineScaling)
    ->Arg(50)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CorvexrunEndToEnd(benchmark::State& state) {
  const fs::path program = fs::path(CORVEX_BIN_DIR) / "corvexrun";
  if (!fs::exists(program)) {
    state.SkipWithError("corvexrun is not built");
    return;
  }
  BenchFolder folder;
  const std::string command =
      "'" + program.string() + "' '" + (folder.path() / "max.cx6d").string() + "' >/dev/null";
  // The time reported is the CPU time of the finished corvexrun processes (and the shell
  // that starts them), which the parent's own CPU clock does not see.
  int result = 0;
  for (auto _ : state) {
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    result = std::system(command.c_str());
    state.SetIterationTime(cpuSeconds(RUSAGE_CHILDREN) - before);
  }
  if (result != 0) state.SkipWithError("corvexrun did not end with status 0");
}
BENCHMARK(BM_CorvexrunEndToEnd)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

// The single-run modes for callgrind; anything else goes to Google Benchmark.
int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--write-project") {
    const std::string size = argc >= 4 ? argv[3] : "500";
    writeProject(argv[2], size == "peer" ? kPeerSite : std::atoi(size.c_str()));
    return 0;
  }
  if (argc >= 3 && std::string(argv[1]) == "--run-once") {
    fs::current_path(argv[2]);
    std::streambuf* console = std::cout.rdbuf();
    std::ofstream sink("/dev/null");
    std::cout.rdbuf(sink.rdbuf());
    const int32_t status = ICORVEX(7);
    std::cout.rdbuf(console);
    return status;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
