// Key-to-pixels latency of the real window: starts the program on the current X display,
// finds its window, then presses PgUp and PgDn in turn (zoom in, zoom out: each key
// changes the drawing) with XTest and polls the window's image until it differs from
// what it showed before the key. Prints the median and the spread in milliseconds.
//   key_latency [--presses N] [--rows R] -- PROGRAM ARGUMENTS...
// Only a band of R rows through the middle of the window is read back on every poll, so
// a poll costs little against the figure it measures. Run it under Xvfb
// (key_latency.sh does that).
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int presses = 40;
    int rows = 64;
    std::vector<char*> program;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--presses") == 0 && i + 1 < argc) options.presses = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--rows") == 0 && i + 1 < argc) options.rows = std::atoi(argv[++i]);
        else return false;
    }
    for (++i; i < argc; ++i) options.program.push_back(argv[i]);
    options.program.push_back(nullptr);
    return options.program.size() > 1 && options.presses > 0 && options.rows > 0;
}

// A window may vanish between finding it and asking about it (the program makes and
// drops windows while it starts): such errors only make the call fail.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The process id a window carries in _NET_WM_PID, or 0.
long WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == None) return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data != nullptr) XFree(data);
    return pid;
}

// The mapped top-level window of the process, or None.
Window FindWindow(Display* display, pid_t pid) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            WindowPid(display, children[i]) == pid)
            found = children[i];
    }
    if (children != nullptr) XFree(children);
    return found;
}

// The band of rows through the middle of the window, as raw image bytes.
struct Band {
    int y, height, width;
};

bool ReadBand(Display* display, Window window, const Band& band, std::vector<char>& bytes) {
    XImage* image = XGetImage(display, window, 0, band.y, band.width, band.height, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bytes.assign(image->data, image->data + static_cast<size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return true;
}

// Waits until the band has stayed the same for `quietMs`; false after 10 s.
bool WaitUntilSettled(Display* display, Window window, const Band& band, std::vector<char>& settled, int quietMs) {
    std::vector<char> now;
    if (!ReadBand(display, window, band, settled)) return false;
    auto sameSince = Clock::now();
    const auto start = Clock::now();
    while (MillisecondsSince(start) < 10000) {
        Pause(5);
        if (!ReadBand(display, window, band, now)) return false;
        if (now != settled) {
            settled.swap(now);
            sameSince = Clock::now();
        } else if (MillisecondsSince(sameSince) >= quietMs) {
            return true;
        }
    }
    return false;
}

// Presses and releases the key, then polls until the band differs; the time in ms, or a
// negative value when nothing changed within a second.
double TimeOneKey(Display* display, Window window, const Band& band, KeyCode key, const std::vector<char>& before) {
    std::vector<char> now;
    const auto start = Clock::now();
    XTestFakeKeyEvent(display, key, True, 0);
    XTestFakeKeyEvent(display, key, False, 0);
    XFlush(display);
    while (MillisecondsSince(start) < 1000) {
        if (!ReadBand(display, window, band, now)) return -1;
        if (now != before) return MillisecondsSince(start);
    }
    return -1;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * (values.size() - 1) + 0.5));
    return values[at];
}

int Measure(Display* display, Window window, const Options& options) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 1;
    const int rows = std::min(options.rows, attributes.height);
    const Band band{(attributes.height - rows) / 2, rows, attributes.width};
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    const KeyCode keys[2] = {XKeysymToKeycode(display, XK_Prior), XKeysymToKeycode(display, XK_Next)};
    std::vector<double> times;
    std::vector<char> before;
    for (int i = 0; i < options.presses; ++i) {
        if (!WaitUntilSettled(display, window, band, before, 150)) break;
        const double ms = TimeOneKey(display, window, band, keys[i % 2], before);
        if (ms >= 0) times.push_back(ms);
    }
    if (times.empty()) {
        std::fprintf(stderr, "key_latency: no key changed the window\n");
        return 1;
    }
    std::printf("key to changed window pixels (%dx%d window, %zu of %d keys): median %.2f ms, "
                "10%% %.2f ms, 90%% %.2f ms\n",
                attributes.width, attributes.height, times.size(), options.presses, Percentile(times, 0.5),
                Percentile(times, 0.1), Percentile(times, 0.9));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: key_latency [--presses N] [--rows R] -- PROGRAM ARGUMENTS...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (display == nullptr || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "key_latency: no X display with the XTest extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    const pid_t child = fork();
    if (child == 0) {
        execv(options.program[0], options.program.data());
        _exit(127);
    }
    Window window = None;
    for (int i = 0; i < 400 && window == None; ++i, Pause(25)) window = FindWindow(display, child);
    const int status = window == None ? 1 : Measure(display, window, options);
    if (window == None) std::fprintf(stderr, "key_latency: the program's window did not appear\n");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
