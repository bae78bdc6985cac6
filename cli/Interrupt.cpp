#include "cli/Interrupt.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t Received = 0;

extern "C" void Receive(int Signal)
{
    Received = Signal;
}

} // namespace

void StopOnInterrupt()
{
    std::signal(SIGINT, Receive);
    std::signal(SIGTERM, Receive);
}

int Interruption()
{
    return Received;
}

int InterruptedStatus(int Signal)
{
    return 128 + Signal;
}
