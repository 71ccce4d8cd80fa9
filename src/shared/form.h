// The loop of every form: it walks over the rows of a table of fields.
#pragma once

#include <functional>

#include "platform/keys.h"

namespace kestov {

/// Where the cursor goes when it leaves a field. Fields are indexed from 0.
struct FormMove {
  enum class Kind { kStay, kNext, kPrevious, kJump, kLeave };
  Kind kind;
  int target = 0;

  static constexpr FormMove Stay() { return {Kind::kStay}; }
  static constexpr FormMove Next() { return {Kind::kNext}; }
  static constexpr FormMove Previous() { return {Kind::kPrevious}; }
  static constexpr FormMove To(int field) { return {Kind::kJump, field}; }
  static constexpr FormMove Leave() { return {Kind::kLeave}; }
};

constexpr bool IsNextFieldKey(Key key) { return key == key::kDown || key == key::kTab; }
constexpr bool IsPreviousFieldKey(Key key) { return key == key::kUp || key == key::kShiftTab; }

/// Lets `visit` edit one field after another, round and round, until it says to leave.
/// Stepping passes over the fields that are not offered; a jump does not.
void RunForm(int field_count, const std::function<FormMove(int field)>& visit,
             const std::function<bool(int field)>& is_offered = {});

}  // namespace kestov
