// SPDX-License-Identifier: GPL-3.0-or-later
// The harness: measures the program and its two bare-toolkit floors from outside, in the same
// run, rounds interleaved, and prints one table of medians, ranges and ratios. The floor a note
// window is held to is the same window built the plain Qt way; the bare text area stays beside
// it as a reference row.
//
// Every run of a program gets an Xvfb of its own, so the X server's growth is that program's.
// Times are taken on this side: exec or the XTest button release, to the MapNotify of the
// window (seen through SubstructureNotify on the root window) or to the end of the process.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string lumvik, floor, scan, longline, find;
    int rounds = 5;
    int files = 10000;    // the folder of the start-up with OpenToday and of the scan
    int notesFew = 100;   // notes for memory, Exit and Open All
    int notesMany = 1000; // notes for memory and Open All
    int timedClicks = 30; // New Note clicks timed, each after the program has gone idle
    std::string only;     // a group of measures alone: start, new, memory, exit, openall, scan, longline or find
    bool runs(const std::string &group) const { return only.empty() || only == group; }
};

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void die(const std::string &why) { throw std::runtime_error(why); }

// ---- /proc ----

long procField(pid_t pid, const char *key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0)
            return std::atol(line.c_str() + n + 1);
    return -1;
}

long rssKb(pid_t pid) { return procField(pid, "VmRSS"); }

long cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    const size_t close = all.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::atol(field.c_str());
        if (i == 15)
            stime = std::atol(field.c_str());
    }
    return utime + stime;
}

