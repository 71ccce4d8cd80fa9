/*
 * Gathers text in a buffer and passes it to the file in large pieces. Tab and PadTo reckon columns
 * from where the current line starts in that buffer.
 */
#include "primitives/text_writer.h"

#include <tuple>

#include "primitives/files.h"

namespace kestov {
namespace {

constexpr std::size_t kBufferSize = std::size_t{64} * 1024;

}  // namespace

Result<TextWriter> TextWriter::Open(std::string_view path, OpenMode mode) {
  Result<File> file = FileOpenPatiently(path, mode);
  if (!file) return file.error();
  return TextWriter(*std::move(file));
}

Result<TextWriter> TextWriter::OpenKeepingPrevious(std::string_view path, std::string_view previous,
                                                   OpenMode mode) {
  Result<File> file = FileOpenKeepingPrevious(path, previous, mode);
  if (!file) return file.error();
  return TextWriter(*std::move(file));
}

TextWriter& TextWriter::Tab(int column) {
  if (LineLength() >= column) Line();
  return PadTo(column);
}

TextWriter& TextWriter::PadTo(int column) {
  // Stops one short of the column: 4 characters and column 10 give 5 blanks, and the next piece
  // starts in column 10.
  if (LineLength() < column) buffer_.append(column - 1 - LineLength(), ' ');
  return *this;
}

void TextWriter::WriteLines(std::string_view lines) {
  buffer_ += lines;
  if (buffer_.size() >= kBufferSize) std::ignore = Flush();
  // Taken after the flush, which empties the buffer.
  line_start_ = buffer_.size();
}

Status TextWriter::Flush() {
  // After a failure nothing more is written, but the buffer is still emptied below, so it does not
  // pile up.
  if (status_) status_ = file_.Write(written_, buffer_);
  written_ += std::ssize(buffer_);
  buffer_.clear();
  line_start_ = 0;
  return status_;
}

Status TextWriter::Close() {
  std::ignore = Flush();
  // Dropped without being closed, a replacement leaves the old file in place.
  File file = std::move(file_);
  if (status_) status_ = file.Close();
  return status_;
}

}  // namespace kestov
