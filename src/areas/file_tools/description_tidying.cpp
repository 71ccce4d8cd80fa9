#include "areas/file_tools/description_tidying.h"

#include "areas/file_tools/tidy_rules.h"

namespace kestov {
namespace {

constexpr FileToolLabel kLabels[] = {
    {msg::kFileToolsTidyLabels, 1, 11, {8, 13}},  {msg::kFileToolsTidyLabels, 12, 22, {9, 13}},
    {msg::kFileToolsTidyLabels, 37, 53, {6, 53}}, {msg::kFileToolsTidyLabels, 54, 71, {8, 53}},
    {msg::kFileToolsRunLabels, 1, 6, {15, 15}},   {msg::kFileToolsRunLabels, 7, 12, {17, 15}},
    {msg::kFileToolsRunLabels, 13, 18, {19, 15}},
};

struct WordList {
  MessageId message;
  int slots;
  int width;
};

constexpr WordList kWordsToBlot{msg::kFileToolsBlotWords, 14, 5};
constexpr WordList kLongSpellings{msg::kFileToolsLongSpellings, 8, 10};
constexpr WordList kShortSpellings{msg::kFileToolsShortSpellings, 12, 3};

void AddWords(std::vector<std::string>& words, const Suite& suite, WordList list) {
  for (int slot = 0; slot < list.slots; ++slot) {
    words.push_back(suite.TextSlot(list.message, slot, list.width));
  }
}

std::optional<TidyRules> AskRules(const Suite& suite) {
  const auto ask = [&suite](MessageId hint, int row) {
    return AskFileToolChoice(suite.Text(hint), FileToolOption(row), "Yes", "No");
  };
  const std::optional<bool> respell = ask(msg::kFileToolsRespellHint, 8);
  if (!respell) return std::nullopt;
  const std::optional<bool> blot = ask(msg::kFileToolsBlotHint, 9);
  if (!blot) return std::nullopt;

  TidyRules rules;
  rules.colour_codes = suite.Text(msg::kColourCodes);
  if (*blot) AddWords(rules.words_to_blot, suite, kWordsToBlot);
  if (*respell) {
    AddWords(rules.spellings, suite, kLongSpellings);
    AddWords(rules.spellings, suite, kShortSpellings);
  }
  return rules;
}

void TidyArea(const FileArea& area, const FileToolHeaders& headers, const TidyRules& rules,
              FileToolCounters& counters) {
  if (!FileExists(area.TextPath())) return;
  HostFileText descriptions =
      Must(HostFileText::Open(area.TextPath(), OpenMode::kUpdate), {Unit::kFileutil, 504});
  for (const HostFileHeader& header : Must(headers.ReadAll(), {Unit::kFileutil, 509})) {
    ShowFileToolFile(header, {19, 22});
    if (header.description_length == 0) continue;
    std::string description(Must(descriptions.Stored(header), {Unit::kFileutil, 516, 518}));
    const TidyCounts counts = TidyDescription(description, rules);
    if (counts.corrections + counts.blots == 0) continue;
    Must(descriptions.Rewrite(header, description), {Unit::kFileutil, 549});
    counters.Add(counts.corrections, counts.blots);
  }
}

}  // namespace

AfterFileTool RunTidyingTool(const FileToolBoard& board) {
  DrawFileToolScreen(board.suite, kLabels);
  const std::optional<FileToolRange> range = AskFileToolRange(board.suite, board.max_areas);
  if (!range) return AfterFileTool::kMenu;
  const std::optional<TidyRules> rules = AskRules(board.suite);
  if (!rules) return AfterFileTool::kMenu;

  FileToolCounters counters;
  FileToolWalk walk(board, *range);
  for (const FileArea& area : walk.areas()) {
    ShowFileToolArea(area, {15, 22});
    // Held for writing, so that no node moves a description while it is being rewritten.
    if (const auto headers = walk.OpenHeaders(area, OpenMode::kUpdate)) {
      TidyArea(area, *headers, *rules, counters);
    }
  }
  return walk.Finish();
}

}  // namespace kestov
