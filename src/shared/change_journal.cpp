/*
 * Renames and moves files in steps that can be taken back. A file in the way of a new name is
 * first given a spare one, each finished step leaves its reverse in undo_, and deletions wait in
 * obsolete_. The caller ends either with Commit(), which works through obsolete_, or with
 * RollBack(), which runs undo_ from the back.
 */
#include "shared/change_journal.h"

#include "primitives/text.h"

namespace kestov {

void ChangeJournal::Rename(const std::string& from, const std::string& to) {
  PutAside(to);
  RenameToFreeName(from, to);
}

void ChangeJournal::Move(const std::string& from, const std::string& to) {
  Do([&]() -> Status {
    // An upload that reached the source after the copy would be deleted with it.
    Result<File> source = FileOpenPatiently(from, OpenMode::kUpdate);
    // Other failures to open are left for the copy below to meet.
    if (source.code() == DosErrorCode::kSharingConflict) return source.error();
    if (source) held_sources_.push_back(*std::move(source));
    return {};
  });
  PutAside(to);
  // A copy that replaces a file, if only an empty one, is on the disk before its source goes.
  Do([&] { return FileCreate(to); });
  if (!status_) return;
  // Noted before the copy, so that a copy that breaks off halfway is deleted too.
  undo_.emplace_back([to] { return FileDeleteIfPresent(to); });
  obsolete_.push_back(from);
  Do([&] { return FileCopy(from, to); });
}

Status ChangeJournal::Commit() {
  // The sources are closed first, since a file that is held open may refuse deletion.
  held_sources_.clear();
  Status first_failure;
  for (const std::string& path : obsolete_) {
    const Status deleted = FileDeletePatiently(path);
    if (first_failure) first_failure = deleted;
  }
  return first_failure;
}

Status ChangeJournal::RollBack() {
  // A step is dropped only once it has succeeded, so a second call starts again at the one that
  // failed.
  for (; !undo_.empty(); undo_.pop_back()) {
    if (Status undone = undo_.back()(); !undone) return undone;
  }
  return {};
}

void ChangeJournal::PutAside(const std::string& path) {
  if (!status_ || !FileExists(path)) return;
  const std::string stem = DirectoryOf(path) + BaseName(FileNameOf(path));
  std::string aside = stem + ".~0";
  // For X.DAT the names X.~0, X.~1, X.~2 are tried until one is free.
  for (int attempt = 1; FileExists(aside); ++attempt) aside = Concat(stem, ".~", attempt);
  RenameToFreeName(path, aside);
  obsolete_.push_back(aside);
}

void ChangeJournal::RenameToFreeName(const std::string& from, const std::string& to) {
  const auto rename = [](const std::string& old_name, const std::string& new_name) {
    return Patiently([&] { return FileRename(old_name, new_name); });
  };
  Do([&] { return rename(from, to); });
  if (status_) undo_.emplace_back([from, to, rename] { return rename(to, from); });
}

}  // namespace kestov
