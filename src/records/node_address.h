// Network addresses, and the host's sets of them.
#pragma once

#include <bit>
#include <string>

#include "records/fields.h"

namespace kestov {

struct NodeAddress {
  SignedWord zone;
  Word net;
  Word node;
  SignedWord point;

  /// "2:250/14", or "2:250/14.3" when the point is above 0.
  std::string Text() const {
    return Concat(zone, ':', net, '/', node, point > 0 ? Concat('.', point) : "");
  }
  bool InUse() const { return zone != 0 || net != 0 || node != 0 || point > 0; }
};
static_assert(sizeof(NodeAddress) == 8);

/// A set of numbered addresses. Entry 1 is the lowest bit of the first byte.
template <std::size_t N>
struct AddressBitmap {
  static constexpr int kEntries = N * 8;
  std::array<std::uint8_t, N> bytes{};

  bool Has(int entry) const { return (bytes[(entry - 1) / 8] & Mask(entry)) != 0; }
  void Toggle(int entry) { bytes[(entry - 1) / 8] ^= Mask(entry); }
  int Count() const {
    int count = 0;
    for (const std::uint8_t byte : bytes) count += std::popcount(byte);
    return count;
  }
  bool operator==(const AddressBitmap&) const = default;

 private:
  static int Mask(int entry) { return 1 << ((entry - 1) % 8); }
};

}  // namespace kestov
