// The screen that the file-base tools share: its panels, labels, fields and counters.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shared/line_editor.h"
#include "shared/suite.h"

namespace kestov {

/// Columns `first` to `last` of a message, and where they are shown.
struct FileToolLabel {
  MessageId message;
  int first;
  int last;
  Position at;
};

void DrawFileToolLabels(const Suite& suite, std::span<const FileToolLabel> labels, Colour colour);
/// The shaded screen under a title.
void DrawFileToolBackdrop(std::string_view title);
/// The three panels, with the labels of the area range and the tool's own.
void DrawFileToolScreen(const Suite& suite, std::span<const FileToolLabel> labels);

void ShowFileToolStatus(std::string_view text);
/// Padded or cut to the width, so that nothing of the value before it remains.
void ShowFileToolValue(std::string_view text, Position at, int width);

/// Where the values of the Options panel stand. Rows 6 and 7 hold the area range.
constexpr Position FileToolOption(int row) { return {row, 27}; }

struct FileToolLimits {
  int lowest;
  int highest;  ///< 0 for no limit.
};

/// Edits digits until Enter. Any other key but Esc brings the number into its limits.
/// False after Esc.
bool EditFileToolNumber(std::string& text, Position at, int width, FileToolLimits limits);

struct FileToolRange {
  int first;
  int last;
};

/// Nothing after Esc.
std::optional<FileToolRange> AskFileToolRange(const Suite& suite, int max_areas);

/// A choice between two words, made with their first letters or the space bar. True for the first,
/// with which it starts. Nothing after Esc.
std::optional<bool> AskFileToolChoice(std::string_view hint, Position at, std::string_view first,
                                      std::string_view second);

/// The two figures of the Matches panel.
class FileToolCounters {
 public:
  FileToolCounters() { Draw(); }
  void Add(int to_upper, int to_lower = 0);

 private:
  void Draw() const;

  std::int64_t upper_ = 0;
  std::int64_t lower_ = 0;
};

}  // namespace kestov
