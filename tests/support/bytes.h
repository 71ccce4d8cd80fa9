// Stored bytes, built and read at literal offsets, so that a wrong layout cannot agree with itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestov {

/// Bytes(128).Counted(0, "Games").Word(41, 1) is a record; a std::string of them is a file.
class Bytes {
 public:
  explicit Bytes(std::size_t size, char fill = '\0') : bytes_(size, fill) {}
  explicit Bytes(std::string bytes) : bytes_(std::move(bytes)) {}

  Bytes& Byte(std::size_t offset, int value) { return Number(offset, value, 1); }
  Bytes& Word(std::size_t offset, int value) { return Number(offset, value, 2); }
  Bytes& Long(std::size_t offset, std::int64_t value) { return Number(offset, value, 4); }
  /// Padded with blanks to the width, when one is given.
  Bytes& Text(std::size_t offset, std::string_view text, std::size_t width = 0) {
    std::string field(text);
    if (field.size() < width) field.resize(width, ' ');
    bytes_.replace(offset, field.size(), field);
    return *this;
  }
  Bytes& Counted(std::size_t offset, std::string_view text, std::size_t width = 0) {
    return Byte(offset, static_cast<int>(text.size())).Text(offset + 1, text, width);
  }
  Bytes& PackedDate(std::size_t offset, int year, int month, int day) {
    return Word(offset, (year - 1980) * 512 + (month - 1) * 32 + day - 1);
  }

  const std::string& str() const { return bytes_; }
  operator std::string() const { return bytes_; }

 private:
  Bytes& Number(std::size_t offset, std::int64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes_.at(offset + i) = static_cast<char>(value >> (8 * i));
    return *this;
  }

  std::string bytes_;
};

inline int ByteAt(std::string_view bytes, std::size_t offset) {
  return static_cast<unsigned char>(bytes.at(offset));
}
inline int WordAt(std::string_view bytes, std::size_t offset) {
  return ByteAt(bytes, offset) | ByteAt(bytes, offset + 1) << 8;
}
inline int LongAt(std::string_view bytes, std::size_t offset) {
  return WordAt(bytes, offset) | WordAt(bytes, offset + 2) << 16;
}

/// The offsets at which two versions of a file differ, or which only one of them has.
inline std::vector<int> ChangedOffsets(std::string_view before, std::string_view after) {
  std::vector<int> offsets;
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    if (i >= before.size() || i >= after.size() || before[i] != after[i]) {
      offsets.push_back(static_cast<int>(i));
    }
  }
  return offsets;
}

}  // namespace kestov
