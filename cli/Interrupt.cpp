#include "cli/Interrupt.h"

#include <csignal>

volatile std::sig_atomic_t ReceivedSignal = 0;

namespace {

extern "C" void Receive(int Signal)
{
    ReceivedSignal = Signal;
}

} // namespace

void StopOnInterrupt()
{
    std::signal(SIGINT, Receive);
    std::signal(SIGTERM, Receive);
}

int InterruptedStatus(int Signal)
{
    return 128 + Signal;
}
