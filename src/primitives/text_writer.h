// Writes a text file through a buffer, with CR LF line ends and tab stops.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "primitives/text.h"

namespace kestov {

/// Pieces are whatever Concat() takes. The first failure sticks, and Close() reports it; what is
/// not closed is lost.
class TextWriter {
 public:
  /// What callers and the sysop read is replaced, so that a failed run leaves the last good copy:
  /// kRemake for what the next run makes again, kReplace for what cannot be made again, kCreate
  /// only for a scratch file that nobody reads after a failure. A file that another writer holds is
  /// waited for a few seconds.
  static Result<TextWriter> Open(std::string_view path, OpenMode mode = OpenMode::kRemake);
  /// The same, and the old file becomes `previous` only as the new one takes its place, so that a
  /// failed run leaves both (FileOpenKeepingPrevious).
  static Result<TextWriter> OpenKeepingPrevious(std::string_view path, std::string_view previous,
                                                OpenMode mode = OpenMode::kRemake);

  template <typename... Pieces>
  TextWriter& Write(const Pieces&... pieces) {
    (AppendPiece(buffer_, pieces), ...);
    return *this;
  }

  /// Writes the pieces and ends the line.
  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    Write(pieces...).WriteLines(kCrLf);
  }

  /// Text that brings its own line ends.
  void WriteLines(std::string_view lines);

  /// Blanks up to the column; on the next line when this one is already past it.
  TextWriter& Tab(int column);
  /// Blanks up to the column; none when the line is already past it.
  TextWriter& PadTo(int column);

  /// Hands what is buffered to the file, and gives the first failure so far.
  Status Flush();
  Status Close();

 private:
  explicit TextWriter(File file) : file_(std::move(file)) {}
  int LineLength() const { return static_cast<int>(buffer_.size() - line_start_); }

  File file_;
  std::int64_t written_ = 0;
  std::string buffer_;
  std::size_t line_start_ = 0;
  Status status_;
};

}  // namespace kestov
