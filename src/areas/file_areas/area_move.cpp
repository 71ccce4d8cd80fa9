/*
 * Moves a file area to another number by recording every file and record change in one journal,
 * which is committed or rolled back as a whole. MoveFileArea opens the held area files and hands
 * them to a single-use object, whose Run checks the request, sets aside a leftover target header,
 * places the files and then moves the records. The steps return no errors of their own: they leave
 * them in the journal, and Run reads its status once after the last step.
 */
#include "areas/file_areas/area_move.h"

#include "areas/file_areas/held_areas.h"
#include "records/area_paths.h"
#include "records/suite_records.h"
#include "shared/change_journal.h"

namespace kestov {
namespace {

// Both codes say that nothing is there. Any other failure leaves that open, and callers treat it
// as a real error.
bool MeansAbsent(DosErrorCode code) {
  return code == DosErrorCode::kFileNotFound || code == DosErrorCode::kPathNotFound;
}

/// A file that cannot be looked at counts as present, so that the move fails on it.
bool IsPresent(std::string_view path) { return !MeansAbsent(FileSizeByName(path).code()); }

// Reads all headers, changes the area number in each and writes the whole set back to the same
// file.
Status RenumberHeaders(std::string_view path, int area) {
  auto file = RecordFile<HostFileHeader>::Open(path, OpenMode::kUpdate);
  if (!file) return file.error();
  Result<Records<HostFileHeader>> headers = file->ReadAll();
  if (!headers) return headers.error();
  for (HostFileHeader& header : *headers) header.area = area;
  const Status written = file->WriteAll(*headers);
  // A failed write is reported first; after a good one, the result of closing decides, so a
  // failure at that point is not lost.
  return written ? file->Close() : written;
}

Status StampNow(std::string_view path) {
  Result<File> file = FileOpenPatiently(path, OpenMode::kUpdate);
  return file ? file->SetStamp(Now()) : file.error();
}

/// The area is complete under its new number before anything is taken from the old one, so that
/// even a move that is cut short leaves it usable under one of the two.
class AreaMove {
 public:
  // Failures to open the counts or the settings stay in their Result members, since a constructor
  // cannot return them. Check decides which of them stop the move.
  AreaMove(const Suite& suite, std::string_view file_base, HeldFileAreas held, int source,
           int target)
      : rebinds_(suite.config.Has(AreaAndWeb::kRebindPaths)),
        file_base_(file_base),
        source_(source),
        target_(target),
        held_(std::move(held)),
        counts_(RecordFile<HostAreaFileCounts>::Open(Concat(file_base, kFileCountsFile),
                                                     OpenMode::kUpdate)),
        settings_(
            RecordFile<CleanupSettingRecord>::Open(suite.File(kCleanupFile), OpenMode::kUpdate)) {}

  FileAreaMoveResult Run() {
    if (const Status ready = Check(); !ready) return {ready};
    // Both answers are needed before the first change, because the rename and the move below alter
    // what is found under these names.
    const bool has_header = IsPresent(BuildAreaHeaderPath(file_base_, source_));
    const bool backs_up = FileExists(BuildAreaHeaderPath(file_base_, target_));
    if (backs_up) BackUpTargetHeader();
    if (has_header) PlaceFiles();
    MoveRecords();
    if (!journal_.status()) return {journal_.status(), journal_.RollBack()};
    return {Status(), journal_.Commit(), !has_header, backs_up};
  }

 private:
  // Looks for reasons to refuse while nothing has been changed yet, so a failure here needs no
  // rollback.
  Status Check() const {
    const std::string& areas_path = held_.area_file.path();
    // Both numbers must lie within the area file: with 10 records, a move from 3 to 11 fails here
    // instead of lengthening the file.
    if (std::max(source_, target_) > held_.areas.Count()) {
      return FileError{DosErrorCode::kInputPastEnd, areas_path};
    }
    if (held_.areas.OrEmpty(target_).InUse())
      return FileError{DosErrorCode::kFileExists, areas_path};
    // An absent counts file is acceptable, as there is then no count to carry. Any other failure
    // to open it ends the move; the settings file is treated alike.
    if (!counts_ && !MeansAbsent(counts_.code())) return counts_.error();
    if (!settings_ && !MeansAbsent(settings_.code())) return settings_.error();
    // With the whole file base out of reach, the area would only seem to have no files.
    return file_base_.empty() ? Status() : DirectoryExists(file_base_);
  }

  // Must run before PlaceFiles, which moves the source's header to the name that is freed here. It
  // also runs when the source has no header, so that the moved area does not take over a
  // stranger's.
  void BackUpTargetHeader() {
    journal_.Rename(BuildAreaHeaderPath(file_base_, target_),
                    AreaFilePath(file_base_, target_, "FLH", ".BAK"));
  }

