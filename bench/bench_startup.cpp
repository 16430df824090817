// SPDX-License-Identifier: MIT
// Start-up to the first painted frame and peak memory: the game against the toolkit's floor (the
// same widgets, built by plain Qt code) and a window of one line, launched in turn so that all
// three see the same machine; then the game in German against the game in English, alike.
// Usage: bench_startup GAME FLOOR ONE-LINE-WINDOW [LAUNCHES]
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

// `language`, when given, is the child's LANGUAGE ("" for English), under LANG=C.UTF-8 and without
// LC_ALL or LC_MESSAGES, so that only the language differs, whichever locales are installed.
Launch launch(const char *program, const char *language = nullptr)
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
        if (language) {
            setenv("LANG", "C.UTF-8", 1);
            setenv("LANGUAGE", language, 1);
            unsetenv("LC_ALL");
            unsetenv("LC_MESSAGES");
        }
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

struct Series
{
    std::vector<double> ratios, times, memory;
};

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s GAME FLOOR ONE-LINE-WINDOW [LAUNCHES]\n", argv[0]);
        return 2;
    }
    const int launches = argc > 4 ? std::max(1, std::atoi(argv[4])) : 21;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const char *programs[] = {argv[1], argv[2], argv[3]};
    for (const char *program : programs)
        launch(program); // warm the file cache for all three
    Series series[3];
    for (int i = 0; i < launches; ++i) {
        // Each round launches all three, in an order that turns, so that none always comes first.
        Launch round[3];
        for (int k = 0; k < 3; ++k) {
            const int which = (i + k) % 3;
            round[which] = launch(programs[which]);
        }
        for (int which = 0; which < 3; ++which) {
            series[which].ratios.push_back(round[0].milliseconds / round[which].milliseconds);
            series[which].times.push_back(round[which].milliseconds);
            series[which].memory.push_back(round[which].peakMiB);
        }
    }

    const char *names[] = {"game", "same widgets", "one-line window"};
    std::printf("\nStart-up to the first painted frame (%s), %d launches each, medians\n",
                std::getenv("QT_QPA_PLATFORM"), launches);
    std::printf("%-16s %12s %14s %16s\n", "", "start-up", "peak memory", "game's ratio");
    for (int which = 0; which < 3; ++which) {
        std::printf("%-16s %9.1f ms %10.1f MiB %16.3f\n", names[which], median(series[which].times),
                    median(series[which].memory), median(series[which].ratios));
    }
    const double ratio = median(series[1].ratios);
    const double extra = median(series[0].memory) - median(series[1].memory);
    std::printf("time: against the same widgets %.3f (goal: at most 1.03): %s\n", ratio,
                ratio <= 1.03 ? "met" : "NOT MET");
    std::printf("memory: game %+.2f MiB over the same widgets (goal: at most +0.5 MiB): %s\n", extra,
                extra <= 0.5 ? "met" : "NOT MET");

    // The game in German against the game in English: what German adds is the reading of the
    // game's catalogue and the toolkit's, and the longer texts laid out.
    const char *languages[] = {"", "de"};
    Series byLanguage[2];
    for (int i = 0; i < launches; ++i) {
        Launch round[2];
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            round[which] = launch(argv[1], languages[which]);
        }
        for (int which = 0; which < 2; ++which) {
            byLanguage[which].ratios.push_back(round[which].milliseconds / round[0].milliseconds);
            byLanguage[which].times.push_back(round[which].milliseconds);
            byLanguage[which].memory.push_back(round[which].peakMiB);
        }
    }
    std::printf("\nThe game's start-up by language, %d launches each, medians\n", launches);
    std::printf("%-22s %12s %14s %16s\n", "", "start-up", "peak memory", "against English");
    for (int which = 0; which < 2; ++which) {
        std::printf("%-22s %9.1f ms %10.1f MiB %16.3f\n", which == 0 ? "English" : "German (LANGUAGE=de)",
                    median(byLanguage[which].times), median(byLanguage[which].memory),
                    median(byLanguage[which].ratios));
    }
    const double german = median(byLanguage[1].ratios);
    std::printf("time: German against English %.3f (goal: at most 1.03): %s\n", german,
                german <= 1.03 ? "met" : "NOT MET");
    return 0;
}
