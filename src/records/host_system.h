// The host's system files: constants, configuration, limits, callers and nodes.
#pragma once

#include <array>
#include <string_view>

#include "records/fields.h"
#include "records/node_address.h"

namespace kestov {

inline constexpr std::string_view kConstantsFile = "CONSTANT.HRB";
inline constexpr std::string_view kNodeConfigFile = "CONFIG.1";
inline constexpr std::string_view kHostConfigFile = "CONFIG.HRB";
inline constexpr std::string_view kLimitsFile = "LIMITS.HRB";
inline constexpr std::string_view kSysInfoFile = "SYSINFO.BBS";
inline constexpr std::string_view kTodaysCallersFile = "TODAY.BBS";
inline constexpr std::string_view kYesterdaysCallersFile = "YESTER.BBS";
inline constexpr std::string_view kNodeStatusFile = "ONLINE.BBS";

struct HostConstants {
  CountedText<8> version;
  HostBytes<150> host_9;
  Word max_message_areas;
  Word max_file_areas;
  HostBytes<260> host_163;
  std::array<NodeAddress, 32> own_addresses;
};
static_assert(offsetof(HostConstants, max_file_areas) == 161 &&
              offsetof(HostConstants, own_addresses) == 423);

/// As much of CONSTANT.HRB as holds the version and the maxima.
inline constexpr std::size_t kHostMaximaLength = offsetof(HostConstants, host_163);

/// The start of CONFIG.1 or CONFIG.HRB.
struct HostSystemConfig {
  HostBytes<452> host_0;
  CountedText<60> message_path;
  CountedText<60> file_base_directory;
  HostBytes<183> host_574;
  CountedText<60> user_directory;
  HostBytes<732> host_818;
  CountedText<60> node_directory;
};
static_assert(offsetof(HostSystemConfig, user_directory) == 757 &&
              offsetof(HostSystemConfig, node_directory) == 1550);

/// As much of the host's configuration as holds every path but the node directory.
inline constexpr std::size_t kHostPathsLength = offsetof(HostSystemConfig, host_818);

/// What one security level may do, in LIMITS.HRB.
struct HostLimits {
  HostBytes<21> host_0;
  Word level;
  Word minutes;
  HostBytes<6> host_25;
  Word kilobytes_at_2400;
  HostBytes<6> host_33;
  Word kilobytes_at_9600;
  HostBytes<2> host_41;
  Word kilobytes_at_14400;
  HostBytes<2> host_45;
  Word kilobytes_at_19200;
  HostBytes<2> host_49;
  Word kilobytes_at_38400;
  HostBytes<2> host_53;
  Word file_ratio;
  Word kilobyte_ratio;
  HostBytes<69> host_59;
};
static_assert(sizeof(HostLimits) == 128 && offsetof(HostLimits, kilobyte_ratio) == 57);

struct HostSysInfo {
  Long calls;
  CountedText<35> last_caller;
  HostBytes<4> host_40;
  Word users;
  HostBytes<40> host_46;
  Word last_call_time;  ///< HHMM.
  HostBytes<80> host_88;
};
static_assert(sizeof(HostSysInfo) == 168 && offsetof(HostSysInfo, last_call_time) == 86);

enum class Activity : std::uint8_t {
  kNewUser = 1,
  kUploaded = 2,
  kDownloaded = 4,
  kReadMail = 8,
  kSentMail = 16,
  kOpenedDoor = 32,
  kChatted = 64,
  kPaged = 128,
};

/// One call, in TODAY.BBS or YESTER.BBS.
struct HostCallerRecord {
  std::uint8_t node;
  CountedText<35> name;
  HostBytes<36> host_37;
  CountedText<25> location;
  Long speed;   ///< 0 for a local call.
  Word log_in;  ///< HHMM.
  Word log_off;
  Flags<Activity> activities;
  HostBytes<20> host_108;
};
static_assert(sizeof(HostCallerRecord) == 128 && offsetof(HostCallerRecord, speed) == 99);

/// Any lower value means that a user is on line.
enum class NodeState : std::uint8_t { kIdle = 253, kStarting = 254, kWaiting = 255 };

/// Node n is record n of ONLINE.BBS.
struct HostNodeStatus {
  CountedText<35> user_name;
  CountedText<35> alias;
  NodeState state;
  HostBytes<1> host_73;
  Long speed;
  CountedText<25> location;
  HostBytes<24> host_104;
};
static_assert(sizeof(HostNodeStatus) == 128 && offsetof(HostNodeStatus, location) == 78);

/// A line for the host to show on node n, in MESSNODE.n.
struct HostNodeMessage {
  CountedText<35> sender;
  SignedWord sender_node;
  CountedText<80> text;
  HostBytes<1> host_119;
};
static_assert(sizeof(HostNodeMessage) == 120);

}  // namespace kestov
