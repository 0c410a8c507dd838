#include "main/TerminationSignals.h"

#include <signal.h>

#include <csignal>

#include <fmt/format.h>

namespace rr {

namespace {

// The one value a signal handler may safely write. It is static because a handler receives
// nothing but the signal's number; it is the only state of the process shared this way.
volatile std::sig_atomic_t received = 0;

void OnSignal(int signal) {
    received = signal;
}

}  // namespace

void TerminationSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts are taken up again, so no read or wait fails because of it.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal the game was started ignoring stays ignored: nohup keeps a game playing
        // after its terminal closes that way, and a shell's background job keeps Ctrl-C from it.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

int TerminationSignals::Received() {
    return received;
}

const char* TerminationSignals::Name(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

void TerminationSignals::LogQuit(int signal, ILog& log) {
    log.Info(fmt::format("{} arrived: the game quits as a closed app does", Name(signal)));
}

}  // namespace rr
