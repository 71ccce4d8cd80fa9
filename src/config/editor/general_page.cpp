/*
 * Describes the page of general settings as two columns of 17 fields each, on rows 3 to 19. The
 * left column must go into the table whole before the right one, because two_columns relies on
 * that order to lead across. Most fields are plain option switches or numbers; the log days and
 * the wrapping switch go through a getter and setter of their own, since reading or storing them
 * takes more than a copy. The list names and the new-file days are shown only while file lists are
 * switched on, which is done on this same page.
 */
#include "config/editor/name_fields.h"
#include "config/editor/pages.h"

namespace kestov::form {
namespace {

using C = KestovConfig;

// The name may be left empty, since FileName falls back on CheckFileName, which lets an empty
// entry pass.
Field ListName(int row, MessageId hint, Setting<std::string> name) {
  return {.at = {row, 30},
          .hint = hint,
          .kind = FileName(std::move(name), kFileNameWidth),
          .shown = MakesFileLists,
          .in_its_place = kNotUsed};
}

// A stored 0 reads as 1 and a stored 7 as 7. The getter changes nothing in the record, so a 0
// stays there until a number is entered. The field's lowest value of 1 keeps a new 0 from being
// stored.
Setting<int> LogDays() {
  return {[](const C& config) { return std::max<int>(config.log_days, 1); },
          [](C& config, int days) { config.log_days = days; }};
}

/// The last three types have a name for the record that holds one, but cannot be stepped to.
Choice MailerType(const Suite& suite) {
  // All six names are cut from the message, so a record that holds 3 to 5 still has something to
  // show, while steps lets Space go round 0, 1 and 2 only. A choice made with Space is stored by
  // Down as well as by Enter.
  return {.setting = &C::mailer_type,
          .names = Slots(suite.Text(msg::kConfigMailerNames), 6, 9),
          .commit = Commit::kOnEnterOrDown,
          .space_counts_as_change = true,
          .steps = 3};
}

// The digit in each name is the stored value, so the order must not change. Each name is seven
// characters long: the digit, two blanks and four more. With kAtOnce every press of Space stores
// the new style.
Choice HeaderStyle() {
  return {&C::header_style,
          {"0  ────"_dos, "1  ┌──┘"_dos, "2  ════"_dos, "3  ╔══╝"_dos, "4  ┌···"_dos, "5  ╓──╜"_dos,
           "6  ╒══╛"_dos, "7  List"},
          Commit::kAtOnce};
}

/// Without wrapping, no group list has long descriptions.
Setting<int> Wrapping() {
  return {[](const C& config) { return config.Has(Further::kWrapDescriptions) ? 1 : 0; },
          [](C& config, int on) {
            // The switch and the lists' bits must change together: the Short or Long fields cannot
            // be reached while wrapping is off, so a bit left set could not be cleared by hand.
            config.Set(Further::kWrapDescriptions, on != 0);
            // Switching wrapping on again does not bring the bits back; every list then starts as
            // Short.
            if (on == 0) config.multi_line_lists = {};
          }};
}

// Each row must keep to the label that GeneralPage gives it. The date order shows DMY while
// kMonthFirst is off and MDY while it is on.
std::vector<Field> LeftColumn(const Suite& suite) {
  return {
      {{3, 30}, msg::kConfigCdHeaders, YesNo(Output::kCdRomHeaders)},
      {{4, 30}, msg::kConfigCdInLists, YesNo(Output::kCdRomInLists)},
      {{5, 30}, msg::kConfigFileLists, YesNo(Output::kFileLists)},
      {{6, 30}, msg::kConfigDateOrder, Choice{OptionSetting(General::kMonthFirst), {"DMY", "MDY"}}},
      {{7, 30}, msg::kConfigHeaderDownloads, YesNo(Output::kDownloadsInHeaders)},
      {{8, 30}, msg::kConfigListLevel, Number{&C::highest_level, 5, kHighestWordEntry}},
      ListName(9, msg::kConfigNewFilesList, &C::new_files_list),
      ListName(10, msg::kConfigAllFilesList, &C::all_files_list),
      {{11, 30},
       msg::kConfigNewDays,
       Number{&C::new_file_days, 3, kHighestByte},
       {},
       MakesFileLists},
      {{12, 30}, msg::kConfigOfflineFiles, YesNo(General::kListOfflineFiles)},
      {{13, 30}, msg::kConfigUpgradeUsers, YesNo(Further::kUpgradeUsers)},
      {{14, 30}, msg::kConfigSpareByte, Number{&C::spare_byte, 3, kHighestByte}},
      {{15, 30}, msg::kConfigSaveUnasked, YesNo(Further::kSaveWithoutAsking)},
      {{16, 30}, msg::kArchiverHint, YesNo(General::kQuietArchiver)},
      {{17, 30}, msg::kConfigLogDays, Number{.setting = LogDays(), .width = 3, .lowest = 1}},
      {{18, 30}, msg::kConfigMailer, MailerType(suite)},
      {{19, 30}, msg::kConfigDescriptionColumn, Number{&C::description_column, 2, 39, 1}},
  };
}

// Here too the first name of a choice belongs to the option being off: Move while kDeleteNotMove
// is off, Delete while it is on. The blanks after Move make both names six long.
std::vector<Field> RightColumn() {
  return {
      {{3, 70}, msg::kConfigHeaderLevels, YesNo(Output::kLevelsInHeaders)},
      {{4, 70}, msg::kConfigRecentDownloads, YesNo(Output::kRecentDownloads)},
      {{5, 70}, msg::kConfigMostDownloaded, YesNo(Output::kMostDownloaded)},
      {{6, 70}, msg::kConfigOverview, YesNo(Output::kOverview)},
      {{7, 70}, msg::kConfigDiskUsage, YesNo(General::kDiskUsageScreens)},
      {{8, 70}, msg::kConfigStripCodes, YesNo(AreaAndWeb::kStripCodes)},
      {{9, 70}, msg::kConfigDebugLog, YesNo(General::kDebugLog)},
      {{10, 70}, msg::kConfigFreshDebugLog, YesNo(General::kFreshDebugLog)},
      {{11, 70}, msg::kConfigHeaderStyle, HeaderStyle()},
      {{12, 70}, msg::kLongDescriptionsHint, YesNo(Wrapping())},
      {{13, 70}, msg::kConfigNoDescriptionList, YesNo(Further::kNoDescriptionList)},
      {{14, 70},
       msg::kConfigMoveOrDelete,
       Choice{OptionSetting(Further::kDeleteNotMove), {"Move  ", "Delete"}}},
      {{15, 70}, msg::kConfigSpareNumber, Number{&C::spare_number, 2}},
      {{16, 70}, msg::kConfigFreeFlag, YesNo(Further::kFreeFlagInHeaders)},
      {{17, 70}, msg::kConfigEmptyRuns, Number{&C::empty_runs_threshold, 3, kHighestByte}},
      {{18, 70}, msg::kConfigRebindPaths, YesNo(AreaAndWeb::kRebindPaths)},
      {{19, 70}, msg::kConfigHeadingLevels, YesNo(AreaAndWeb::kSecurityInHeadings)},
  };
}

}  // namespace

Page GeneralPage(const Suite& suite) {
  Page page{.name = "[General]", .fields = LeftColumn(suite), .two_columns = true};
  std::ranges::move(RightColumn(), std::back_inserter(page.fields));
  // Row 3 takes the first message and row 19 the one 16 further on. A field moved to another row
  // needs its message moved as well.
  AddLabels(page.labels, suite, msg::kConfigGeneralLabels, 3, 19);
  return page;
}

}  // namespace kestov::form