// Waits until neither process has used CPU for `quiet` polls in a row.
void settle(pid_t a, pid_t b, int pollMs, int quiet)
{
    long last = -2;
    int still = 0;
    for (int i = 0; i < 10000 / pollMs && still < quiet; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
        const long now = cpuTicks(a) + cpuTicks(b);
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

// ---- X ----

struct Display {
    pid_t xvfb = -1;
    std::string name;
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;

    Display()
    {
        int fds[2];
        if (pipe(fds) != 0)
            die("pipe");
        xvfb = fork();
        if (xvfb == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buf[32] = {};
        ssize_t got = 0;
        while (got < static_cast<ssize_t>(sizeof buf) - 1) {
            const ssize_t n = read(fds[0], buf + got, sizeof buf - 1 - got);
            if (n <= 0 || std::strchr(buf, '\n'))
                break;
            got += n;
        }
        close(fds[0]);
        if (!std::strchr(buf, '\n'))
            die("Xvfb did not start");
        // Not ":" + ...: GCC 12 warns falsely (-Wrestrict) about that concatenation here.
        name = std::to_string(std::atoi(buf)).insert(0, 1, ':');
        c = xcb_connect(name.c_str(), nullptr);
        if (xcb_connection_has_error(c))
            die("cannot connect to " + name);
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        sync();
    }

    ~Display()
    {
        xcb_disconnect(c);
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }

    void sync() { free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

    // The next top-level window mapped (menus and tips left out; with popup, only those), or 0
    // on time-out.
    xcb_window_t waitMap(int timeoutMs, double *at, bool popup = false)
    {
        const double end = nowMs() + timeoutMs;
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
                const bool map = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
                const xcb_window_t w = map && bool(m->override_redirect) == popup ? m->window : 0;
                free(e);
                if (w) {
                    *at = nowMs();
                    return w;
                }
            }
            const double left = end - nowMs();
            if (left <= 0)
                return 0;
            pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&p, 1, static_cast<int>(left) + 1);
        }
    }

    void pointer(uint8_t type, uint8_t detail, int x = 0, int y = 0)
    {
        xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, root, static_cast<int16_t>(x), static_cast<int16_t>(y),
                            0);
    }

    // Presses and releases the left button at x,y of the root window; returns when the release went out.
    double click(int x, int y)
    {
        pointer(XCB_MOTION_NOTIFY, 0, x, y);
        pointer(XCB_BUTTON_PRESS, 1);
        sync();
        const double at = nowMs();
        pointer(XCB_BUTTON_RELEASE, 1);
        xcb_flush(c);
        return at;
    }

    // The key that gives a Latin-1 character unshifted.
    xcb_keycode_t keycode(char ch)
    {
        const xcb_setup_t *setup = xcb_get_setup(c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto *r =
            xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
        if (!r)
            die("no keyboard mapping");
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(r);
        xcb_keycode_t found = 0;
        for (int k = 0; k < count && !found; ++k)
            if (syms[k * r->keysyms_per_keycode] == xcb_keysym_t(ch))
                found = xcb_keycode_t(setup->min_keycode + k);
        free(r);
        if (!found)
            die(std::string("no key for ") + ch);
        return found;
    }

    // Presses and releases a key; returns when the press went out.
    double key(char ch)
    {
        const xcb_keycode_t k = keycode(ch);
        sync();
        const double at = nowMs();
        xcb_test_fake_input(c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_RELEASE, k, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_flush(c);
        return at;
    }

    // The pointer off every window, so no tip or hover state costs anything while we wait.
    void away()
    {
        pointer(XCB_MOTION_NOTIFY, 0, 0, 0);
        xcb_flush(c);
    }

    std::pair<int, int> origin(xcb_window_t w)
    {
        auto *r = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
        if (!r)
            die("window gone");
        const std::pair<int, int> at{r->dst_x, r->dst_y};
        free(r);
        return at;
    }
};

// ---- the programs ----

// A program folder: the program file copied in (the program keeps its notes beside itself),
// with `notes` note files.
struct Folder {
    fs::path dir;
    Folder(const fs::path &base, const std::string &name, const Options &o, int notes) : dir(base / name)
    {
        fs::create_directories(dir);
        fs::copy_file(o.lumvik, dir / "lumvik", fs::copy_options::overwrite_existing);
        // The program's own files beside it, as in its build folder: the date scan's program
        // and the print module.
        for (const char *own : {"lumvik-datescan", "lumvik-print.so"})
            if (fs::exists(fs::path(o.lumvik).parent_path() / own))
                fs::copy_file(fs::path(o.lumvik).parent_path() / own, dir / own, fs::copy_options::overwrite_existing);
        fs::copy_file(o.floor, dir / "lvfloor", fs::copy_options::overwrite_existing);
        for (int i = 1; i <= notes; ++i) {
            std::ofstream f(dir / ("note" + std::to_string(i) + ".sav"), std::ios::binary);
            // Dated, but never today.
            f << "[LUMVIK NOTE]\r\n[HEADER] Note " << i << "\r\n[DATESPECIFIC] 01/01/01\r\n"
              << "[FONTDATA] \"MS Sans Serif\" \"8\" \"False\" \"False\"\r\n"
              << "Milk\r\nBread\r\nCall the garage about the brakes before Friday\r\n";
        }
    }
};

// The program, the plain-Qt window floor (lvfloor --window) and the bare floor (lvfloor).
enum class Side { Lumvik, Window, Floor };
const char *sideName(Side s) { return s == Side::Lumvik ? "lumvik" : s == Side::Window ? "window" : "floor"; }

// Open All of more files than this asks "Open all N notes?" first.
constexpr int kOpenAllAsksAbove = 500;

// Places in the toolbar window's client area (the floor puts its buttons at the same places).
constexpr int kNewX = 34, kOpenAllX = 90, kExitX = 146, kPictureY = 34;

// A desktop session's runtime folder (/run/user/UID) is a tmpfs, and the program keeps its
// instance lock there; /dev/shm stands in for it where there is one.
fs::path runtimeFolder(const fs::path &home)
{
    const fs::path shm = "/dev/shm";
    if (!fs::is_directory(shm))
        return home / "runtime";
    return shm / ("lvbench-" + std::to_string(getpid()) + "-runtime");
}

struct Run {
    Display &x;
    fs::path runtime;
    pid_t pid = -1;
    int pidfd = -1;
    int toolX = 0, toolY = 0;
    double startMs = 0;

    // With keepState, what the last run kept in the state folder stays (the date index).
    Run(Display &display, Side side, const Folder &folder, const fs::path &home, bool openToday, bool keepState = false)
        : x(display), runtime(runtimeFolder(home))
    {
        if (!keepState)
            fs::remove_all(home);
        else if (fs::exists(home))
            for (const fs::directory_entry &e : fs::directory_iterator(home))
                if (e.path().filename() != "state")
                    fs::remove_all(e.path());
        fs::remove_all(runtime);
        fs::create_directories(home / "config/Dabbit");
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        if (openToday)
            std::ofstream(home / "config/Dabbit/Dabbit.conf") << "[Settings]\nOpenToday=1\n";
        const fs::path program = folder.dir / (side == Side::Lumvik ? "lumvik" : "lvfloor");
        const char *mode = side == Side::Window ? "--window" : nullptr;
        const double t0 = nowMs();
        pid = fork();
        if (pid == 0) {
            setenv("DISPLAY", x.name.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
            // The claim of the one running copy lives there, and would otherwise land in the
            // real one of whoever runs the bench.
            setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("QT_QPA_PLATFORMTHEME", "", 1);
            setenv("LANG", "C.UTF-8", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
            unsetenv("SESSION_MANAGER");
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execl(program.c_str(), program.c_str(), mode, static_cast<char *>(nullptr));
            _exit(127);
        }
        pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
        double at = 0;
        const xcb_window_t tool = x.waitMap(30000, &at);
        if (!tool)
            die(std::string(sideName(side)) + ": no window within 30 s");
        startMs = at - t0;
        std::tie(toolX, toolY) = x.origin(tool);
    }

    ~Run()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (pidfd >= 0)
            close(pidfd);
        std::error_code ignored;
        fs::remove_all(runtime, ignored);
    }

    void settle(int pollMs = 50, int quiet = 4) { ::settle(pid, x.xvfb, pollMs, quiet); }

    // Clicks at a place of the toolbar window and waits for `windows` new windows; the time to the last.
    double clickFor(int px, int windows)
    {
        const double ms = mapsFrom(x.click(toolX + px, toolY + kPictureY), windows);
        x.away();
        return ms;
    }

    double newNote() { return clickFor(kNewX, 1); }

    // New Note clicked again as soon as its window showed, sooner than any hand could. Now and
    // then a click that comes within a millisecond of the last note's map opens no note: its press
    // and release reach the program, but the new note's activation (with no window manager, done
    // by the toolkit once the note is mapped) comes between them, and a picture that loses the
    // keyboard while pressed lets go without a click; with the activation left out no click was
    // lost in 14 runs. Such a click is counted in a row of its own and made again once the
    // program is idle, so that the notes are there for what is measured with them.
    int lostClicks = 0;
    void newNoteAtOnce()
    {
        for (int tries = 0; tries < 3; ++tries) {
            double at = x.click(toolX + kNewX, toolY + kPictureY);
            const bool shown = x.waitMap(5000, &at) != 0;
            x.away();
            if (shown)
                return;
            ++lostClicks;
            settle(20, 3);
        }
        die("New Note clicked three times: no window shown");
    }

    // Waits for `windows` new windows from t0 on; the time to the last.
    double mapsFrom(double t0, int windows)
    {
        double at = t0;
        for (int i = 0; i < windows; ++i)
            if (!x.waitMap(120000, &at))
                die("window " + std::to_string(i + 1) + " of " + std::to_string(windows) + " not shown");
        return at - t0;
    }

    // The program's Open All: the Extras picture, then "&Open", then "Op&en All notes". A menu
    // acts on the key's press, so the time runs from the press of E.
    double openAll(int windows)
    {
        double at = 0;
        x.click(toolX + kOpenAllX, toolY + kPictureY);
        if (!x.waitMap(10000, &at, true))
            die("no Extras menu");
        x.away();
        settle(20, 3);
        x.key('o');
        if (!x.waitMap(10000, &at, true))
            die("no Open menu");
        settle(20, 3);
        const double pressed = x.key('e');
        if (windows <= kOpenAllAsksAbove)
            return mapsFrom(pressed, windows);
        // Of more files the program asks first; the time runs from the Yes.
        if (!x.waitMap(10000, &at))
            die("no question before Open All");
        settle(20, 3);
        return mapsFrom(x.key('y'), windows);
    }

    // Exit, from the click to the end of the process (its pidfd turns readable when it has
    // exited): what a person and a session manager wait for, not only the end of the event loop.
    double exit()
    {
        const double t0 = x.click(toolX + kExitX, toolY + kPictureY);
        pollfd p{pidfd, POLLIN, 0};
        if (poll(&p, 1, 30000) != 1)
            die("the program did not end");
        const double ms = nowMs() - t0;
        waitpid(pid, nullptr, 0);
        pid = -1;
        return ms;
    }

    std::pair<long, long> memory()
    {
        settle();
        return {rssKb(pid), rssKb(x.xvfb)};
    }
};

// ---- results ----

struct Results {
    std::vector<std::string> order;
    std::map<std::string, std::map<std::string, std::vector<double>>> values;
    // A row, with no figures yet for either side.
    std::vector<double> &row(const std::string &measure, Side side)
    {
        if (!values.count(measure))
            order.push_back(measure);
        return values[measure][sideName(side)];
    }
    void add(const std::string &measure, Side side, double v) { row(measure, side).push_back(v); }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string figure(const std::vector<double> &v)
{
    if (v.empty())
        return "not measured";
    char buf[96];
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    std::snprintf(buf, sizeof buf, "%.1f (%.1f-%.1f)", median(v), *lo, *hi);
    return buf;
}

std::string ratioOf(const std::vector<double> &a, const std::vector<double> &b)
{
    if (a.empty() || b.empty() || median(b) <= 0)
        return "-";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2fx", median(a) / median(b));
    return buf;
}

// Where a measure has figures of the plain-Qt window floor, that floor stands beside the
// program and the bare floor follows in a row of its own; elsewhere (the scans) the one floor.
void print(const Results &r, const Options &o)
{
    std::printf("\n%d rounds; figures are medians over rounds (min-max); ratio = program / floor\n\n", o.rounds);
    std::printf("%-68s %-26s %-26s %s\n", "measure", "Lumvik", "floor: plain-Qt window", "ratio");
    for (const std::string &m : r.order) {
        const auto &sides = r.values.at(m);
        const auto get = [&](const char *s) { return sides.count(s) ? sides.at(s) : std::vector<double>{}; };
        const std::vector<double> a = get("lumvik"), window = get("window"), bare = get("floor");
        const bool both = sides.count("window") > 0;
        const std::vector<double> &b = both ? window : bare;
        std::printf("%-68s %-26s %-26s %s\n", m.c_str(), figure(a).c_str(), figure(b).c_str(), ratioOf(a, b).c_str());
        if (both)
            std::printf("%-68s %-26s %-26s %s\n", "  beside the bare text-area floor", "", figure(bare).c_str(),
                        ratioOf(a, bare).c_str());
    }
}

// The goals, reported and not asserted: memory per note and New Note within 1.1x the plain-Qt
// window, Exit with no note open within 1.1x the bare floor and with notes open within 1.3x, the
// start-up over the note files with OpenToday within 1.1x the bare floor.
void printTargets(const Results &r, const Options &o)
{
    struct Target {
        std::string measure;
        const char *floor;
        double most;
    };
    const std::string few = std::to_string(o.notesFew), many = std::to_string(o.notesMany);
    const Target targets[] = {
        {"memory per note, " + few + " notes: both (KB)", "window", 1.1},
        {"memory per note, " + many + " notes: both (KB)", "window", 1.1},
        {"New Note click -> window shown (ms)", "window", 1.1},
        {"Exit click -> process ended, no note open (ms)", "floor", 1.1},
        {"Exit click -> process ended, " + few + " notes open (ms)", "floor", 1.3},
        {"start-up, " + std::to_string(o.files) + " note files, OpenToday (ms)", "floor", 1.1},
    };
    std::printf("\ntargets (reported, not asserted)\n");
    for (const Target &t : targets) {
        if (!r.values.count(t.measure))
            continue;
        const auto &sides = r.values.at(t.measure);
        if (!sides.count("lumvik") || !sides.count(t.floor) || sides.at(t.floor).empty() ||
            median(sides.at(t.floor)) <= 0)
            continue;
        const double ratio = median(sides.at("lumvik")) / median(sides.at(t.floor));
        std::printf("%-68s %.2fx the %s floor, at most %.1fx: %s\n", t.measure.c_str(), ratio,
                    std::string(t.floor) == "window" ? "plain-Qt window" : "bare", t.most,
                    ratio <= t.most ? "met" : "NOT met");
    }
}

void addMemory(Results &r, Side side, int notes, std::pair<long, long> before, std::pair<long, long> after)
{
    const double client = double(after.first - before.first) / notes;
    const double server = double(after.second - before.second) / notes;
    const std::string at = "memory per note, " + std::to_string(notes) + " notes";
    r.add(at + ": client (KB)", side, client);
    r.add(at + ": X server (KB)", side, server);
    r.add(at + ": both (KB)", side, client + server);
}

// New notes up to `notes`, the first `timed` of them timed each after the program went idle,
// the others clicked for as soon as the last one showed.
void fillNotes(Run &run, Results &r, Side side, int notes, int from, int timed)
{
    std::vector<double> clicks;
    for (int i = from; i < notes; ++i) {
        if (i < timed) {
            run.settle(20, 3);
            clicks.push_back(run.newNote());
        } else {
            run.newNoteAtOnce();
        }
    }
    if (!clicks.empty())
        r.add("New Note click -> window shown (ms)", side, median(clicks));
    r.add("New Note clicks at once not taken, clicked again (count)", side, run.lostClicks);
}

void round(Results &r, const Options &o, Side side, const fs::path &base, const Folder &empty, const Folder &full,
           const Folder &few, const Folder &many)
{
    const fs::path home = base / "home";
    const std::string few_ = std::to_string(o.notesFew), many_ = std::to_string(o.notesMany);
    if (o.runs("start") || o.runs("exit")) {
        Display x;
        Run run(x, side, empty, home, false);
        r.add("start-up: exec -> toolbar window shown (ms)", side, run.startMs);
        run.settle();
        r.add("Exit click -> process ended, no note open (ms)", side, run.exit());
    }
    if (o.runs("start")) {
        const std::string files = std::to_string(o.files);
        {
            Display x;
            Run run(x, side, full, home, true);
            r.add("start-up, " + files + " note files, OpenToday, first start (ms)", side, run.startMs);
            // Once idle, the program has kept what it keeps for the next start.
            run.settle();
        }
        Display x;
        Run run(x, side, full, home, true, true);
        r.add("start-up, " + files + " note files, OpenToday (ms)", side, run.startMs);
    }
    if (o.runs("new") || o.runs("memory") || o.runs("exit")) {
        Display x;
        Run run(x, side, empty, home, false);
        const auto before = run.memory();
        fillNotes(run, r, side, o.notesFew, 0, o.timedClicks);
        addMemory(r, side, o.notesFew, before, run.memory());
        r.add("Exit click -> process ended, " + few_ + " notes open (ms)", side, run.exit());
    }
    if (o.runs("memory")) {
        Display x;
        Run run(x, side, empty, home, false);
        const auto before = run.memory();
        fillNotes(run, r, side, o.notesMany, 0, 0);
        addMemory(r, side, o.notesMany, before, run.memory());
    }
    if (!o.runs("openall"))
        return;
    std::vector<double> openAll;
    for (const Folder *f : {&few, &many}) {
        const std::string what = "Open All, " + (f == &few ? few_ : many_) + " files -> last window shown (ms)";
        const int notes = f == &few ? o.notesFew : o.notesMany;
        Display x;
        Run run(x, side, *f, home, false);
        run.settle();
        openAll.push_back(side == Side::Lumvik ? run.openAll(notes) : run.clickFor(kOpenAllX, notes));
        r.add(what, side, openAll.back());
    }
    // Linear would be many / few; each round's own quotient.
    r.add("Open All, " + many_ + " / " + few_ + " files (times)", side, openAll[1] / openAll[0]);
}

// What an in-process measuring program prints: "name t1 t2 ..." per measure, in its order.
std::vector<std::pair<std::string, std::vector<double>>> readMeasures(const std::string &cmd,
                                                                      const std::string &program)
{
    FILE *p = popen(cmd.c_str(), "r");
    if (!p)
        die("cannot run " + program);
    std::vector<std::pair<std::string, std::vector<double>>> measures;
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
        std::istringstream in(line);
        std::string name;
        in >> name;
        std::vector<double> values;
        double v;
        while (in >> v)
            values.push_back(v);
        measures.emplace_back(name, values);
    }
    if (pclose(p) != 0)
        die(program + " failed");
    return measures;
}

// The in-process scans: lvscan prints the floor first; every other measure gets a row beside
// the floor's figures.
void scan(Results &r, const Options &o, const Folder &full)
{
    const std::string cmd = "'" + o.scan + "' '" + full.dir.string() + "' " + std::to_string(o.rounds);
    const std::map<std::string, std::string> labels = {
        {"datescan", "date scan (3 lines + date test)"},
        {"history-scan", "history: only its scan with 2 lines"},
    };
    const std::string over = " over " + std::to_string(o.files) + " files, in-process (ms)";
    std::vector<double> floor;
    for (const auto &[name, times] : readMeasures(cmd, "lvscan")) {
        if (name == "floor") {
            floor = times;
            continue;
        }
        const std::string row = (labels.count(name) ? labels.at(name) : name) + over;
        r.row(row, Side::Lumvik) = times;
        r.row(row, Side::Floor) = floor;
    }
}

// ---- Find Notes ----

// lvfind prints "name t1 t2 ..." per measure over a folder of notes it writes itself: the first
// list beside grep over the same folder, the keystrokes against their target, the memory beside
// the notes' bytes on disk.
void find(Results &r, const Options &o, const fs::path &base)
{
    const fs::path dir = base / "find";
    const std::string cmd = "'" + o.find + "' '" + dir.string() + "' " + std::to_string(o.files) + " " +
                            std::to_string(o.rounds) + " 2>/dev/null";
    std::map<std::string, std::vector<double>> got;
    for (auto &[name, values] : readMeasures(cmd, "lvfind"))
        got[name] = std::move(values);
    const std::string n = std::to_string(o.files);
    const auto row = [&](const std::string &label, const char *mine, const char *floor) {
        r.row(label, Side::Lumvik) = got[mine];
        if (floor)
            r.row(label, Side::Floor) = got[floor];
    };
    row("Find: first list, one word, " + n + " notes (ms); floor grep -rilF", "first-list", "grep");
    row("Find: file watches set after it, in all (ms)", "watches", nullptr);
    row("Find: the longest pause while they are set (ms)", "watch-pause", nullptr);
    row("Find: keystroke typing a word, median (ms; target 16)", "keystroke-typing", nullptr);
    row("Find: keystroke typing a word, slowest letter (ms)", "keystroke-typing-slowest", nullptr);
    row("Find: keystroke taking a letter back, all notes (ms)", "keystroke-back", nullptr);
    row("Find: keystroke adding a second word (ms)", "keystroke-second-word", nullptr);
    row("Find: keystroke for a word in no note (ms)", "keystroke-nowhere", nullptr);
    row("Find: keystroke after a note was written in place (ms)", "keystroke-after-write", nullptr);
    row("Find: keystroke the moment a save replaced a note (ms)", "keystroke-at-save", nullptr);
    row("Find: keystroke 100 ms after a save replaced a note (ms)", "keystroke-after-save", nullptr);
    row("Find: index memory (KB); floor the notes' bytes on disk", "index-memory", "disk-bytes");
    row("Find: window memory, watches included (KB); floor the same", "window-memory", "disk-bytes");
}

// A note of one 1 MB line, in-process (lvlongline prints "measure<TAB>note<TAB>t1 t2 ..."): the
// open and a key at either end. No floor: a bare text area is what the program's note window is.
void longLine(Results &r, const Options &o)
{
    const std::string cmd = "'" + o.longline + "' " + std::to_string(o.rounds);
    FILE *p = popen(cmd.c_str(), "r");
    if (!p)
        die("cannot run lvlongline");
    const std::map<std::string, std::string> labels = {
        {"open", "open (zDoOpen) -> painted"},
        {"key at start", "a key at its start -> painted"},
        {"key at end", "a key at its end -> painted"},
    };
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
        std::istringstream in(line);
        std::string measure, note;
        if (!std::getline(in, measure, '\t') || !std::getline(in, note, '\t'))
            continue;
        std::vector<double> &row =
            r.row(note + ": " + (labels.count(measure) ? labels.at(measure) : measure) + " (ms)", Side::Lumvik);
        double v;
        while (in >> v)
            row.push_back(v);
    }
    if (pclose(p) != 0)
        die("lvlongline failed");
}

} // namespace

int main(int argc, char *argv[])
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> std::string {
            if (i + 1 >= argc)
                die(a + " needs a value");
            return argv[++i];
        };
        if (a == "--lumvik")
            o.lumvik = fs::absolute(next());
        else if (a == "--floor")
            o.floor = fs::absolute(next());
        else if (a == "--scan")
            o.scan = fs::absolute(next());
        else if (a == "--longline")
            o.longline = fs::absolute(next());
        else if (a == "--find")
            o.find = fs::absolute(next());
        else if (a == "--small") {
            o.rounds = 2;
            o.files = 200;
            o.notesFew = 10;
            o.notesMany = 30;
            o.timedClicks = 5;
        } else if (a == "--only")
            o.only = next();
        else if (a == "--rounds")
            o.rounds = std::atoi(next().c_str());
        else {
            std::fprintf(stderr,
                         "usage: lvbench --lumvik PATH --floor PATH --scan PATH [--small] [--rounds N] [--longline "
                         "PATH] [--find PATH] [--only start|new|memory|exit|openall|scan|longline|find]\n");
            return 2;
        }
    }
    if (o.lumvik.empty() || o.floor.empty() || o.scan.empty()) {
        std::fprintf(stderr, "lvbench: --lumvik, --floor and --scan are needed\n");
        return 2;
    }
    char pattern[] = "/tmp/lvbench.XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path base = pattern;
    int status = 0;
    try {
        const Folder empty(base, "empty", o, 0), full(base, "full", o, o.files), few(base, "few", o, o.notesFew),
            many(base, "many", o, o.notesMany);
        // A person's notes were written well before the start; the program reads those changed
        // within its last 2 s at every start.
        if (o.runs("start"))
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        Results r;
        for (int i = 0; i < o.rounds; ++i) {
            std::fprintf(stderr, "round %d of %d\n", i + 1, o.rounds);
            // Who goes first turns, so no side always meets the warmer machine.
            const Side sides[] = {Side::Lumvik, Side::Window, Side::Floor};
            for (int k = 0; k < 3; ++k)
                round(r, o, sides[(i + k) % 3], base, empty, full, few, many);
        }
        if (o.runs("scan"))
            scan(r, o, full);
        if (o.runs("longline") && !o.longline.empty())
            longLine(r, o);
        if (o.runs("find") && !o.find.empty())
            find(r, o, base);
        print(r, o);
        printTargets(r, o);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "lvbench: %s\n", e.what());
        status = 1;
    }
    fs::remove_all(base);
    return status;
}
