#include "shared/help.h"

#include <algorithm>

#include "primitives/numbers.h"
#include "shared/messages.h"
#include "shared/toolkit.h"
#include "shared/viewer.h"

namespace kestov {
namespace {

constexpr Statement kOnHelpFile{Unit::kMiscops, 4};

constexpr int kTableMessages = 5;
constexpr int kEntriesPerMessage = 19;
constexpr int kEntryWidth = 4;

std::vector<std::string> TopicLines(const Suite& suite, HelpTopic topic) {
  const auto index = Must(LoadRecords<HelpIndexRecord>(suite.File(kHelpIndexFile)), kOnHelpFile);
  const auto text = Must(LoadRecords<HelpTextLine>(suite.File(kHelpTextFile)), kOnHelpFile);
  const auto entry = std::ranges::find_if(
      index, [topic](const HelpIndexRecord& record) { return record.topic == topic.number; });
  if (entry == index.end()) return {Concat("The help files have no topic ", topic.number, '.')};

  const int lines_before = std::min<int>(entry->lines_before, text.Count());
  std::vector<std::string> lines;
  for (int line = 1; line <= entry->line_count; ++line) {
    lines.push_back(text.OrEmpty(lines_before + line).padded());
  }
  return lines;
}

}  // namespace

void ShowHelp(const Suite& suite, HelpTopic topic, Colour colour) {
  ViewText("Help", TopicLines(suite, topic), colour);
}

void ShowHelp(const Suite& suite, MessageId first, MessageId last, std::string_view title,
              Colour colour) {
  const SavedRegion screen(kWholeScreen);
  DrawScreenFrame(suite, title);
  for (int line = 0; line <= last.number - first.number; ++line) {
    ScreenPrintAt(Fit(suite.Text(first + line), HelpTextLine::kWidth), 3 + line, 3, colour);
  }
  ShowStatusLine("Press any key to return to previous screen");
  WaitKey();
}

std::optional<HelpTopic> LookupHelpTopic(const Suite& suite, Position field) {
  const int position_code = (field.row - 1) * kScreenColumns + field.column;
  for (int entry = 0; entry < kTableMessages * kEntriesPerMessage; ++entry) {
    const std::string code = suite.TextSlot(msg::kConfigTopicTable + entry / kEntriesPerMessage,
                                            entry % kEntriesPerMessage, kEntryWidth);
    if (WholeValue(code) == position_code) return HelpTopic{entry + 1};
  }
  return std::nullopt;
}

}  // namespace kestov
