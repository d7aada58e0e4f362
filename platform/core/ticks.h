// The millisecond tick count and the busy wait built on it.
#pragma once

#include <cstdint>

namespace platform {

using TickSource = std::uint32_t (*)();

// Milliseconds from a monotonic clock, as a 32-bit counter that wraps after about 49.7 days.
std::uint32_t GetTickCount();

// Tests put in a clock of their own (a wrap, say); nullptr puts the real one back.
// Returns the source it replaces.
TickSource SetTickSource(TickSource source);

// Holds the thread until more than `ms` milliseconds have passed by the tick count, the
// difference taken modulo 2^32. Fetches no events: input waits in the queue meanwhile.
void Wait(int ms);

}  // namespace platform
