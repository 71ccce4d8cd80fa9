/*
 * Packs each finished list with the configured external archiver, deletes the list once the
 * archive has been checked, and moves the archive when a directory is set. Lists that differ only
 * in extension or letter case go into one archive, which is moved after the last of them. A list
 * that fails is reported to the run, and the remaining ones are still handled.
 */
#include "processor/list_archiver.h"

#include <algorithm>

#include "platform/process.h"

namespace kestov {
namespace {

struct Archiver {
  std::string_view program;
  std::string_view extension;
};

// The configured archiver number is a position in this table counted from 1, so the order must not
// change: 1 is PKZIP and 8 is RAR.
constexpr Archiver kArchivers[kArchiverCount] = {
    {"PKZIP", ".ZIP"}, {"LHA", ".LHA"}, {"ARJ", ".ARJ"}, {"ARC", ".ARC"},
    {"PAK", ".PAK"},   {"ZOO", ".ZOO"}, {"SQZ", ".SQZ"}, {"RAR", ".RAR"},
};

// The name without directory and extension, so GROUP3.LST and GROUP3.NEW both give GROUP3.
std::string ArchiveBase(std::string_view list) { return BaseName(FileNameOf(list)); }

/// Says why, or nothing when the list is in the archive.
std::optional<std::string> Fault(const Result<int>& status, const std::string& archive,
                                 const std::string& list) {
  if (!status) return Describe(status.error());
  if (*status != 0) return Concat("the archiver ended with status ", *status);
  // A zero status alone is not enough. A list already named like the archive, such as
  // ALLFILES.ZIP, would otherwise be taken for it and then deleted by Pack.
  if (!FileExists(archive) || IsSameFile(archive, list)) return "the archiver made no " + archive;
  // An archiver that adds ".arj" overlooks an old ".ARJ", which would then pass for tonight's.
  if (DirNames(DirectoryOf(archive), FileNameOf(archive)).size() > 1) {
    return Concat("there is an old ", archive, " beside the new one; delete it");
  }
  return std::nullopt;
}

bool Pack(ProcessorRun& run, const Archiver& archiver, const std::string& base,
          const std::string& name) {
  const KestovConfig& config = run.suite.config;
  // Relies on ArchiveLists having checked the archiver number, which counts from 1.
  const std::string arguments = config.archiver_arguments[config.archiver - 1].text();
  // A plain name gets the current directory, so that the archiver, the check and the deletion all
  // use the same full path.
  const std::string list = IsPlainFileName(name) ? DirCurrent() + name : name;
  run.DebugStatus("Archive string : ", Fit(archiver.program, 5), ' ', arguments, ' ', base, ' ',
                  list);

  // Only the configured arguments are split at blanks. The archive base and the list are passed
  // separately, so a blank in a path does not break it up.
  const Result<int> status = RunCommand({.program = std::string(archiver.program),
                                         .arguments = SplitAtBlanks(arguments),
                                         .native_paths = {base, list},
                                         .discard_output = config.Has(General::kQuietArchiver)});
  if (const auto fault = Fault(status, Concat(base, archiver.extension), list)) {
    run.Fail(StatusText("Can't archive ", name, ": ", *fault));
    return false;
  }
  // A failed deletion is reported, but the list still counts as packed because it is in the
  // archive.
  run.Check(FileDelete(list));
  return true;
}

void MoveArchive(ProcessorRun& run, const std::string& archive,
                 const std::vector<std::string>& lists) {
  const std::string directory = WithBackslash(StrTrim(run.suite.config.archive_directory.text()));
  // With no directory configured the archive stays where the archiver made it.
  if (directory.empty()) return;
  const std::string source = run.suite.File(archive);
  const std::string target = directory + archive;
  run.WriteDebugLine("Moving ", source, " -> ", target);
  // When source and target are one file, nothing is copied or deleted. Otherwise the source is
  // deleted only after the copy has succeeded, and a failure of either step is reported.
  if (!IsSameFile(source, target) && !(FileCopy(source, target) && FileDelete(source))) {
    run.Fail(StatusText("Can't move archive to '", target, '\''));
    return;
  }
  for (const std::string& name : lists) {
    WriteLog(run.suite, StatusText("Archived & Moved ", name, " to ", target));
  }
}

}  // namespace

void ArchiveLists(ProcessorRun& run, const std::vector<std::string>& lists) {
  const int number = run.suite.config.archiver;
  // A number outside the table turns archiving off, as does an empty set of lists.
  if (number < 1 || number > kArchiverCount || lists.empty()) return;
  const Archiver& archiver = kArchivers[number - 1];
  WriteLog(run.suite, StatusText("File list archiving enabled"), Echo::kYes);

  // Lists with one base share an archive, so it moves only after the last of them.
  std::vector<std::string> packed;
  for (auto list = lists.begin(); list != lists.end(); ++list) {
    const auto shares_archive = [list](const std::string& other) {
      return EqualNoCase(ArchiveBase(other), ArchiveBase(*list));
    };
    // Always in one spelling, since to the archiver "up" and "UP" are two archives.
    const std::string base = ArchiveBase(*std::ranges::find_if(lists, shares_archive));
    if (Pack(run, archiver, run.suite.File(base), *list)) packed.push_back(*list);
    // For GAMES.LST, UTIL.LST and GAMES.NEW, the UTIL archive moves at once, and the GAMES archive
    // waits until GAMES.NEW has been handled.
    if (std::any_of(list + 1, lists.end(), shares_archive)) continue;
    std::vector<std::string> contents;
    // Only lists that were packed are logged as moved. If the last one failed, the archive still
    // moves with the earlier ones; if all failed, nothing moves.
    std::ranges::copy_if(packed, std::back_inserter(contents), shares_archive);
    if (!contents.empty()) MoveArchive(run, Concat(base, archiver.extension), contents);
  }
}

}  // namespace kestov
