// What a big save costs the game's start: a fresh start, a start over a 1 MB save the game reads
// and one over a 1 MB save it cannot read (kept aside). Each start runs in a child process of its
// own, so its peak memory is its own: the key-value store opened, the game session made and
// started, and headless frames run until the first room is built (the save document has been read
// by then). Figures are medians of a few starts, with ratios to the fresh start measured in the
// same run (the goal is within 2x): wall-clock times, and the CPU time of the start, which a
// machine shared with other work stretches less (it leaves out the wait for the disk).
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Scripts/RoomsCore/Room.h"
#include "app/GameSession.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/render/NullTextureStore.h"

namespace {

namespace fs = std::filesystem;

fs::path ContentFolder() {
    if (fs::is_directory("content")) return "content";
    return SAWROOMS_CONTENT_DIR;
}

bool RoomBuilt(engine::Engine& engine) {
    engine::Scene* scene = engine.scenes.FindByBuildIndex(app::GameSession::GameSceneIndex);
    if (!scene) return false;
    for (engine::SceneObject* root : scene->RootObjects())
        if (root->Find<Room>()) return true;
    return false;
}

struct Start {
    double milliseconds = 0.0;
    double cpuMilliseconds = 0.0;  // of every thread of the child: what a busy machine does not stretch
    double peakMegabytes = 0.0;
};

double CpuMilliseconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// About 1 MB of text that the game reads: its own keys, and a key of a later version of the game
// that no holder reads (a long list of small records).
std::string ValidDocument() {
    std::string document = "{\n  \"cl\": 3,\n  \"gl\": 4,\n  \"gameCount\": 0,\n  \"CAAB\": [\n    \"speed_up\"\n  ],"
                           "\n  \"c\": 340,\n  \"subs\": 0,\n  \"history\": [";
    for (int room = 0; document.size() < 1000000; ++room)
        document += "\n    {\"room\": " + std::to_string(room % 8) + ", \"won\": true, \"seconds\": 12.5},";
    document += "\n    {}\n  ]\n}";
    return document;
}

// About 1 MB that is no document: a long valid start cut off before its end.
std::string UnreadableDocument() {
    std::string document = ValidDocument();
    document.resize(document.size() - 40);
    return document;
}

// In a child: fills the store, then times one start. The parent reads the time and the peak memory.
Start MeasureOne(const std::string* document) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) std::abort();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        engine::Log::SetEcho(false);
        engine::LogCapture quiet;
        std::string pattern = (fs::temp_directory_path() / "sawrooms-bench-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::_Exit(2);
        if (document) {
            engine::KeyValueStore store(pattern);
            store.WriteString("p", *document);
            store.Flush();
        }
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = CpuMilliseconds();
        bool started = false;
        {
            engine::KeyValueStore store(pattern);
            engine::HeadlessRunner runner;
            engine::NullTextureStore textures;
            app::GameSession session(runner.GetEngine(), ContentFolder(), store, &textures);
            started = session.Start() && runner.RunUntil([&] { return RoomBuilt(runner.GetEngine()); }, 600);
        }
        const double times[2] = {
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count(),
            CpuMilliseconds() - cpuBegin};
        fs::remove_all(pattern);
        if (::write(pipeFds[1], times, sizeof times) != sizeof times) std::_Exit(3);
        std::_Exit(started ? 0 : 4);
    }
    ::close(pipeFds[1]);
    Start start;
    double times[2] = {-1.0, -1.0};
    if (::read(pipeFds[0], times, sizeof times) == sizeof times) {
        start.milliseconds = times[0];
        start.cpuMilliseconds = times[1];
    }
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_save: a start failed (status %d)\n", status);
        std::exit(1);
    }
    start.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return start;
}

Start Median(const std::string* document, int runs) {
    std::vector<double> times, cpuTimes, peaks;
    for (int i = 0; i < runs; ++i) {
        const Start s = MeasureOne(document);
        times.push_back(s.milliseconds);
        cpuTimes.push_back(s.cpuMilliseconds);
        peaks.push_back(s.peakMegabytes);
    }
    auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {median(times), median(cpuTimes), median(peaks)};
}

}  // namespace

int main() {
    constexpr int runs = 7;
    const std::string valid = ValidDocument();
    const std::string unreadable = UnreadableDocument();
    const Start fresh = Median(nullptr, runs);
    const Start big = Median(&valid, runs);
    const Start broken = Median(&unreadable, runs);
    std::printf("%-26s start %8.1f ms  peak %7.1f MB\n", "fresh save", fresh.milliseconds, fresh.peakMegabytes);
    std::printf("%-26s start %8.1f ms  peak %7.1f MB\n", "1 MB valid save", big.milliseconds, big.peakMegabytes);
    std::printf("%-26s start %8.1f ms  peak %7.1f MB\n", "1 MB unreadable save", broken.milliseconds,
                broken.peakMegabytes);
    std::printf("save-start-ms-fresh: %.1f\n", fresh.milliseconds);
    std::printf("save-start-ms-1mb-valid: %.1f\n", big.milliseconds);
    std::printf("save-start-ms-1mb-unreadable: %.1f\n", broken.milliseconds);
    std::printf("save-start-ratio-1mb-valid: %.2f\n", big.milliseconds / fresh.milliseconds);
    std::printf("save-start-ratio-1mb-unreadable: %.2f\n", broken.milliseconds / fresh.milliseconds);
    std::printf("save-start-cpu-ms-fresh: %.1f\n", fresh.cpuMilliseconds);
    std::printf("save-start-cpu-ratio-1mb-valid: %.2f\n", big.cpuMilliseconds / fresh.cpuMilliseconds);
    std::printf("save-start-cpu-ratio-1mb-unreadable: %.2f\n", broken.cpuMilliseconds / fresh.cpuMilliseconds);
    std::printf("save-peak-mb-fresh: %.1f\n", fresh.peakMegabytes);
    std::printf("save-peak-ratio-1mb-valid: %.2f\n", big.peakMegabytes / fresh.peakMegabytes);
    std::printf("save-peak-ratio-1mb-unreadable: %.2f\n", broken.peakMegabytes / fresh.peakMegabytes);
    return 0;
}
