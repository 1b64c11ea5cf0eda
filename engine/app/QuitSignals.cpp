#include "engine/app/QuitSignals.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t g_pending = 0;

extern "C" void OnQuitSignal(int) {
    g_pending = 1;
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);  // the terminal that started the game went away
}

bool QuitSignals::Pending() {
    return g_pending != 0;
}

}  // namespace engine
