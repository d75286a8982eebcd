// Starts a program and tells, from the X server's own events, when its window appeared:
//   first_paint [--stay] TITLE COMMAND [ARGUMENT...]
// prints one line "mapped MS painted MS cpu MS outlines N" once the first top-level window of
// the program whose title begins with TITLE is mapped and then first drawn into (its first
// damage), in milliseconds since the start; cpu is the processor time the program has taken by
// then. N counts the program's unframed (override-redirect) windows
// mapped until then: the outline of an opening zoom is one. Then the program is stopped, or with
// --stay left running until this tool is told to end (SIGTERM, SIGINT) or the program ends.
// Exit status 0 when the window painted, 1 when the program ended first or after 30 s.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/qt/detail/xcb_reply.h"

namespace {

using forms_detail::Own;

using Clock = std::chrono::steady_clock;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const auto r = Own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
    const auto r =
        Own(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 256), nullptr));
    if (!r) {
        return {};
    }
    return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                       size_t(xcb_get_property_value_length(r.get())));
}

double Ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Processor time of all the program's threads so far: less swayed by a busy machine than the
// wall-clock times.
double CpuMs(pid_t pid) {
    double ns = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        double run = 0;
        if (std::ifstream(task.path() / "schedstat") >> run) {
            ns += run;
        }
    }
    return ns / 1e6;
}

void Stop(pid_t child) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    first += stay;
    if (argc - first < 2) {
        std::fprintf(stderr, "usage: first_paint [--stay] TITLE COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const std::string_view title = argv[first];
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "first_paint: no X display\n");
        return 2;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    const auto damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "first_paint: the X server has no DAMAGE extension\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    const xcb_atom_t netPid = Atom(c, "_NET_WM_PID");
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    xcb_flush(c);

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        sigprocmask(SIG_UNBLOCK, &signals, nullptr);
        close(xcb_get_file_descriptor(c));
        execvp(argv[first + 1], argv + first + 1);
        _exit(127);
    }

    std::set<xcb_window_t> windows;  // the top-level windows made since the start
    const auto isOurs = [&](xcb_window_t w) {
        const std::string pid = Property(c, w, netPid, XCB_ATOM_CARDINAL);
        uint32_t value = 0;
        if (pid.size() == 4) {
            std::memcpy(&value, pid.data(), 4);
        }
        return value == uint32_t(child);
    };
    const auto titled = [&](xcb_window_t w) {
        std::string name = Property(c, w, netName, utf8);
        if (name.empty()) {
            name = Property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        }
        return name.starts_with(title);
    };
    xcb_window_t main = XCB_NONE;
    double mapped = 0;
    double painted = 0;
    int outlines = 0;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* raw = xcb_poll_for_event(c);
        if (!raw) {
            if (xcb_connection_has_error(c) || waitpid(child, nullptr, WNOHANG) != 0) {
                std::fprintf(stderr, "first_paint: %s ended before its window painted\n",
                             argv[first + 1]);
                return 1;
            }
            if (main != XCB_NONE && Ms(start) > mapped + 2000) {
                // Drawn before this tool could watch it: count the paint with the map.
                painted = mapped;
                break;
            }
            if (Ms(start) > 30000) {
                std::fprintf(stderr, "first_paint: no window of %s in 30 s\n", argv[first + 1]);
                Stop(child);
                return 1;
            }
            poll(&fd, 1, 20);
            continue;
        }
        const auto event = Own(raw);
        const int type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(raw);
            if (e->parent != root) {
                continue;
            }
            windows.insert(e->window);
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(c, e->window, XCB_CW_EVENT_MASK, &mask);
            xcb_damage_create(c, xcb_generate_id(c), e->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            // On a busy machine the window may be mapped before this tool heard of it.
            const auto attributes = Own(xcb_get_window_attributes_reply(
                c, xcb_get_window_attributes(c, e->window), nullptr));
            if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED &&
                !attributes->override_redirect && main == XCB_NONE && titled(e->window)) {
                main = e->window;
                mapped = Ms(start);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(raw);
            if (!windows.count(e->window)) {
                continue;
            }
            if (e->event == root) {  // the same map also reaches the window itself
                if (e->override_redirect && isOurs(e->window)) {
                    ++outlines;
                }
            } else if (main == XCB_NONE && !e->override_redirect && titled(e->window)) {
                main = e->window;
                mapped = Ms(start);
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(raw);
            if (main == XCB_NONE || e->drawable != main) {
                // Drawn while not yet known as the window waited for: report the next drawing.
                xcb_damage_subtract(c, e->damage, XCB_NONE, XCB_NONE);
                xcb_flush(c);
                continue;
            }
            painted = Ms(start);
            break;
        }
    }
    std::printf("mapped %.1f painted %.1f cpu %.1f outlines %d\n", mapped, painted, CpuMs(child),
                outlines);
    std::fflush(stdout);
    if (stay) {
        // Wait for the word to end, or for the program to end by itself.
        sigaddset(&signals, SIGCHLD);
        sigprocmask(SIG_BLOCK, &signals, nullptr);
        if (waitpid(child, nullptr, WNOHANG) == 0) {
            int signal = 0;
            sigwait(&signals, &signal);
        }
    }
    Stop(child);
    xcb_disconnect(c);
    return 0;
}
