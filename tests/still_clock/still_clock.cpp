// Preloaded into the programs under test, so that their clock shows the test's moment.
#include <cstdlib>
#include <ctime>

extern "C" std::time_t time(std::time_t* result) noexcept {
  const char* const moment = std::getenv("STILL_CLOCK");
  const std::time_t now = moment != nullptr ? std::strtoll(moment, nullptr, 10) : 0;
  if (result != nullptr) *result = now;
  return now;
}
