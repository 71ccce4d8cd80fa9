/*
 * Gives indexed access to parts of the configuration record that are stored apart, and builds the
 * default record. Callers use one index from 0 for group lists, new-file lists and rules, and the
 * helpers here turn it into the right field. The record's layout is fixed by the assertions in its
 * header, so irregular storage is dealt with here and not by moving fields.
 */
#include "records/config.h"

#include <utility>

namespace kestov {
namespace {

using C = KestovConfig;

// The twelve names are scattered through the record, so this table maps an index to its field. Its
// order is the list number: index 0 is new_list_1 and index 11 is new_list_12.
constexpr std::array kNewListBases{&C::new_list_1,  &C::new_list_2,  &C::new_list_3,
                                   &C::new_list_4,  &C::new_list_5,  &C::new_list_6,
                                   &C::new_list_7,  &C::new_list_8,  &C::new_list_9,
                                   &C::new_list_10, &C::new_list_11, &C::new_list_12};

constexpr std::array<std::string_view, kArchiverCount> kArchiverArguments{
    "-ao", "a -tm", "a -ey", "-oct -a", "A /O WA /L", "a:q", "a /m4", "a -m4 -ep"};

// The deduced type carries constness along, so one body serves both forms of GroupList. Index 5 is
// the last entry of the first array, and index 6 the first of the second.
auto& GroupListOf(auto& config, int index) {
  return index < 6 ? config.group_lists_1_to_6[index] : config.group_lists_7_to_12[index - 6];
}

/// The seventh rule is stored with its first two fields the other way round.
UpgradeRule Reordered(int index, UpgradeRule rule) {
  // Swapping twice restores the order, so the same function serves reading and storing. Index 6 is
  // the seventh rule.
  if (index == 6) std::swap(rule.required_level, rule.upload_kilobytes);
  return rule;
}

void SetColours(std::array<SignedWord, 4>& fields, const std::array<int, 4>& colours) {
  std::ranges::copy(colours, fields.begin());
}

void SetListDefaults(KestovConfig& config) {
  config.heading_style = "*SBOX";
  config.list_header_file = "";
  config.highest_level = kHighestWordEntry;
  config.offline_text = "<Offline>";
  config.undescribed_text = "Not Described Yet";
  config.description_column = 38;
  config.main_list_groups = AllFileGroups();
  config.new_file_days = 30;
  config.all_files_list = "ALLFILES.LST";
  config.new_files_list = "NEWFILES.LST";
  for (int index = 0; index < kGroupListCount; ++index) {
    config.GroupList(index).name = "";
    config.GroupList(index).groups = AllFileGroups();
    config.NewListBase(index) = "";
  }
  // The last two lists get 32 days of their own. The zeros make the first ten follow
  // new_file_days, which is 30 here.
  config.group_new_file_days = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 32};
  config.multi_line_lists.bytes = {252, 0};
  // The table and the field both have kArchiverCount entries, which this unchecked copy relies on.
  std::ranges::copy(kArchiverArguments, config.archiver_arguments.begin());
  config.archive_directory = "";
}

void SetBatchDefaults(KestovConfig& config) {
  config.news_name = "NEWS";
  config.news_days = 21;
  config.log_days = 21;
  config.mailer_log_directory = R"(C:\IM\LOGS\)";
  config.exclusion_file = "EXCLUDE.CTL";
  config.echo_tag_name = "ECHOTAG";
  config.echo_groups = Repeat('\xFF', decltype(config.echo_groups)::kWidth);
  config.web.menu_base_name = "";
  config.web.background_image = "";
}

}  // namespace

FileGroupSet AllFileGroups() {
  FileGroupSet set;
  // 32 bytes of eight set bits select all 256 groups.
  set.bytes.fill(0xFF);
  return set;
}

FileListEntry& KestovConfig::GroupList(int index) { return GroupListOf(*this, index); }
const FileListEntry& KestovConfig::GroupList(int index) const { return GroupListOf(*this, index); }
BaseNameField& KestovConfig::NewListBase(int index) { return this->*kNewListBases[index]; }
const BaseNameField& KestovConfig::NewListBase(int index) const {
  return this->*kNewListBases[index];
}

// The rule is returned by value, so changing it has no effect on the record until SetRule stores
// it.
UpgradeRule KestovConfig::Rule(int index) const { return Reordered(index, stored_rules[index]); }
void KestovConfig::SetRule(int index, const UpgradeRule& rule) {
  stored_rules[index] = Reordered(index, rule);
}

KestovConfig DefaultConfig(std::string_view directory) {
  // The braces give each field a defined start. Plain numbers that are not set below stay 0, so
  // `archiver` means none.
  KestovConfig config{};
  config.bbs_name = "";
  config.sysop_name = "";
  config.suite_directory = directory;
  config.log_directory = directory;
  config.screen_directory = directory;
  config.header_lines_directory = directory;
  config.host_directory = R"(C:\HRB\)";

  SetColours(config.screen_colours, {30, 23, 27, 31});
  SetColours(config.header_colours, {9, 15, 14, 10});
  config.header_style = 1;
  config.general = {General::kSetUp, General::kSquareDoorBars, General::kQuietArchiver};
  config.outputs = {Output::kLevelsInHeaders, Output::kFileLists, Output::kDownloadsInHeaders,
                    Output::kRecentDownloads, Output::kOverview,  Output::kMostDownloaded};
  config.further = {Further::kDeleteNotMove};
  // All eight bits are set, including the lowest three, which have no name in AreaAndWeb.
  config.area_and_web = Flags<AreaAndWeb>(0xFF);
  SetListDefaults(config);
  SetBatchDefaults(config);

  config.spare_byte = 48;
  config.spare_directory = R"(C:\DELETED\)";
  config.spare_number = 1;
  config.spare_months = 12;
  config.set_up_mark = 0xFF;
  return config;
}

}  // namespace kestov
