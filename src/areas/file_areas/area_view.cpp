/*
 * Draws the settings of one area over the whole screen, waits for a key and restores what was
 * there. The labels come first; then small functions turn records into lists of positioned texts,
 * which Show prints. Values from the area, its path record and related records are gathered
 * separately, so a missing path record leaves out only its own part.
 */
#include "areas/file_areas/area_view.h"

#include <vector>

#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr int kValueColumn = 14;
constexpr int kNameWidth = 21;

// A text with its row and column, so that the functions below decide on content and place without
// printing.
struct Value {
  Position at;
  std::string text;
};
using Values = std::vector<Value>;

void Show(const Suite& suite, const Values& values) {
  for (const auto& [at, text] : values) ScreenPrintAt(text, at, suite.ScreenColour(2));
}

void DrawLabels(const Suite& suite) {
  // The labels of a block are consecutive messages: with `top` 3, row 5 shows message `first` + 2.
  // Adding a row therefore needs a message at the matching place.
  const auto draw = [&](MessageId first, int top, int bottom) {
    for (int row = top; row <= bottom; ++row) {
      ScreenPrintAt(Left(suite.Text(first + (row - top)), 78), row, 3, suite.ScreenColour(4));
    }
  };
  // Clearing has to come first, as it would wipe labels and values alike.
  ScreenClearRegion(kScreenFrame.Inside(), suite.ScreenColour(1));
  draw(msg::kFileAreaPathLabels, 3, 9);
  DrawSeparator(11, suite.ScreenColour(1));
  draw(msg::kFileAreaLabels, 13, 21);
  // The rest of this message is a label of another screen.
  ScreenPrintAt(Left(suite.Text(msg::kServerAndCaseLabels), 12), 22, 2, suite.ScreenColour(4));
}

// One row for any kind of access: the level in the value column, then the flag sets 13 columns
// apart, at 24, 37 and so on.
Values AccessValues(int row, const Access& access) {
  Values values{{{row, kValueColumn}, Concat(access.level)}};
  for (int set = 0; set < AccessFlags::kSets; ++set) {
    values.push_back({{row, 24 + 13 * set}, access.flags.SetText(set)});
  }
  return values;
}

// The password appears as asterisks only, one for each character, so its length shows but not its
// text.
Values PathValues(const HostFilePath& path) {
  return {
      {{5, 14}, Concat(path.download_path.text())},
      {{6, 14}, Concat(path.list_name.text())},
      {{8, 14}, Concat(path.cost_percent)},
      {{8, 27}, YesNo(path.options.Has(PathOption::kFree))},
      {{8, 40}, YesNo(path.options.Has(PathOption::kAdoptFiles))},
      {{8, 55}, YesNo(path.IsCdRom())},
      {{8, 72}, Concat(path.disc_number)},
      {{9, 14}, Repeat('*', StrLength(path.password.text()))},
      {{9, 40}, Concat(path.minimum_age)},
  };
}

Values AreaValues(const Suite& suite, const HostFileArea& area) {
  using enum AreaOption;
  // A pair of options picks one of the four slots of a message.
  const auto choice = [&](MessageId message, int width, AreaOption high, AreaOption low) {
    // The first option weighs 2 and the second 1. For the sort order, by name alone gives slot 2,
    // by date alone slot 1, both slot 3 and neither slot 0.
    const int slot = (area.options.Has(high) ? 2 : 0) + (area.options.Has(low) ? 1 : 0);
    return suite.TextSlot(message, slot, width);
  };
  return {
      {{17, 14}, Concat(area.minimum_age)},
      {{17, 34}, YesNo(area.options.Has(kNoDescriptions))},
      {{17, 53}, choice(msg::kFileAreaSortOrders, 7, kSortByName, kSortByDate)},
      {{18, 14}, Concat(area.keep_after_upload)},
      {{18, 34}, Concat(area.keep_number)},
      {{18, 53}, Concat(area.keep_days)},
      {{19, 14}, TrimRight(choice(msg::kFileAreaDupeRules, 18, kKillDuplicates, kCheckDuplicates))},
      {{19, 53}, choice(msg::kFileAreaListings, 16, kMasterList, kNewFilesScan)},
      {{20, 14}, YesNo(area.options.Has(kUploadsHeld))},
  };
}

/// The values that come from other records than the area's own two.
Values RelatedValues(FileAreaContext& context, const FileAreaDetails& details) {
  // Details supplies an empty area when the record cannot be read, so this reference is valid in
  // that case too.
  const HostFileArea& area = details.area;
  // An area that names no other takes its uploads itself.
  const HostFileArea upload_area = context.reader.Record(area.upload_area).value_or(area);
  // Group 0 has a fixed name here and is not looked up in the group file.
  const std::string group = area.group == 0 ? "Global" : context.reader.GroupName(area.group);
  const auto& own_ftp_path = details.settings.ftp_path;
  // The upload area is shown as a signed 16-bit number, so a stored 65535 would read -1. An area
  // without an FTP path of its own shows the address from the suite's configuration.
  return {
      {{20, 53},
       Concat(static_cast<std::int16_t>(area.upload_area), ": ",
              Left(upload_area.name.text(), kNameWidth))},
      {{21, 14}, Concat(area.group)},
      {{21, 21}, Concat('(', Left(group, kNameWidth), ')')},
      {{21, 53}, YesNo(details.settings.cleanup.enabled != 0)},
      {{22, 14},
       (own_ftp_path.empty() ? context.suite.config.web.ftp_address : own_ftp_path).text()},
  };
}

void ShowSettings(FileAreaContext& context, const FileAreaDetails& details) {
  const Suite& suite = context.suite;
  const HostFileArea& area = details.area;
  Show(suite, AccessValues(13, area.list_access));
  Show(suite, AccessValues(14, area.upload_access));
  Show(suite, AccessValues(15, area.sysop_access));
  Show(suite, AreaValues(suite, area));
  Show(suite, RelatedValues(context, details));
  // The path may be absent because its record could not be read. The area's own values still
  // stand, and the status line names the record number to look for.
  if (details.path) {
    Show(suite, AccessValues(7, details.path->download_access));
    Show(suite, PathValues(*details.path));
    ShowStatusLine(suite.Text(msg::kPressAnyKey));
  } else {
    ShowStatusLine(Concat("Unable to read record ", area.path_record, " of ", kFilePathsFile, ". ",
                          suite.Text(msg::kPressAnyKey)));
  }
}

}  // namespace

void ViewFileArea(FileAreaContext& context, int number) {
  // Must be built before anything is drawn, because it puts the screen back when the function
  // returns.
  const SavedRegion screen(kWholeScreen);
  // This also makes the area the reader's latest one, whose flags the global flag change then
  // offers as a start.
  const FileAreaDetails details = context.reader.Details(number);
  const bool in_use = details.area.InUse();
  DrawLabels(context.suite);
  Show(context.suite, {{{3, kValueColumn}, Concat(number, ':')},
                       {{3, 21}, Concat(in_use ? details.area.name.text() : kUnusedFileArea)}});
  // For an unused area only the labels, the number and the unused mark appear.
  if (in_use) ShowSettings(context, details);
  WaitKey();
}

}  // namespace kestov
