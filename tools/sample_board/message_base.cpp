// The message areas, their index, groups, links and counts.
#include "records/area_paths.h"
#include "sample_board/pieces.h"
#include "sample_board/words.h"

namespace kestov::sample {
namespace {

constexpr int kNetMailArea = 2;
constexpr int kLinkRecords = 256;
constexpr int kLinksInUse = 24;
constexpr int kUplinks = 3;
constexpr int kGroupRecords = 16;

// The order of the tests decides. Area 77 is a multiple of 11 but also leaves 1 when divided by
// 19, so it is local; area 22 reaches the last test and is pass-through.
MsgAreaType TypeOf(int number) {
  if (number == kNetMailArea) return MsgAreaType::kNetMail;
  if (number <= 3 || number % 19 == 1) return MsgAreaType::kLocal;
  return number % 11 == 0 ? MsgAreaType::kPassThrough : MsgAreaType::kEchoMail;
}

void SetEchoSettings(Random& random, HostMsgArea& area, const Topic& topic, int number) {
  // The number stands inside the tag, so that no tag is part of another.
  area.echo_tag = Concat("LN", number, '_', Left(topic.short_name, 4));
  area.origin_line = Concat(kBoardName, ", open all night");
  area.own_address = static_cast<std::uint8_t>(random.Between(1, kOwnAddressCount));
  // Toggle turns the number on here because the set is still empty in the new area.
  area.seen_by.Toggle(area.own_address);
  area.status.Set(MsgStatus::kTinySeenBy, random.Percent(20));
  area.uplink = static_cast<std::uint8_t>(random.Between(1, kUplinks));
  area.exports.Toggle(area.uplink);
  // Starts above the uplinks, so that no later Toggle can switch the area's own uplink off again.
  for (int link = kUplinks + 1; link <= kLinksInUse; ++link) {
    if (random.Percent(12)) area.exports.Toggle(link);
  }
}

// The draws follow the order of the statements, so moving or adding one changes this area and what
// is drawn after it.
HostMsgArea Area(Random& random, int number) {
  const Topic topic = MessageTopic(number - 1);
  HostMsgArea area{};
  area.name = topic.name;
  area.short_name = topic.short_name;
  area.type = TypeOf(number);
  area.privacy = number == kNetMailArea ? 1 : 0;
  area.options = {MsgOption::kTagLines, MsgOption::kCombined, MsgOption::kAllowDelete};
  area.options.Set(MsgOption::kAskName, random.Percent(20));
  area.status = {MsgStatus::kVisible};
  area.status.Set(MsgStatus::kHighAscii, random.Percent(50));
  area.keep_days = static_cast<std::uint8_t>(30 * random.Between(1, 4));
  area.keep_received_days = 14;
  area.max_messages = 250 * random.Between(1, 4);
  area.read_access.level = random.Percent(80) ? kNewUserLevel : kRegularLevel;
  area.write_access.level = kRegularLevel;
  area.sysop_access.level = kSysopLevel;
  // Group 1 becomes 'A' and group 3 becomes 'C', while area.group below keeps the number.
  area.manager_group = static_cast<char>('A' + topic.group - 1);
  area.group = static_cast<std::uint8_t>(topic.group);
  if (number == kNetMailArea) area.own_address = 1;
  if (area.IsEcho()) SetEchoSettings(random, area, topic, number);
  return area;
}

// Echo areas whose number divides by 8, such as area 8, stay empty, as do pass-through areas.
// These return before drawing. Other counts run from 5 to the area's own max_messages, which Area
// sets to at least 250.
int MessageCount(Random& random, const HostMsgArea& area, int number) {
  const bool dried_up = area.IsEcho() && number % 8 == 0;
  if (dried_up || area.type == MsgAreaType::kPassThrough) return 0;
  return random.Between(5, area.max_messages);
}

// The table has its full 256 records, of which the first 24 get an address. Every fourth is a
// point of the board itself: index 3 gives 2:250/77.3, while index 4 gives 2:251/50. Indexes 0 and
// 1 give 2:250/14 and 2:251/23, the two systems called in the mailer logs, so the formula and
// those logs must change together.
std::vector<HostEchoLink> Links() {
  std::vector<HostEchoLink> links(kLinkRecords);
  for (int index = 0; index < kLinksInUse; ++index) {
    const bool own_point = index % 4 == 3;
    links[index].address =
        own_point ? Address(2, 250, 77, index) : Address(2, 250 + index % 3, 14 + index * 9);
  }
  return links;
}

std::vector<HostMsgGroup> Groups() {
  std::vector<HostMsgGroup> groups(kGroupRecords);
  // Group 0 is named too, so kMessageGroupsInUse must stay below kGroupRecords.
  for (int group = 0; group <= kMessageGroupsInUse; ++group)
    groups[group].name = MessageGroupName(group);
  return groups;
}

// Unused areas are skipped, so an entry's position says nothing about its area. If area 3 is
// unused, the third entry can be area 4, which is why each entry carries its number.
std::vector<HostMsgIndex> Index(const std::vector<HostMsgArea>& areas) {
  std::vector<HostMsgIndex> entries;
  for (int index = 0; index < std::ssize(areas); ++index) {
    if (!areas[index].InUse()) continue;
    HostMsgIndex& entry = entries.emplace_back();
    entry.area = index + 1;
    entry.CopyFrom(areas[index]);
  }
  return entries;
}

/// The suite only ever deletes these files, so they need hold no messages.
void WriteAreaFiles(Board& board, int number) {
  board.MakeDirectory(AreaDirectory(kMessageDirectory, number));
  board.Write(AreaFilePath(kMessageDirectory, number, "MH"), "");
  board.Write(AreaFilePath(kMessageDirectory, number, "MT"), "");
}

void WriteAreaTables(Board& board, const MessageBase& base) {
  std::vector<HostMsgExportTable> exports;
  std::vector<HostMsgReplyTable> replies;
  // Unused areas get a record in each table as well, which keeps the record at index n with area n
  // + 1.
  for (const HostMsgArea& area : base.areas) {
    exports.push_back(area.IsEcho());
    replies.push_back(area.InUse());
  }
  board.WriteRecords(Concat(kMessageDirectory, kMsgCountsFile), base.counts);
  board.WriteRecords(Concat(kMessageDirectory, kMsgExportFile), exports);
  board.WriteRecords(Concat(kMessageDirectory, kMsgReplyFile), replies);
}

}  // namespace

MessageBase WriteMessageBase(Board& board) {
  const int count = board.size.message_areas;
  // All records exist from the start, and areas not in use keep their blank record and count.
  MessageBase base{std::vector<HostMsgArea>(count), std::vector<HostAreaMsgCounts>(count), Links()};
  for (int number = 1; number <= count; ++number) {
    if (!IsAreaInUse(number, count)) continue;
    base.areas[number - 1] = Area(board.random, number);
    // Reads the area stored just above, since its type and limit decide the count.
    base.counts[number - 1] = MessageCount(board.random, base.areas[number - 1], number);
    WriteAreaFiles(board, number);
  }
  board.WriteRecords(InHost(kMsgAreasFile), base.areas);
  board.WriteRecords(InHost(kMsgIndexFile), Index(base.areas));
  board.WriteRecords(InHost(kMsgGroupsFile), Groups());
  board.WriteRecords(InHost(kEchoLinksFile), base.links);
  WriteAreaTables(board, base);
  return base;
}

}  // namespace kestov::sample
