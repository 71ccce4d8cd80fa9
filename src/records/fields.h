// The field types of the stored records. None has padding or alignment, so a struct of them is its
// own layout; and none trusts what it holds.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "primitives/text.h"

namespace kestov {

/// A number stored low byte first. A value beyond its range is stored as the nearest that fits.
template <typename T>
class LittleEndian {
 public:
  constexpr operator T() const {
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
      value |= std::make_unsigned_t<T>{bytes_[i]} << (8 * i);
    return static_cast<T>(value);
  }

  constexpr LittleEndian& operator=(std::int64_t value) {
    using Limits = std::numeric_limits<T>;
    value = std::clamp<std::int64_t>(value, Limits::min(), Limits::max());
    for (std::size_t i = 0; i < sizeof(T); ++i)
      bytes_[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return *this;
  }

  constexpr LittleEndian& operator+=(std::int64_t more) { return *this = T{*this} + more; }

 private:
  std::array<std::uint8_t, sizeof(T)> bytes_{};
};

using Word = LittleEndian<std::uint16_t>;
using SignedWord = LittleEndian<std::int16_t>;
using Long = LittleEndian<std::int32_t>;

/// Bytes that mean nothing to the suite, and are carried through as they are.
template <std::size_t N>
using HostBytes = std::array<std::uint8_t, N>;

/// A length byte and up to N characters.
template <std::size_t N>
class CountedText {
 public:
  static constexpr int kWidth = N;

  std::string_view text() const { return {characters_.data(), std::min<std::size_t>(length_, N)}; }
  bool empty() const { return length_ == 0; }
  /// False only while the field is all zero bytes.
  bool WasEverWritten() const { return !empty() || characters_ != decltype(characters_){}; }

  /// Cut to the field, without trailing blanks; the rest of the field is filled with blanks.
  CountedText& operator=(std::string_view text) {
    const std::string stored = TrimRight(text.substr(0, N));
    characters_.fill(' ');
    length_ = static_cast<std::uint8_t>(stored.copy(characters_.data(), N));
    return *this;
  }

 private:
  std::uint8_t length_ = 0;
  std::array<char, N> characters_{};
};

/// N characters filled with blanks. A NUL reads as a blank.
template <std::size_t N>
class PaddedText {
 public:
  static constexpr int kWidth = N;

  /// All N characters.
  std::string padded() const { return StrReplaceChar({characters_.data(), N}, '\0', ' '); }
  /// Without trailing blanks.
  std::string text() const { return TrimRight(padded()); }
  bool empty() const { return StrIsBlank({characters_.data(), N}); }

  PaddedText& operator=(std::string_view text) {
    Fit(text, N).copy(characters_.data(), N);
    return *this;
  }

 private:
  std::array<char, N> characters_{};
};

/// A byte of flags, named by an enum whose values are their masks.
template <typename Flag>
class Flags {
 public:
  constexpr Flags() = default;
  constexpr Flags(std::initializer_list<Flag> flags) {
    for (const Flag flag : flags) Set(flag);
  }
  constexpr explicit Flags(std::uint8_t bits) : bits_(bits) {}

  constexpr bool Has(Flag flag) const { return (bits_ & static_cast<std::uint8_t>(flag)) != 0; }
  constexpr void Set(Flag flag, bool on = true) {
    const auto mask = static_cast<std::uint8_t>(flag);
    bits_ = on ? bits_ | mask : bits_ & ~mask;
  }
  constexpr std::uint8_t bits() const { return bits_; }

 private:
  std::uint8_t bits_ = 0;
};

/// N bytes of numbered flags; bit 0 is the top bit of the first byte. A bit beyond the end is
/// clear.
template <std::size_t N>
struct BitString {
  std::array<std::uint8_t, N> bytes{};

  bool BitsTest(std::size_t bit) const { return bit / 8 < N && (bytes[bit / 8] & Mask(bit)) != 0; }
  void BitsSet(std::size_t bit, bool on = true) {
    if (bit / 8 >= N) return;
    bytes[bit / 8] = on ? bytes[bit / 8] | Mask(bit) : bytes[bit / 8] & ~Mask(bit);
  }
  bool operator==(const BitString&) const = default;

 private:
  static int Mask(std::size_t bit) { return 0x80 >> (bit % 8); }
};

/// The host's 32 access flags: sets A to D, each a byte whose flag 1 is the value 1.
struct AccessFlags {
  static constexpr int kSets = 4;
  static constexpr int kFlagsPerSet = 8;
  std::array<std::uint8_t, kSets> sets{};

  /// One set, counted from 0, as eight characters: "X" for a flag that is on, "-" for one that is
  /// off.
  std::string SetText(int set) const {
    std::string text;
    for (int flag = 0; flag < kFlagsPerSet; ++flag)
      text += ((sets[set] >> flag) & 1) != 0 ? 'X' : '-';
    return text;
  }
  bool AllOn() const { return std::ranges::count(sets, 0xFF) == kSets; }
  bool AllOff() const { return std::ranges::count(sets, 0) == kSets; }
  bool operator==(const AccessFlags&) const = default;
};

/// What a caller needs in order to do something: a security level and flags.
struct Access {
  Word level;
  AccessFlags flags;
  HostBytes<4> host_6;
};
static_assert(sizeof(Access) == 10);

/// The highest level or count that the editors let into a Word.
inline constexpr int kHighestWordEntry = 65000;

}  // namespace kestov
