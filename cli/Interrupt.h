#pragma once

// Ctrl+C (SIGINT) and SIGTERM, turned from an end mid-record into a request that a long run
// stops after the record it is writing.

#include <csignal>

// From now on, SIGINT and SIGTERM only ask the run to stop.
void StopOnInterrupt();

// The signal received; read once a record, so inline.
extern volatile std::sig_atomic_t ReceivedSignal;

// The signal that asked the run to stop, or 0.
inline int Interruption()
{
    return ReceivedSignal;
}

// The exit status after that signal: 128 and its number, as a shell reports a run it ended.
int InterruptedStatus(int Signal);

// The stops a user of this system can make, for the help: a console's Ctrl+C on Windows.
#ifdef _WIN32
inline constexpr const char *StopsByInterruption = "130 when Ctrl+C stopped it";
#else
inline constexpr const char *StopsByInterruption = "130 or 143 when SIGINT or SIGTERM stopped it";
#endif
