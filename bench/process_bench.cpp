// The program as a process, start to exit, against the same work done inside
// one: what starting tide98 costs a command. Each pair's names carry the
// goal: --version within twice a C program that does nothing; analyze --csv
// of the long sample within 3 ms of the same read, analysis and export in
// process. Times are wall-clock milliseconds, the median of the repetitions.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

extern char** environ;

namespace tide {
namespace {

const std::string kLongSample = TIDE_SOURCE_DIR "/data/samples/ascii/LONG4999.TXT";

std::string ScratchFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// Runs the program with the arguments and waits for it; false when it failed.
bool RunProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return started && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Processes(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    if (!RunProcess(args)) {
      state.SkipWithError("the process failed");
      break;
    }
  }
}

// A C program that does nothing, made for the measure.
std::string NothingProgram() {
  const std::string source = ScratchFile("tide98-nothing.c");
  const std::string program = ScratchFile("tide98-nothing");
  if (std::FILE* out = std::fopen(source.c_str(), "w")) {
    std::fputs("int main(void) { return 0; }\n", out);
    std::fclose(out);
  }
  return std::system(("cc -O2 -o '" + program + "' '" + source + "' 2>/dev/null").c_str()) == 0 ? program : "";
}

void BM_NothingProcess(benchmark::State& state) {
  static const std::string program = NothingProgram();
  if (program.empty()) return state.SkipWithError("no C compiler");
  Processes(state, {program});
}

void BM_VersionProcess(benchmark::State& state) { Processes(state, {TIDE_BINARY, "--version"}); }

void BM_AnalyzeProcess(benchmark::State& state) {
  Processes(state, {TIDE_BINARY, "analyze", "--csv", ScratchFile("tide98-process-bench.csv"), kLongSample});
}

// The same command inside this process: the same read, analysis and export.
void BM_AnalyzeInProcess(benchmark::State& state) {
  const std::vector<std::string> args = {"analyze", "--csv", ScratchFile("tide98-process-bench.csv"), kLongSample};
  for (auto _ : state) {
    std::ostringstream out, err;
    if (RunCommandLine(args, out, err) != 0) {
      state.SkipWithError("analyze failed");
      break;
    }
  }
}

constexpr int kRepetitions = 5;

BENCHMARK(BM_NothingProcess)->Name("c_nothing_process")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(BM_VersionProcess)->Name("tide98_version_process/goal_twice_c_nothing")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(BM_AnalyzeInProcess)->Name("analyze_csv_long_sample_in_process")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(BM_AnalyzeProcess)->Name("tide98_analyze_csv_long_sample_process/goal_3ms_above_in_process")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(kRepetitions)->ReportAggregatesOnly();

}  // namespace
}  // namespace tide
