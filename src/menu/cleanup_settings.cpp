#include "menu/cleanup_settings.h"

#include <algorithm>

#include "primitives/numbers.h"
#include "records/host_files.h"
#include "records/suite_records.h"
#include "shared/help.h"
#include "shared/line_editor.h"
#include "shared/log.h"
#include "shared/paged_list.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

using CleanupFile = RecordFile<CleanupSettingRecord>;

constexpr Rect kFrame{4, 23, 22, 58};
constexpr int kMarkColumn = 25;
constexpr ListLook kLook{.area = kFrame.Inside(),
                         .background = colour::kBlack,
                         .text = colour::kGrey,
                         .cursor = colour::kBlackOnGrey,
                         .indent = 2,
                         .cursor_width = 31};
constexpr PagingRules kRules{Arrows::kTurnDownOnly, LastPage::kShortThenToFirst};

struct Limit {
  std::uint8_t CleanupValues::*value;
  MessageId prompt;
  MessageId hint;
};

constexpr Limit kMonths{&CleanupValues::months, msg::kCleanupMonths, msg::kCleanupMonthsHint};
constexpr Limit kDownloads{&CleanupValues::downloads, msg::kCleanupDownloads,
                           msg::kCleanupDownloadsHint};
constexpr int kHighestLimit = 255;

constexpr Statement At(int statement) { return {Unit::kCleanupSettings, statement}; }

std::vector<CleanupValues> LoadValues(const Suite& suite, int area_count) {
  const auto file = Must(CleanupFile::Open(suite.File(kCleanupFile)), At(48));
  std::vector<CleanupValues> values;
  for (int area = 1; area <= area_count; ++area) {
    values.push_back(Must(file.Read(area), At(292)).cleanup);
  }
  return values;
}

/// Only the three values change; the rest of a record is the area editor's.
void SaveValues(const Suite& suite, const std::vector<CleanupValues>& values) {
  auto file = Must(CleanupFile::Open(suite.File(kCleanupFile), OpenMode::kUpdate), At(304));
  for (int area = 1; area <= std::ssize(values); ++area) {
    CleanupSettingRecord record = Must(file.Read(area), At(307));
    const auto& [enabled, months, downloads, reserved] = values[area - 1];
    record.cleanup = {enabled, months, downloads, record.cleanup.reserved};
    Must(file.Write(area, record), At(312));
  }
  Must(file.Close(), At(312));
}

bool AskToSave() {
  const Popup box({10, 31, 12, 50}, BoxStyle::kSingle, colour::kBlackOnGrey, Shadow::kNo);
  ScreenPrintAt("Save changes (Y/n)", 11, 32, colour::kBlackOnGrey);
  return UpperCaseKey(WaitKey()) == 'Y';
}

class CleanupEditor {
 public:
  CleanupEditor(const Suite& suite, int area_count)
      : suite_(suite),
        areas_(Must(LoadRecords<HostFileArea>(suite.HostFile(kFileAreasFile)), At(19))),
        paths_(Must(RecordFile<HostFilePath>::Open(suite.HostFile(kFilePathsFile)), At(21))),
        values_(LoadValues(suite, area_count)),
        list_(kLook, kRules, area_count, [this](int area) { return NameOf(area); }) {}

  void Run() {
    const Popup window(kFrame, BoxStyle::kDouble, colour::kLightCyan);
    for (Key key = DrawAndWait(); key != key::kEsc; key = DrawAndWait()) {
      status_ = msg::kCleanupKeys;
      if (!list_.HandleKey(key) && !values_.empty()) Handle(key);
    }
    if (changed_ && (suite_.config.Has(Further::kSaveWithoutAsking) || AskToSave())) Save();
  }

 private:
  CleanupValues& Current() { return values_[list_.current() - 1]; }

  std::string NameOf(int area) const {
    const HostFileArea record = areas_.OrEmpty(area);
    return std::string(record.InUse() ? record.name.text() : "[Unused]");
  }

