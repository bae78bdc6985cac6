#pragma once

// Ctrl+C (SIGINT) and SIGTERM, turned from an end mid-record into a request that a long run
// stops after the record it is writing.

// From now on, SIGINT and SIGTERM only ask the run to stop.
void StopOnInterrupt();

// The signal that asked the run to stop, or 0.
int Interruption();

// The exit status after that signal: 128 and its number, as a shell reports a run it ended.
int InterruptedStatus(int Signal);
