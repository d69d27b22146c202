/*
 * The handler only stores the signal's number, since little else is allowed inside one; ordinary
 * code polls it through Received.
 */
#include "app/QuitSignals.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t received = 0;

void OnSignal(int signal) { received = signal; }

}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls that can be restarted resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int QuitSignals::Received() { return received; }

}  // namespace app
