// SPDX-License-Identifier: MIT
// Start-up to the first painted frame and peak memory: the game against a plain Qt window of the
// same size, launched alternately so that both see the same machine.
// Usage: bench_startup GAME FLOOR [LAUNCHES]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

struct Launch
{
    double milliseconds;
    double peakMiB;
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

Launch launch(const char *program)
{
    int output[2];
    if (pipe(output) != 0)
        std::exit(2);
    const long long started = monotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        if (!std::getenv("QUOXEL_BENCH_VERBOSE")) {
            // The toolkit's start-up notes, the same for both, would bury the figures.
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
        }
        close(output[0]);
        close(output[1]);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(output[1]);
    char line[64] = {};
    const ssize_t length = read(output[0], line, sizeof line - 1);
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not paint its first frame\n", program);
        std::exit(1);
    }
    return {double(std::atoll(line) - started) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME FLOOR [LAUNCHES]\n", argv[0]);
        return 2;
    }
    const int launches = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    launch(argv[1]); // warm the file cache for both
    launch(argv[2]);
    std::vector<double> ratios, gameTimes, floorTimes, gameMemory, floorMemory;
    for (int i = 0; i < launches; ++i) {
        // Alternate which goes first, so that neither always follows the other.
        const bool gameFirst = i % 2 == 0;
        const Launch first = launch(gameFirst ? argv[1] : argv[2]);
        const Launch second = launch(gameFirst ? argv[2] : argv[1]);
        const Launch &game = gameFirst ? first : second;
        const Launch &floor = gameFirst ? second : first;
        ratios.push_back(game.milliseconds / floor.milliseconds);
        gameTimes.push_back(game.milliseconds);
        floorTimes.push_back(floor.milliseconds);
        gameMemory.push_back(game.peakMiB);
        floorMemory.push_back(floor.peakMiB);
    }

    const double ratio = median(ratios);
    const double gamePeak = median(gameMemory);
    const double floorPeak = median(floorMemory);
    std::printf("\nStart-up to the first painted frame (%s), %d launches each, medians\n",
                std::getenv("QT_QPA_PLATFORM"), launches);
    std::printf("%-16s %12s %14s\n", "", "start-up", "peak memory");
    std::printf("%-16s %9.1f ms %10.1f MiB\n", "game", median(gameTimes), gamePeak);
    std::printf("%-16s %9.1f ms %10.1f MiB\n", "toolkit floor", median(floorTimes), floorPeak);
    std::printf("time: median of the paired ratios %.3f (goal: at most 1.10): %s\n", ratio,
                ratio <= 1.10 ? "met" : "NOT MET");
    std::printf("memory: game %+.1f MiB over the floor (goal: at most +3 MiB): %s\n", gamePeak - floorPeak,
                gamePeak - floorPeak <= 3 ? "met" : "NOT MET");
    return 0;
}
