// The host's message base: areas, their index, groups and echo-mail links.
#pragma once

#include <string_view>

#include "records/fields.h"
#include "records/node_address.h"

namespace kestov {

inline constexpr std::string_view kMsgAreasFile = "MESSAGES.HRB";
inline constexpr std::string_view kMsgIndexFile = "MESSAGES.IDX";
inline constexpr std::string_view kMsgGroupsFile = "MSGGRP.HRB";
inline constexpr std::string_view kEchoLinksFile = "ECHOMGR.HRB";

// These three lie in the message path and have one entry for each area.
inline constexpr std::string_view kMsgCountsFile = "MSGCOUNT.BBS";
inline constexpr std::string_view kMsgExportFile = "MSGEXPRT.BBS";
inline constexpr std::string_view kMsgReplyFile = "MSGREPLY.BBS";
using HostAreaMsgCounts = Word;
using HostMsgExportTable = std::uint8_t;
using HostMsgReplyTable = std::uint8_t;

enum class MsgAreaType : std::uint8_t {
  kLocal,
  kNetMail,
  kEchoMail,
  kPassThrough,
  kFidoPassThrough,
  kInternet,
};

/// The last three are one choice: none of them, or exactly one.
enum class MsgOption : std::uint8_t {
  kTagLines = 128,
  kFileAttach = 64,
  kCombined = 32,
  kAllowDelete = 16,
  kAskName = 4,
  kAnyName = 2,
  kAliasOnly = 1,
};

enum class MsgStatus : std::uint8_t {
  kNoMailCheck = 128,
  kMandatory = 64,
  kTinySeenBy = 32,
  kVisible = 4,
  kHighAscii = 2,
  kAnsiAllowed = 1,
};

/// One message area: record n of MESSAGES.HRB.
struct HostMsgArea {
  CountedText<30> name;  ///< Empty while the area is unused.
  CountedText<75> echo_tag;
  CountedText<12> short_name;
  MsgAreaType type;
  std::uint8_t privacy;  ///< 0 to 2.
  Flags<MsgOption> options;
  Flags<MsgStatus> status;
  HostBytes<1> host_124;
  std::uint8_t keep_days;
  std::uint8_t keep_received_days;
  Word max_messages;
  Word preserved_messages;
  Access read_access;
  Access write_access;
  Access sysop_access;
  std::uint8_t minimum_age;
  CountedText<50> origin_line;
  std::uint8_t own_address;  ///< 1 to 32 in CONSTANT.HRB; 0 for none.
  AddressBitmap<4> seen_by;
  char manager_group;  ///< "A" to "Z", or "*" for every group.
  std::uint8_t group;
  HostBytes<3> host_220;
  std::uint8_t uplink;  ///< A record of ECHOMGR.HRB; 0 for none.
  AddressBitmap<32> exports;
  Word host_256;
  HostBytes<14> host_258;

  bool InUse() const { return !name.empty(); }
  bool IsEcho() const { return type >= MsgAreaType::kEchoMail && type < MsgAreaType::kInternet; }
};
static_assert(sizeof(HostMsgArea) == 272 && offsetof(HostMsgArea, read_access) == 131 &&
              offsetof(HostMsgArea, manager_group) == 218 && offsetof(HostMsgArea, exports) == 224);

/// Copies of six settings of an area, in MESSAGES.IDX. The host decides the order of the records.
struct HostMsgIndex {
  Word area;
  HostBytes<12> host_2;
  MsgAreaType type;
  Word read_level;
  HostBytes<8> host_17;
  Word write_level;
  HostBytes<8> host_27;
  std::uint8_t minimum_age;
  char manager_group;
  std::uint8_t group;
  HostBytes<25> host_38;

  void CopyFrom(const HostMsgArea& source) {
    type = source.type;
    read_level = source.read_access.level;
    write_level = source.write_access.level;
    minimum_age = source.minimum_age;
    manager_group = source.manager_group;
    group = source.group;
  }
};
static_assert(sizeof(HostMsgIndex) == 63 && offsetof(HostMsgIndex, minimum_age) == 35);

/// Link n is record n of ECHOMGR.HRB.
struct HostEchoLink {
  NodeAddress address;
  HostBytes<184> host_8;
};
static_assert(sizeof(HostEchoLink) == 192);

/// Group g is record g + 1 of MSGGRP.HRB.
struct HostMsgGroup {
  CountedText<30> name;
  HostBytes<17> host_31;
};
static_assert(sizeof(HostMsgGroup) == 48);

}  // namespace kestov
