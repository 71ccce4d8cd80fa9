/*
 * Writes two lists under the configured base name: .LST with tag and area name in the order of the
 * area file, and .TAG with the sorted tags alone. WriteLists filters the areas once, writing the
 * first list as it goes and collecting the tags for the second. Some failures come back as a
 * Status, which WriteEchoTags logs, but a list that cannot be opened ends the program from
 * CreateList.
 */
#include "batch/messages/echo_tag_lists.h"

#include "batch/exclusion_list.h"
#include "platform/process.h"
#include "primitives/keyboard.h"
#include "primitives/screen.h"
#include "primitives/text_writer.h"
#include "records/host_messages.h"

namespace kestov {
namespace {

constexpr int kNameColumn = 47;

// An area without a tag is never offered. Otherwise "*" on either side is enough, or the area's
// one-character group must occur in the configured ones: with "ABD", group B is offered and C is
// not.
bool IsOffered(const HostMsgArea& area, std::string_view groups) {
  if (!area.IsEcho() || area.echo_tag.empty()) return false;
  return groups == "*" || area.manager_group == '*' || Contains(groups, {&area.manager_group, 1});
}

Result<ExclusionList> LoadExclusions(const std::string& path) {
  // No exclusion file means that nothing is excluded. One that exists but cannot be read is an
  // error, so that areas meant to be left out do not slip into the lists.
  if (path.empty() || !FileExists(path)) return ExclusionList({});
  auto lines = LoadTextFile(path);
  if (!lines) return lines.error();
  if (!lines->empty()) {
    PrintLine(StatusText("Areas listed in ", path, " will not be included in output file"));
  }
  return ExclusionList(*std::move(lines));
}

TextWriter CreateList(const Suite& suite, const std::string& name) {
  auto list = TextWriter::Open(suite.File(name));
  if (!list) throw ProgramEnd{LogFailure(suite, list.error())};
  return *std::move(list);
}

bool PrecedesInAnyCase(std::string_view one, std::string_view other) {
  // Compared as unsigned, so that characters above 127 sort after the ASCII letters even where
  // char is signed.
  const auto folded = [](char c) { return static_cast<unsigned char>(UpperCase(c)); };
  return std::ranges::lexicographical_compare(one, other, {}, folded, folded);
}

Status WriteLists(const Suite& suite, const std::string& base_name) {
  const auto areas =
      Must(LoadRecords<HostMsgArea>(suite.HostFile(kMsgAreasFile)), {Unit::kEchoTags, 5});
  PrintLine(suite.Text(msg::kEchoTagsReading));
  Result<ExclusionList> exclusions = LoadExclusions(suite.config.exclusion_file.text());
  // Checked before either list is opened, so that a failure here leaves existing lists alone.
  if (!exclusions) return exclusions.error();
  TextWriter tag_list = CreateList(suite, base_name + ".TAG");
  TextWriter area_list = CreateList(suite, base_name + ".LST");

  const std::string groups = suite.config.echo_groups.text();
  std::vector<std::string> tags;
  for (const HostMsgArea& area : areas) {
    // The exclusions are matched against the tag as stored, not its printable form.
    if (!IsOffered(area, groups) || exclusions->Mentions(area.echo_tag.text())) continue;
    // Tags and names come from other boards too: none may break a line or act on a terminal.
    std::string tag = PrintableText(area.echo_tag.text());
    area_list.Write(tag).Tab(kNameColumn).Line(PrintableText(area.name.text()));
    // A blank tag keeps its line in the area list but would be an empty line in the tag list.
    if (!StrIsBlank(tag)) tags.push_back(std::move(tag));
  }
  WriteLog(suite, StatusText("Available heap: ", MeasureFreeMemory().string_bytes), Echo::kYes);

  PrintLine(suite.Text(msg::kEchoTagsSorting));
  // Tags that differ only in case keep the order of the area file. Duplicates remain.
  std::ranges::stable_sort(tags, PrecedesInAnyCase);
  for (const std::string& tag : tags) tag_list.Line(tag);
  // Both lists are closed even if the first fails; the error of the tag list is the one reported
  // when both do.
  const Status tags_written = tag_list.Close();
  const Status areas_written = area_list.Close();
  return tags_written ? areas_written : tags_written;
}

}  // namespace

Outcome WriteEchoTags(const JobRequest& request) {
  const Suite& suite = request.suite;
  const std::string base_name = suite.config.echo_tag_name.text();
  // The name becomes part of two output paths, so anything but a plain file name is refused before
  // a file is touched.
  if (!IsPlainFileName(base_name)) {
    WriteLog(suite, suite.Text(msg::kEchoTagsNoName), Echo::kYes);
    TonePlay(Tune::kRefused);
    return Outcome::kFailed;
  }
  WriteLog(suite, suite.Text(msg::kEchoTagsStarted), Echo::kYes);
  if (const Status written = WriteLists(suite, base_name); !written) {
    return LogFailure(suite, written.error());
  }
  WriteLog(suite, suite.Text(msg::kEchoTagsWritten), Echo::kYes);
  return Outcome::kDone;
}

}  // namespace kestov
