// The invented names and texts from which the board is put together.
#pragma once

#include <string>
#include <string_view>

#include "sample_board/random.h"

namespace kestov::sample {

/// The subject of an area. Names and short names differ for every index, counted from 0.
struct Topic {
  std::string name;
  std::string short_name;  ///< Upper case, and fit for a directory.
  int group;               ///< From 1.
};

inline constexpr int kFileGroupsInUse = 12;
inline constexpr int kMessageGroupsInUse = 6;

Topic FileTopic(int index);
Topic MessageTopic(int index);
std::string_view FileGroupName(int group);
std::string_view MessageGroupName(int group);

/// Differs for every index.
std::string PersonName(int index);
bool IsFemaleName(int index);
std::string Alias(Random& random);
std::string_view Town(Random& random);

struct Program {
  std::string title;
  std::string file_name;  ///< Differs for every serial number.
};
Program InventProgram(Random& random, int serial);
/// Of every kind that uploaders write, the empty one included.
std::string Description(Random& random, std::string_view title);

}  // namespace kestov::sample
