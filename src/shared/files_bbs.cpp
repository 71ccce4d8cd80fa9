#include "shared/files_bbs.h"

namespace kestov {
namespace {

constexpr int kNameWidth = 13;
constexpr int kTextWidth = 60;

/// An uploader's line break would let the rest of the description pass for another file's entry,
/// and an end-of-file mark would hide every later file from the host's listing. The host shows
/// the list, colour codes and all.
std::string OnOneLine(std::string_view text) { return PrintableText(text, HostColours::kShown); }

}  // namespace

std::string FileListPath(const FileArea& area) {
  if (!area.path.list_name.empty()) return TrimRight(area.path.list_name.text());
  const std::string directory = area.DownloadDirectory();
  return directory.empty() ? "" : directory + "FILES.BBS";
}

bool ListWouldGoToCdRom(const FileArea& area) {
  return area.path.IsCdRom() &&
         EqualNoCase(Left(FileListPath(area), 1), Left(area.DownloadDirectory(), 1));
}

Result<FilesBbsWriter> FilesBbsWriter::Create(const FileArea& area, ListForm form) {
  const std::string path = FileListPath(area);
  if (path.empty()) return FileError{DosErrorCode::kPathNotFound, path};
  Result<TextWriter> list = TextWriter::Open(path, OpenMode::kReplace);
  if (!list) return list.error();
  return FilesBbsWriter(*std::move(list), form);
}

void FilesBbsWriter::Add(const HostFileHeader& header, std::string_view description) {
  const std::string text = OnOneLine(description);
  list_.Write(Fit(OnOneLine(header.name.text()), kNameWidth));
  if (form_ == ListForm::kShort || header.description_length <= kTextWidth) {
    list_.Line(Left(text, kTextWidth));
    return;
  }
  std::vector<std::string> lines = WrapText(text, kTextWidth);
  std::erase_if(lines, StrIsBlank);
  list_.Line(lines.empty() ? "" : lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) list_.Line(Blanks(kNameWidth), '|', lines[i]);
}

}  // namespace kestov
