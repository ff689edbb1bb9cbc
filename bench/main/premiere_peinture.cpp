// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on an X display without a window manager, waits until a
// top-level window whose title begins with a given text is mapped, then for
// its first paint (a Damage report), reads the program's memory at that
// moment and ends it.
//   premiere_peinture TITRE programme [arguments...]
// Output: "ms=<start to first paint> carte=<start to map> anon=<RssAnon KiB>
// rss=<VmRSS KiB>".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Horloge = std::chrono::steady_clock;

bool proprieteCommencePar(Display* d, Window w, Atom propriete, const char* debut)
{
    Atom type = None;
    int format = 0;
    unsigned long n = 0;
    unsigned long reste = 0;
    unsigned char* valeur = nullptr;
    if (XGetWindowProperty(d, w, propriete, 0, 1024, False, AnyPropertyType, &type, &format, &n,
                           &reste, &valeur) != Success ||
        !valeur)
        return false;
    const std::size_t longueur = std::strlen(debut);
    const bool oui = format == 8 && n >= longueur && std::memcmp(valeur, debut, longueur) == 0;
    XFree(valeur);
    return oui;
}

bool titreCommencePar(Display* d, Window w, const char* debut)
{
    return proprieteCommencePar(d, w, XInternAtom(d, "_NET_WM_NAME", False), debut) ||
           proprieteCommencePar(d, w, XA_WM_NAME, debut);
}

struct Memoire
{
    long anon = -1;
    long rss = -1;
};

Memoire memoireDe(pid_t pid)
{
    Memoire m;
    std::ifstream etat("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(etat, ligne)) {
        if (ligne.rfind("RssAnon:", 0) == 0)
            m.anon = std::strtol(ligne.c_str() + 8, nullptr, 10);
        else if (ligne.rfind("VmRSS:", 0) == 0)
            m.rss = std::strtol(ligne.c_str() + 6, nullptr, 10);
    }
    return m;
}

// A window may go before its Damage is used: such errors are not the
// measure's business.
int ignoreErreur(Display*, XErrorEvent*)
{
    return 0;
}

double ms(Horloge::time_point debut, Horloge::time_point fin)
{
    return std::chrono::duration<double, std::milli>(fin - debut).count();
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
    int evenementDamage = 0;
    int erreurDamage = 0;
    if (!XDamageQueryExtension(d, &evenementDamage, &erreurDamage)) {
        std::fprintf(stderr, "no Damage extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErreur);
    const Window racine = DefaultRootWindow(d);
    XSelectInput(d, racine, SubstructureNotifyMask);
    XSync(d, False);

    const auto debut = Horloge::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    // Each top-level window is watched from its creation: a Damage created
    // only once the map is seen could miss a paint already made.
    std::map<Window, Damage> surveillees;
    Window cible = None;
    Horloge::time_point carte;
    Horloge::time_point peinture;
    bool peinte = false;
    Memoire memoire;
    const int fd = ConnectionNumber(d);
    while (!peinte) {
        while (!peinte && XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == CreateNotify && e.xcreatewindow.parent == racine) {
                surveillees[e.xcreatewindow.window] =
                    XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (e.type == MapNotify && cible == None &&
                       titreCommencePar(d, e.xmap.window, argv[1])) {
                cible = e.xmap.window;
                carte = Horloge::now();
            } else if (e.type == evenementDamage + XDamageNotify) {
                const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&e);
                if (cible != None && damage->drawable == cible) {
                    peinture = Horloge::now();
                    memoire = memoireDe(pid);
                    peinte = true;
                }
                XDamageSubtract(d, damage->damage, None, None);
            }
        }
        if (peinte)
            break;
        fd_set lecture;
        FD_ZERO(&lecture);
        FD_SET(fd, &lecture);
        timeval attente{10, 0};
        if (select(fd + 1, &lecture, nullptr, nullptr, &attente) <= 0)
            break;
    }
    kill(pid, SIGKILL);
    int statut = 0;
    waitpid(pid, &statut, 0);
    XCloseDisplay(d);
    if (!peinte) {
        std::fprintf(stderr, "the window was not painted\n");
        return 1;
    }
    std::printf("ms=%.1f carte=%.1f anon=%ld rss=%ld\n", ms(debut, peinture), ms(debut, carte),
                memoire.anon, memoire.rss);
    return 0;
}
