// KESTOV.CFG: the one configuration record of the suite.
#pragma once

#include <array>
#include <string_view>

#include "primitives/dates.h"
#include "records/fields.h"

namespace kestov {

inline constexpr std::string_view kConfigFile = "KESTOV.CFG";

inline constexpr int kFileGroupCount = 256;
inline constexpr int kGroupListCount = 12;
inline constexpr int kUpgradeRuleCount = 10;
inline constexpr int kArchiverCount = 8;

/// Bit g stands for file group g.
using FileGroupSet = BitString<kFileGroupCount / 8>;

FileGroupSet AllFileGroups();
/// Group 0, the host's global group, is selected whatever its bit.
inline bool IsGroupSelected(int group, const FileGroupSet& set) {
  return group == 0 || set.BitsTest(group);
}

struct FileListEntry {
  PaddedText<12> name;  ///< Blank while the list is not in use.
  FileGroupSet groups;
};
static_assert(sizeof(FileListEntry) == 44);

/// A threshold of 0 is not tested. Use KestovConfig::Rule(), which knows the order of rule 7.
struct UpgradeRule {
  Long required_level;  ///< 0 while the rule is not in use.
  Long upload_kilobytes;
  Word messages_posted;
  Word file_points;
  Word calls;
  Word uploads;
  Long new_level;
};
static_assert(sizeof(UpgradeRule) == 20 && offsetof(UpgradeRule, uploads) == 14);

struct WebPageSettings {
  std::uint8_t link_colour;  ///< The three colours are 0 to 15.
  std::uint8_t text_colour;
  std::uint8_t background_colour;
  SignedWord description_limit;  ///< 0 for whole descriptions.
  std::uint8_t table_border;
  std::uint8_t alignment;  ///< 0 left, 1 right, 2 centre.
  HostBytes<2> reserved_7;
  PaddedText<8> menu_base_name;
  HostBytes<4> reserved_17;
  PaddedText<12> background_image;
  PaddedText<45> ftp_address;
  PaddedText<30> menu_title;
  PaddedText<45> store_directory;
  PaddedText<45> logo_image;
  PaddedText<45> contact_address;
  HostBytes<19> reserved_243;
  PaddedText<45> server_address;
};
static_assert(sizeof(WebPageSettings) == 307 && offsetof(WebPageSettings, ftp_address) == 33);

enum class General : std::uint8_t {
  kDebugLog = 128,
  kFreshDebugLog = 64,
  kMonthFirst = 32,
  kDiskUsageScreens = 16,
  kSetUp = 8,
  kListOfflineFiles = 4,
  kSquareDoorBars = 2,
  kQuietArchiver = 1,
};

enum class Output : std::uint8_t {
  kCdRomHeaders = 128,
  kLevelsInHeaders = 64,
  kFileLists = 32,
  kDownloadsInHeaders = 16,
  kRecentDownloads = 8,
  kOverview = 4,
  kMostDownloaded = 2,
  kCdRomInLists = 1,
};

enum class Further : std::uint8_t {
  kWrapDescriptions = 128,
  kDeleteNotMove = 64,  ///< No program acts on it.
  kUpgradeUsers = 32,
  kNoDescriptionList = 16,
  kFileStatistics = 8,
  kSpareSwitch = 4,  ///< No program acts on it.
  kSaveWithoutAsking = 2,
  kFreeFlagInHeaders = 1,
};

enum class AreaAndWeb : std::uint8_t {
  kRebindPaths = 128,
  kSecurityInHeadings = 64,
  kStripCodes = 32,
  kPagePerFile = 16,
  kUpperCasePages = 8,
};

/// What the menu asks of KESTOV2.
enum class CommandCode : std::uint8_t {
  kNone = 0,
  kCallHistory = 1,
  kConfiguration = 2,
  kUserHistory = 3,
  kPostingSchedule = 4,
  kMsgBaseHistory = 5,
  kInternetOptions = 6,
  kHrbSetup = 11,
  kHrbEd = 12,
  kHrbNet = 13,
  kHrbMail = 14,
  kHrbFile = 15,
  kHrbAreas = 16,
  kHrbPack1 = 17,
  kHrbPack2 = 18,
};

constexpr bool IsHostTool(CommandCode code) {
  return code >= CommandCode::kHrbSetup && code <= CommandCode::kHrbPack2;
}

using DirectoryField = PaddedText<45>;
using BaseNameField = PaddedText<8>;

struct KestovConfig {
  PaddedText<40> bbs_name;
  PaddedText<75> heading_style;
  PaddedText<45> list_header_file;
  BaseNameField new_list_1;
  Long highest_level;
  PaddedText<16> offline_text;
  HostBytes<1> reserved_188;
  std::uint8_t description_column;
  Word max_message_areas;  ///< Left here by the menu for the message-base history display.
  DirectoryField log_directory;
  BaseNameField new_list_2;
  DirectoryField screen_directory;
  BaseNameField new_list_3;
  std::array<SignedWord, 4> screen_colours;
  Flags<General> general;
  SignedWord header_style;
  DirectoryField suite_directory;
  BaseNameField new_list_4;
  DirectoryField header_lines_directory;
  BaseNameField new_list_5;
  Flags<Output> outputs;
  std::array<SignedWord, 4> header_colours;
  FileGroupSet main_list_groups;
  SignedWord new_file_days;
  PaddedText<12> all_files_list;
  PaddedText<12> new_files_list;
  std::array<FileListEntry, 6> group_lists_1_to_6;
  PaddedText<35> sysop_name;
  PaddedText<50> undescribed_text;
  DirectoryField host_directory;
  BaseNameField new_list_6;
  Long last_run;  ///< DDMMYY.
  std::array<UpgradeRule, kUpgradeRuleCount> stored_rules;
  SignedWord news_days;
  std::uint8_t spare_byte;         ///< No program acts on it.
  DirectoryField spare_directory;  ///< No program acts on it.
  BaseNameField new_list_7;
  SignedWord spare_number;  ///< No program acts on it.
  Flags<Further> further;
  PaddedText<12> news_name;
  Flags<AreaAndWeb> area_and_web;
  PaddedText<12> exclusion_file;
  std::array<Word, kUpgradeRuleCount> bonus_points;
  BaseNameField new_list_8;
  BaseNameField new_list_9;
  BaseNameField new_list_10;
  HostBytes<3> reserved_1216;
  std::array<std::uint8_t, kGroupListCount> group_new_file_days;  ///< 0 means new_file_days.
  DirectoryField mailer_log_directory;
  BaseNameField new_list_11;
  std::uint8_t mailer_type;
  PaddedText<45> hrbfile_arguments;
  PaddedText<35> hrbmail_arguments;
  PaddedText<45> hrbpack1_arguments;
  PaddedText<20> hrbpack2_arguments;
  std::uint8_t empty_runs_threshold;
  SignedWord log_days;
  BaseNameField echo_tag_name;
  CommandCode command_code;
  HostBytes<3> reserved_1442;
  PaddedText<26> echo_groups;
  HostBytes<6> reserved_1471;
  std::uint8_t spare_months;  ///< No program acts on it.
  std::array<PaddedText<30>, kArchiverCount> archiver_arguments;
  std::uint8_t set_up_mark;
  BitString<2> multi_line_lists;  ///< Bit 0 for the first group list.
  std::uint8_t archiver;          ///< 0 for none.
  DirectoryField archive_directory;
  BaseNameField new_list_12;
  std::array<FileListEntry, 6> group_lists_7_to_12;
  WebPageSettings web;

