// Start-up of the planner against a minimal Qt Widgets program. Each
// iteration starts one program as a whole process and waits for its exit:
// "vema --self-test" on the shipped data (it shows its main window, closes it
// once painted and quits) or minimal_window (one empty main window, the same).
// The two are measured in turn, with repetitions, and the ratio of their
// medians is printed at the end.
//
//   startup_bench [--benchmark_repetitions=40]   (20 by default; offscreen unless QT_QPA_PLATFORM
//   names another platform)
//
// The planner runs as a returning user in a temporary folder of its own: the
// warm-up starts give it its settings and registry store.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

// Runs `program` with `args`; false when it could not start or failed.
bool runProcess(const std::string &program, const std::vector<std::string> &args) {
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    // What the programs print is not the benchmark's.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void startProgram(benchmark::State &state, const std::string &program, const std::vector<std::string> &args) {
    // Warm-up, once per program: the page cache, and the planner's first-start files.
    static std::set<std::string> warm;
    const int warmUps = warm.insert(program).second ? 2 : 0;
    for (int i = 0; i < warmUps; ++i)
        if (!runProcess(program, args)) {
            state.SkipWithError((program + " did not start and end cleanly").c_str());
            return;
        }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = runProcess(program, args);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!ok) {
            state.SkipWithError((program + " failed").c_str());
            return;
        }
    }
}

void BM_Vema(benchmark::State &state) {
    startProgram(state, VEMA_PROGRAM, {"--self-test"});
}
void BM_MinimalQtWindow(benchmark::State &state) {
    startProgram(state, MINIMAL_PROGRAM, {});
}
BENCHMARK(BM_Vema)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MinimalQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The console report, keeping each benchmark's median.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv) {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "vema-startup-bench";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    setenv("VEMA_USER_DIR", (work / "user").c_str(), 1);
    setenv("CORVANE_REGISTRY", (work / "registry.ini").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // 20 repetitions of each unless the command line says otherwise.
    std::vector<char *> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=20";
    bool given = false;
    for (char *a : args)
        given = given || std::strncmp(a, "--benchmark_repetitions=", 24) == 0;
    if (!given)
        args.push_back(repetitions);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(work);
    const auto vema = reporter.medians.find("BM_Vema");
    const auto minimal = reporter.medians.find("BM_MinimalQtWindow");
    if (vema != reporter.medians.end() && minimal != reporter.medians.end() && minimal->second > 0)
        std::printf("ratio of medians (vema / minimal Qt window): %.2f\n", vema->second / minimal->second);
    return 0;
}
