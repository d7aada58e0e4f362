#include "ticks.h"

#include <chrono>
#include <utility>

namespace platform {
namespace {
std::uint32_t SteadyTicks() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
TickSource g_source = SteadyTicks;
}  // namespace

std::uint32_t GetTickCount() { return g_source(); }

TickSource SetTickSource(TickSource source) {
  return std::exchange(g_source, source ? source : SteadyTicks);
}

void Wait(int ms) {
  const std::uint32_t t0 = GetTickCount();
  const auto limit = static_cast<std::uint32_t>(ms);
  while (static_cast<std::uint32_t>(GetTickCount() - t0) <= limit) {
  }
}

}  // namespace platform
