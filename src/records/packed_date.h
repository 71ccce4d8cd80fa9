// The host's 16-bit date.
#pragma once

#include "platform/clock.h"
#include "records/fields.h"

namespace kestov {

/// Bits 0 to 4 hold the day less 1, 5 to 8 the month less 1, 9 to 15 the year less 1980.
class HostPackedDate {
 public:
  bool empty() const { return bits_ == 0; }

  /// All zero when there is no date. Day and month are not checked.
  Date date() const {
    if (empty()) return {};
    return {1980 + (bits_ >> 9), ((bits_ >> 5) & 15) + 1, (bits_ & 31) + 1};
  }

  HostPackedDate& operator=(const Date& date) {
    bits_ = (date.day - 1) + (date.month - 1) * 32 + (date.year - 1980) * 512;
    return *this;
  }

 private:
  Word bits_;
};

}  // namespace kestov
