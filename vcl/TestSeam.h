#pragma once

#include <functional>

// Where a test can make the toolkit fail as it would when the system runs out of window
// resources or memory. Empty in the program.
enum class TFaultPoint
{
    NewWindow,    // a form's native window is being created
    DeliverEvent, // an event is about to reach its handler
    ShowModal,    // a modal form has just been shown
};

inline std::function<void(TFaultPoint)> FaultHook;

inline void RaiseFaultAt(TFaultPoint Point)
{
    if (FaultHook)
        FaultHook(Point);
}