  bool Has(General option) const { return general.Has(option); }
  bool Has(Output option) const { return outputs.Has(option); }
  bool Has(Further option) const { return further.Has(option); }
  bool Has(AreaAndWeb option) const { return area_and_web.Has(option); }
  void Set(General option, bool on) { general.Set(option, on); }
  void Set(Output option, bool on) { outputs.Set(option, on); }
  void Set(Further option, bool on) { further.Set(option, on); }
  void Set(AreaAndWeb option, bool on) { area_and_web.Set(option, on); }

  DateOrder date_order() const {
    return Has(General::kMonthFirst) ? DateOrder::kMonthFirst : DateOrder::kDayFirst;
  }

  // Group lists and rules are indexed from 0, like the arrays beside them.
  FileListEntry& GroupList(int index);
  const FileListEntry& GroupList(int index) const;
  BaseNameField& NewListBase(int index);
  const BaseNameField& NewListBase(int index) const;
  UpgradeRule Rule(int index) const;
  void SetRule(int index, const UpgradeRule& rule);
};
static_assert(sizeof(KestovConfig) == 2346 && offsetof(KestovConfig, screen_colours) == 298 &&
              offsetof(KestovConfig, last_run) == 884 && offsetof(KestovConfig, further) == 1146 &&
              offsetof(KestovConfig, command_code) == 1441 && offsetof(KestovConfig, web) == 2039);

/// The length that the record had before the web server's address was added to it.
inline constexpr std::size_t kOldConfigLength =
    offsetof(KestovConfig, web) + offsetof(WebPageSettings, server_address);

/// The defaults for a suite in this directory, which ends in a backslash.
KestovConfig DefaultConfig(std::string_view directory);

}  // namespace kestov
