// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on an X display without a window manager, waits until a
// top-level window whose title begins with a given text is mapped, and
// prints the time this took and the program's peak memory, then ends it.
//   attente_fenetre TITRE programme [arguments...]
// Output: "ms=<milliseconds> kio=<peak resident set in KiB>".
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool titreCommencePar(Display* d, Window w, const char* debut)
{
    char* nom = nullptr;
    if (!XFetchName(d, w, &nom) || !nom)
        return false;
    const bool oui = std::strncmp(nom, debut, std::strlen(debut)) == 0;
    XFree(nom);
    return oui;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITRE programme [arguments...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window racine = DefaultRootWindow(d);
    XSelectInput(d, racine, SubstructureNotifyMask);
    XSync(d, False);

    const auto debut = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const int fd = ConnectionNumber(d);
    bool vue = false;
    while (!vue) {
        while (!vue && XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && titreCommencePar(d, e.xmap.window, argv[1]))
                vue = true;
        }
        if (vue)
            break;
        fd_set lecture;
        FD_ZERO(&lecture);
        FD_SET(fd, &lecture);
        timeval attente{10, 0};
        if (select(fd + 1, &lecture, nullptr, nullptr, &attente) <= 0)
            break;
    }
    const auto fin = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    int statut = 0;
    rusage ru{};
    wait4(pid, &statut, 0, &ru);
    XCloseDisplay(d);
    if (!vue) {
        std::fprintf(stderr, "the window did not show\n");
        return 1;
    }
    std::printf("ms=%.1f kio=%ld\n", std::chrono::duration<double, std::milli>(fin - debut).count(),
                ru.ru_maxrss);
    return 0;
}
