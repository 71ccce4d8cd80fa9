// Chance that repeats: the standard distributions differ from one library to the next.
#pragma once

#include <cstdint>
#include <iterator>

namespace kestov::sample {

/// Draw once in an expression, or the compiler decides the order of the draws.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Both ends are included.
  int Between(int low, int high) {
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    return low + static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(high - low + 1));
  }

  /// From 0 to `high`, mostly small, like sizes and counts of use.
  int Skewed(int high) { return Between(0, Between(0, Between(0, high))); }

  bool Percent(int chance) { return Between(1, 100) <= chance; }

  template <typename Choices>
  const auto& Pick(const Choices& choices) {
    return choices[Between(0, static_cast<int>(std::size(choices)) - 1)];
  }

 private:
  std::uint64_t state_;
};

}  // namespace kestov::sample
