// The host's constants, directories and limits.
#include "records/host_system.h"

#include "sample_board/pieces.h"

namespace kestov::sample {
namespace {

// The limits come from board.size, the size already clamped, and WriteMessageBase sizes its table
// by the same field, so limit and table agree.
HostConstants Constants(const BoardSize& size) {
  HostConstants constants{};
  constants.version = "1.48g0";
  constants.max_message_areas = size.message_areas;
  constants.max_file_areas = size.file_areas;
  // Message areas store a number from 1 to kOwnAddressCount, so the list must stay as long as that
  // constant. One address too many does not compile, and one too few leaves a default address at
  // the end.
  const std::array<NodeAddress, kOwnAddressCount> addresses{
      Address(2, 250, 77), Address(2, 250, 77, 1), Address(86, 410, 5)};
  std::ranges::copy(addresses, constants.own_addresses.begin());
  return constants;
}

HostSystemConfig Directories() {
  HostSystemConfig config{};
  config.message_path = kMessageDirectory;
  config.file_base_directory = kFileBaseDirectory;
  config.user_directory = kHostDirectory;
  config.node_directory = kNodeDirectory;
  return config;
}

// Each allowance grows with the minutes: 45 minutes give 450 at 2400 and 1800 at 9600. A file
// ratio of 5 gives a kilobyte ratio of 10, and 0 stays 0 in both.
HostLimits Limits(int level, int minutes, int file_ratio) {
  HostLimits limits{};
  limits.level = level;
  limits.minutes = minutes;
  limits.kilobytes_at_2400 = minutes * 10;
  limits.kilobytes_at_9600 = minutes * 40;
  limits.kilobytes_at_14400 = minutes * 60;
  limits.kilobytes_at_19200 = minutes * 80;
  limits.kilobytes_at_38400 = minutes * 160;
  limits.file_ratio = file_ratio;
  limits.kilobyte_ratio = file_ratio * 2;
  return limits;
}

}  // namespace

void WriteHostSystem(Board& board) {
  board.Write(InHost(kConstantsFile), BytesOf(Constants(board.size)));
  board.Write(InHost(kHostConfigFile), BytesOf(Directories()));
  board.WriteRecords(InHost(kLimitsFile),
                     std::vector{Limits(kNewUserLevel, 20, 5), Limits(kRegularLevel, 45, 10),
                                 Limits(kTrustedLevel, 60, 20), Limits(kPatronLevel, 120, 0),
                                 Limits(kSysopLevel, 360, 0)});
}

}  // namespace kestov::sample
