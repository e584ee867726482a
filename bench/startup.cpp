// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts programs on the current X display and measures them from outside:
//   startup RUNS program [program...]
// For each run of each program: the time from the start of the process to the
// first frame of its 631-pixel-wide main window, centred on the screen (its
// client area painted teal where the screen is read, a point of its left edge
// just below the screen's middle), and the peak resident memory; on the last
// run, CPU time and wake-ups over ten seconds of idling as well. The screen
// itself is read, not a window: under a window manager the program's window
// may be inside another (a frame, a backdrop), the same point on the screen.
// The programs take turns, run by run, so that a machine that gets busier or
// quieter meanwhile weighs on all of them alike, each run starting with the
// next program. Prints one line per run, then each program's medians, and its
// ratios to the first program's.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double firstFrameMs = -1;
    double peakRssMb = 0;
    double idleCpuMs = 0;
    long idleWakeups = 0;
};

struct Usage {
    double cpuMs = 0;
    long switches = 0;
};

// CPU time and context switches of every thread of a process.
Usage usageOf(pid_t pid)
{
    Usage usage;
    const long ticks = sysconf(_SC_CLK_TCK);
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        const auto close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        std::vector<std::string> fields;
        std::string field;
        for (char c : line.substr(close + 2)) {
            if (c == ' ') {
                fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        if (fields.size() > 12)
            usage.cpuMs += (std::stod(fields[11]) + std::stod(fields[12])) * 1000.0 / double(ticks);
        std::ifstream status(task.path() / "status");
        while (std::getline(status, line))
            if (line.starts_with("voluntary_ctxt_switches:")
                || line.starts_with("nonvoluntary_ctxt_switches:"))
                usage.switches += std::stol(line.substr(line.find(':') + 1));
    }
    return usage;
}

// The point of the screen that the main window's client area paints teal: on
// its left edge, below the screen's middle (inside the client area whatever
// the height of the menu bar above it).
struct Point {
    int16_t x, y;
};

bool tealAt(xcb_connection_t *c, xcb_window_t root, Point at)
{
    auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, at.x, at.y, 1, 1, ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(c, cookie, nullptr);
    if (!reply)
        return false;
    const uint8_t *data = xcb_get_image_data(reply);
    const bool teal
        = xcb_get_image_data_length(reply) >= 3 && data[0] == 128 && data[1] == 128 && data[2] == 0;
    free(reply);
    return teal;
}

Run measure(char *program, bool idle)
{
    Run run;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const Point at{
        int16_t((screen->width_in_pixels - 631) / 2 + 3), int16_t(screen->height_in_pixels / 2 + 20)};
    // The program measured before has gone from the screen.
    for (int i = 0; i < 5000 && tealAt(c, screen->root, at); ++i)
        std::this_thread::sleep_for(std::chrono::microseconds(200));

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        char *command[] = {program, nullptr};
        execvp(program, command);
        _exit(127);
    }

    const auto deadline = start + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
        if (tealAt(c, screen->root, at)) {
            run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    if (idle) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const Usage before = usageOf(pid);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const Usage after = usageOf(pid);
        run.idleCpuMs = after.cpuMs - before.cpuMs;
        run.idleWakeups = after.switches - before.switches;
    } else {
        // Long enough for the window to have settled before it is ended.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakRssMb = double(usage.ru_maxrss) / 1024.0;
    xcb_disconnect(c);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

struct Figures {
    std::vector<double> frames, rss;
    Run last;
};

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup RUNS program [program...]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<char *> programs(argv + 2, argv + argc);
    std::vector<Figures> figures(programs.size());
    for (int i = 0; i < runs; ++i) {
        // Each run starts with the next program: a program that always came
        // right after another (ended a moment before) would be measured with
        // what that one left behind.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t p = (std::size_t(i) + k) % programs.size();
            const Run r = measure(programs[p], i == runs - 1);
            std::printf("  run %d of %s: ", i + 1, programs[p]);
            if (r.firstFrameMs < 0)
                std::printf("the first frame was not seen, ");
            else
                std::printf("first frame %.1f ms, ", r.firstFrameMs);
            std::printf("peak RSS %.1f MB\n", r.peakRssMb);
            if (r.firstFrameMs >= 0)
                figures[p].frames.push_back(r.firstFrameMs);
            figures[p].rss.push_back(r.peakRssMb);
            figures[p].last = r;
        }
    }
    const double baseFrame = median(figures[0].frames);
    const double baseRss = median(figures[0].rss);
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const double frame = median(figures[p].frames);
        const double rss = median(figures[p].rss);
        std::printf(
            "%s: first frame %.1f ms (%.2fx), peak RSS %.1f MB (%.2fx), idle %.1f ms CPU and %ld wake-ups "
            "in 10 s\n",
            programs[p], frame, baseFrame > 0 ? frame / baseFrame : 0.0, rss,
            baseRss > 0 ? rss / baseRss : 0.0, figures[p].last.idleCpuMs, figures[p].last.idleWakeups);
    }
    return 0;
}