  Key DrawAndWait() const {
    list_.Draw();
    for (int area = list_.first(); area < list_.first() + list_.rows_shown(); ++area) {
      if (values_[area - 1].enabled != 1) continue;
      ScreenPrintAt(Concat(glyph::kCheckMark), list_.ScreenRowOf(area), kMarkColumn,
                    colour::kYellow);
    }
    ShowStatusLine(suite_.Text(status_));
    return WaitKey();
  }

  void Handle(Key key) {
    switch (key) {
      case key::kEnter:
      case key::kSpace: Toggle(); break;
      case key::Alt('A'): EditLimit(kMonths); break;
      case key::Alt('D'): EditLimit(kDownloads); break;
      case key::Alt('R'): ResetAll(); break;
      case key::F(10): Save(); break;
      case key::F(1): ShowHelp(suite_, topic::kCleanupSettings, suite_.ScreenColour(4)); break;
      default: break;
    }
  }

  bool IsOnCdRom(const HostFileArea& area) const {
    return area.path_record != 0 && Must(paths_.Read(area.path_record), At(116)).IsCdRom();
  }

  void Toggle() {
    const HostFileArea area = areas_.OrEmpty(list_.current());
    if (!area.InUse()) {
      status_ = msg::kCleanupUnusedArea;
    } else if (IsOnCdRom(area)) {
      status_ = msg::kCleanupCdRomArea;
    } else {
      Current().enabled = Current().enabled == 1 ? 0 : 1;
      changed_ = true;
    }
  }

  void EditLimit(const Limit& limit) {
    constexpr Rect kBox{9, 26, 11, 69};
    const Popup box(kBox, BoxStyle::kDouble, suite_.ScreenColour(3));
    ScreenPrintAt(Fit(' ' + suite_.Text(limit.prompt), kBox.Inside().Width()), 10, 27,
                  suite_.ScreenColour(3));
    ShowStatusLine(suite_.Text(limit.hint));
    std::uint8_t& value = Current().*limit.value;
    std::string text = Concat(value);
    const LineField field{{10, 64}, 3, suite_.ScreenColour(4), Accept::kDigits};
    if (EditUntilEnterOrEsc(text, field) == key::kEsc) return;
    value = static_cast<std::uint8_t>(std::min(WholeValue(text), kHighestLimit));
    changed_ = true;
  }

  void ResetAll() {
    std::ranges::fill(values_, CleanupValues{});
    changed_ = true;
  }

  void Save() const {
    ShowStatusLine("Saving ...");
    SaveValues(suite_, values_);
  }

  const Suite& suite_;
  const Records<HostFileArea> areas_;
  const RecordFile<HostFilePath> paths_;
  std::vector<CleanupValues> values_;
  PagedList list_;
  MessageId status_ = msg::kCleanupKeys;
  bool changed_ = false;
};

}  // namespace

void EnsureCleanupRecords(const Suite& suite, int max_file_areas) {
  constexpr Statement kOnWrite{Unit::kKstvmenu, 704};
  const std::string path = suite.File(kCleanupFile);
  const Statement on_open{Unit::kKstvmenu, FileExists(path) ? 230 : 222};
  auto file = Must(CleanupFile::Open(path, OpenMode::kUpdateOrCreate), on_open);
  const int first = file.Count() + 1;
  std::vector<CleanupSettingRecord> missing;
  for (int area = first; area <= max_file_areas; ++area) missing.emplace_back().area = area;
  Must(file.WriteAll(missing, first), kOnWrite);
  Must(file.Close(), kOnWrite);
}

void EditCleanupSettings(const Suite& suite, const HostVersion& host) {
  ShowStatusLine("Loading file area information..");
  if (!FileExists(suite.HostFile(kFileAreasFile)) || !FileExists(suite.HostFile(kFilePathsFile))) {
    ScreenClear();
    Refuse(StatusText("Unable to find FILES.HRB and/or FILEPATH.HRB"));
  }
  CleanupEditor(suite, host.max_file_areas).Run();
}

}  // namespace kestov