  void PlaceFiles() {
    // Takes one of the path builders, applies it to both numbers and tells whether the source file
    // was there. An absent file is skipped without an error.
    const auto place = [this](std::string (*path_of)(std::string_view, int)) {
      const bool present = IsPresent(path_of(file_base_, source_));
      if (present) journal_.Move(path_of(file_base_, source_), path_of(file_base_, target_));
      return present;
    };
    // The target directory has to exist before the first file is moved into it.
    journal_.Do([this] { return DirectoryCreate(AreaDirectory(file_base_, target_)); });
    // The numbers inside the header file are changed at its new place, so this step has to follow
    // the move.
    if (place(BuildAreaHeaderPath) && rebinds_) {
      journal_.Do(
          [this] { return RenumberHeaders(BuildAreaHeaderPath(file_base_, target_), target_); });
    }
    place(BuildAreaTextPath);
    if (place(BuildAreaScreenPath)) {
      journal_.Do([this] { return StampNow(BuildAreaScreenPath(file_base_, target_)); });
    }
  }

  // Fills the target's records first and clears the source's afterwards, touching only what was
  // really carried over.
  void MoveRecords() {
    HostFileArea area = held_.areas.OrEmpty(source_);
    const int old_path = area.path_record;
    const int new_path = PathRecordAfterMove(old_path);
    area.path_record = new_path;
    // An area that takes its own uploads goes on doing so: in a move from 5 to 9, upload area 5
    // becomes 9, while upload area 3 stays 3.
    if (area.upload_area == source_) area.upload_area = target_;

    // When the path record keeps its place, `to` and `from` are the same record, and only its area
    // number can change.
    const auto hand_over_path = [this](HostFilePath& to, const HostFilePath& from) {
      to = from;
      if (from.area == source_) to.area = target_;
    };
    Carry(held_.path_file, old_path, new_path, hand_over_path);
    const bool has_count =
        counts_ && Carry(*counts_, source_, target_, [](auto& to, const auto& from) { to = from; });
    // Only the cleanup part is copied. The rest of the target's settings record, such as its FTP
    // path, keeps its values.
    const bool has_settings =
        settings_ && Carry(*settings_, source_, target_,
                           [](auto& to, const auto& from) { to.cleanup = from.cleanup; });
    journal_.Update(held_.area_file, target_, [&area](HostFileArea& record) { record = area; });

    journal_.Update(held_.area_file, source_, [](HostFileArea& record) {
      record.name = "";
      record.group = 0;
    });
    if (has_count) journal_.Update(*counts_, source_, [](auto& count) { count = 0; });
    if (has_settings) journal_.Update(*settings_, source_, [](auto& old) { old.cleanup = {}; });
    // The area still uses this path record under its new number, so clearing it would take its
    // download path away.
    if (new_path == old_path) return;
    journal_.Update(held_.path_file, old_path, [](HostFilePath& path) {
      path.download_path = "";
      path.list_name = "";
    });
  }

  /// Rebinding overwrites one path record and clears another, so both must be there and neither
  /// may serve another area.
  int PathRecordAfterMove(int old_path) const {
    const std::set<int> of_others = held_.PathRecordsInUse(source_);
    const auto is_free = [&](int record) {
      return record >= 1 && record <= held_.path_file.Count() && !of_others.contains(record);
    };
    // Example: area 5 with path record 5 moves to 9. If no other area uses records 5 and 9, the
    // area gets record 9; otherwise it keeps record 5.
    return rebinds_ && is_free(old_path) && is_free(target_) ? target_ : old_path;
  }

  /// Lets `copy` fill record `to` from record `from`. False when the file has no record `from`,
  /// and so nothing to carry.
  template <typename Record, typename Copy>
  bool Carry(RecordFile<Record>& file, int from, int to, Copy copy) {
    const Result<Record> source = file.Read(from);
    if (source) {
      // The lambdas here refer to locals of this call, so the journal has to run them before it
      // returns.
      journal_.Update(file, to, [&](Record& record) { copy(record, *source); });
    } else if (source.code() != DosErrorCode::kInputPastEnd) {
      // Recording the read error as a failed step makes it visible to Run through the journal's
      // status.
      journal_.Do([&] { return source.error(); });
    }
    return static_cast<bool>(source);
  }

  const bool rebinds_;
  const std::string file_base_;
  const int source_;
  const int target_;
  HeldFileAreas held_;
  // Can still hold an error after Check, namely that the file is absent, so it is tested before
  // each use. The same goes for the settings.
  Result<RecordFile<HostAreaFileCounts>> counts_;
  Result<RecordFile<CleanupSettingRecord>> settings_;
  ChangeJournal journal_;
};

}  // namespace

FileAreaMoveResult MoveFileArea(const Suite& suite, std::string_view file_base, int source,
                                int target) {
  Result<HeldFileAreas> held = HeldFileAreas::Open(suite);
  if (!held) return {held.error()};
  return AreaMove(suite, file_base, *std::move(held), source, target).Run();
}

}  // namespace kestov
