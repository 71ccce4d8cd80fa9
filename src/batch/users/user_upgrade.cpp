#include "batch/users/user_upgrade.h"

#include "batch/exclusion_list.h"
#include "batch/users/user_files.h"
#include "primitives/screen.h"
#include "shared/change_journal.h"

namespace kestov {
namespace {

constexpr std::string_view kLockoutFile = "UPGRADE.CTL";
constexpr std::size_t kMostLockoutLines = 512;

std::string JournalPath(const HostPaths& paths) { return Concat(paths.users, kUpgradeJournalFile); }

struct Promotion {
  int new_level;
  int bonus_points;
};

bool Exceeds(std::int64_t value, std::int64_t threshold) {
  return threshold != 0 && value > threshold;
}

bool Fires(const UpgradeRule& rule, int level, const HostUserExtRecord& user) {
  if (rule.required_level <= 0 || rule.required_level != level) return false;
  return Exceeds(user.upload_kilobytes, static_cast<std::uint32_t>(rule.upload_kilobytes)) ||
         Exceeds(user.messages_posted, rule.messages_posted) ||
         Exceeds(user.file_points, rule.file_points) || Exceeds(user.calls, rule.calls) ||
         Exceeds(user.uploads, rule.uploads);
}

/// What the first rule that fires gives the user.
std::optional<Promotion> EarnedPromotion(const KestovConfig& config, int level,
                                         const HostUserExtRecord& user) {
  for (int index = 0; index < kUpgradeRuleCount; ++index) {
    const UpgradeRule rule = config.Rule(index);
    if (Fires(rule, level, user)) return Promotion{rule.new_level, config.bonus_points[index]};
  }
  return std::nullopt;
}

/// The two user files, held against other writers from before the backups until the pass is over.
struct HeldUserFiles {
  RecordFile<HostUserRecord> users;
  RecordFile<HostUserExtRecord> extended;
};

/// Both files, or neither: nothing is held once this has answered a failure.
Result<HeldUserFiles> OpenBoth(const UserFilePaths& files) {
  Result<File> users = FileOpenShared(files.users, OpenMode::kUpdate);
  if (!users) return users.error();
  Result<File> extended = FileOpenShared(files.extended, OpenMode::kUpdate);
  if (!extended) return extended.error();
  return HeldUserFiles{RecordFile<HostUserRecord>(*std::move(users)),
                       RecordFile<HostUserExtRecord>(*std::move(extended))};
}

/// Nodes take the two files in either order. One that holds USERSEXT.BBS while it waits for
/// USERS.BBS would wait for this job, and this job for it, if either held one file while it waited
/// for the other; so the first is let go while the second is busy, and both are tried again.
HeldUserFiles TakeBoth(const UserFilePaths& files) {
  Result<HeldUserFiles> both = Patiently([&] { return OpenBoth(files); });
  if (!both) {
    ReportFileError(both.error(), {Unit::kUpgrade, both.error().path == files.extended ? 42 : 40});
  }
  return *std::move(both);
}

/// The two backups are only of use as a pair, so neither is replaced until both copies are whole.
/// The user files are held against writers meanwhile, so that no node's change reaches one copy and
/// misses the other.
bool BackUp(const Suite& suite, const HostPaths& paths) {
  const UserFilePaths files(paths);
  struct Backup {
    std::string source;
    Result<File> copy;
  } backups[] = {{files.extended, FilePrepareCopy(files.extended, paths.users + "UsersExt.BAK")},
                 {files.users, FilePrepareCopy(files.users, paths.users + "Users.BAK")}};

  bool whole = true;
  const auto report = [&](const Backup& backup) {
    WriteLog(suite, Concat(suite.Text(msg::kUpgradeCopyFailed), ' ', backup.source), Echo::kYes);
    whole = false;
  };
  for (const Backup& backup : backups) {
    if (!backup.copy) report(backup);
  }
  for (Backup& backup : backups) {
    if (whole && !backup.copy->Close()) report(backup);
  }
  return whole;
}

Result<ExclusionList> LoadLockouts(const Suite& suite) {
  if (!FileExists(suite.File(kLockoutFile))) return ExclusionList({});
  auto lines = LoadTextFile(suite.File(kLockoutFile));
  if (!lines) return lines.error();
  lines->resize(std::min(lines->size(), kMostLockoutLines));
  return ExclusionList(*std::move(lines));
}

/// One pass over the user files, which are held against other writers all the while. A pass that
/// was cut short is finished, not begun again: a user whom it has promoted is not reviewed anew.
class UpgradePass {
 public:
  UpgradePass(const Suite& suite, HeldUserFiles files, ExclusionList lockouts)
      : suite_(suite),
        lockouts_(std::move(lockouts)),
        users_(std::move(files.users)),
        extended_(std::move(files.extended)) {}

  /// Reads both user files and the journal, and writes nothing.
  Status Load(const std::string& journal_path) {
    constexpr Statement kOnExtended{Unit::kUpgrade, 50};
    users_as_read_ = Must(users_.ReadAll(), {Unit::kUpgrade, 48});
    extended_as_read_ = Must(extended_.ReadAll(), kOnExtended);
    // Found before the first write, so that the users before the missing record are not promoted
    // by a pass that cannot end.
    if (extended_as_read_.Count() < users_as_read_.Count()) {
      ReportFileError({DosErrorCode::kInputPastEnd, extended_.path()}, kOnExtended);
    }
    auto journal = RecordFile<UpgradeJournalRecord>::Open(journal_path, OpenMode::kUpdateOrCreate);
    if (!journal) return journal.error();
    journal_.emplace(*std::move(journal));
    constexpr std::int64_t kRecord = sizeof(UpgradeJournalRecord);
    const std::int64_t length = journal_->Length();
    if (length != kRecord && length != 2 * kRecord) return {};
    Result<UpgradeJournalRecord> last = journal_->Read(1);
    if (!last) return last.error();
    last_ = *last;
    if (length == 2 * kRecord) {
      Result<UpgradeJournalRecord> witness = journal_->Read(2);
      if (!witness) return witness.error();
      if (witness->user != 0) witness_ = *witness;
    }
    return {};
  }

  /// A journal can be finished only on the user files that it was kept for. Once they have been
  /// packed, the record that it names may hold another user, or none; once the backups have been
  /// put back, the users before it stand as they were before the pass. Either way a pass that went
  /// on after it would skip users that were never reviewed. The put-back shows in the witness,
  /// whose promotion it undoes; with no witness, the pass had changed no one before the journal's
  /// user, and the backups hold those users as the pass reviewed them. A journal of the first
  /// record alone, kept by a pass that noted no witness, is finished on the name check.
  bool JournalFits() const {
    if (journal_->Length() == 0) return true;
    if (!last_ || !HoldsItsUser(*last_) || last_->promoted < 1 || last_->promoted > last_->user)
      return false;
    if (!witness_) return true;
    return witness_->user < last_->user && witness_->promoted >= 1 &&
           witness_->promoted < last_->promoted && HoldsItsUser(*witness_) && !Undone(*witness_);
  }

  Status Run() {
    int first = 1;
    if (last_) {
      Log("Finishing the upgrade pass that was cut short after record ", last_->user);
      if (Status finished = Finish(*last_); !finished) return finished;
      first = last_->user + 1;
    }
    for (int number = first; number <= users_as_read_.Count(); ++number) {
      Status status = Review(number, users_as_read_[number - 1], extended_as_read_[number - 1]);
      if (!status) return status;
    }
    const std::string journal_path = journal_->path();
    for (Status closed : {extended_.Close(), users_.Close(), journal_->Close()}) {
      if (!closed) return closed;
    }
    return FileDeletePatiently(journal_path);
  }

  int read() const { return users_as_read_.Count(); }
  int upgraded() const { return upgraded_; }

 private:
  Status Review(int number, const HostUserRecord& user, const HostUserExtRecord& extended_as_read) {
    HostUserExtRecord extended = extended_as_read;
    const int old_level = user.level;
    const std::optional<Promotion> promotion = EarnedPromotion(suite_.config, old_level, extended);
    if (!promotion) return {};
    const std::string name = StrUpperCase(user.name.text());
    if (lockouts_.Mentions(name)) {
      Log("User ", name, " not upgraded becuase name Found in lockout file");
      return {};
    }
    if (user.status.Has(UserStatus::kNeverUpgrade)) return {};

    UpgradeJournalRecord step{};
    step.user = number;
    step.promoted = upgraded_ + 1;
    step.name = user.name;
    step.old_level = old_level;
    step.new_level = promotion->new_level;
    step.old_points = extended.file_points;
    if (promotion->bonus_points > 0) extended.file_points += promotion->bonus_points;
    step.new_points = extended.file_points;
    const UpgradeJournalRecord noted[] = {step, witness_.value_or(UpgradeJournalRecord{})};
    if (Status written = journal_->WriteAll(noted); !written) return written;
    return Promote(step, user, extended_as_read);
  }

  bool HoldsItsUser(const UpgradeJournalRecord& step) const {
    const HostUserRecord* const user = users_as_read_.Find(step.user);
    return user != nullptr && user->name.text() == step.name.text();
  }

  /// Whether a field that the promotion changed holds its value from before it again.
  bool Undone(const UpgradeJournalRecord& step) const {
    const int level = users_as_read_[step.user - 1].level;
    const int points = extended_as_read_[step.user - 1].file_points;
    const int old_level = step.old_level;
    const int old_points = step.old_points;
    return (step.new_level != old_level && level == old_level) ||
           (step.new_points != old_points && points == old_points);
  }

  /// The witness is the promotion that a put-back shows best: the latest that changed a level, or
  /// while there is none, the latest that changed the file points, which the nodes change too.
  void NoteWitness(const UpgradeJournalRecord& step) {
    const auto changes_level = [](const UpgradeJournalRecord& promotion) {
      return promotion.new_level != static_cast<int>(promotion.old_level);
    };
    const bool changes_points = step.new_points != static_cast<int>(step.old_points);
    if (changes_level(step) || (changes_points && !(witness_ && changes_level(*witness_))))
      witness_ = step;
  }

  /// Completes the promotion that the journal names, on the user that it names. A field that
  /// holds neither the value from before it nor the one after has been changed by someone else
  /// since, and is left so.
  Status Finish(const UpgradeJournalRecord& step) {
    const HostUserRecord& user = users_as_read_[step.user - 1];
    const HostUserExtRecord& extended = extended_as_read_[step.user - 1];
    const int level = user.level;
    if (level != step.old_level && level != step.new_level) {
      Log("User ", StrUpperCase(step.name.text()), " has changed since, and was left as it is");
      upgraded_ = step.promoted - 1;
      return {};
    }
    const int points = extended.file_points;
    UpgradeJournalRecord rest = step;
    if (points != step.old_points && points != step.new_points) {
      rest.old_points = points;
      rest.new_points = points;
    }
    if (level == step.new_level && points == rest.new_points) {
      upgraded_ = step.promoted;
      NoteWitness(rest);
      return {};
    }
    return Promote(rest, user, extended);
  }

  /// Both of the user's records change, or neither does. The files are held all the while, so
  /// the records as this pass read them are the records as they are.
  Status Promote(const UpgradeJournalRecord& step, const HostUserRecord& user,
                 const HostUserExtRecord& extended) {
    ChangeJournal change;
    if (step.new_points != step.old_points) {
      HostUserExtRecord promoted = extended;
      promoted.file_points = step.new_points;
      change.Write(extended_, step.user, extended, promoted);
    }
    HostUserRecord promoted = user;
    promoted.level = step.new_level;
    change.Write(users_, step.user, user, promoted);
    if (!change.status()) {
      std::ignore = change.RollBack();
      return change.status();
    }
    upgraded_ = step.promoted;
    NoteWitness(step);
    Log("Upgraded ", StrUpperCase(step.name.text()), " from level ",
        static_cast<int>(step.old_level), " to level ", static_cast<int>(step.new_level));
    return {};
  }

  void Log(const auto&... pieces) const { WriteLog(suite_, StatusText(pieces...), Echo::kYes); }

  const Suite& suite_;
  ExclusionList lockouts_;
  RecordFile<HostUserRecord> users_;
  RecordFile<HostUserExtRecord> extended_;
  Records<HostUserRecord> users_as_read_;
  Records<HostUserExtRecord> extended_as_read_;
  std::optional<RecordFile<UpgradeJournalRecord>> journal_;
  /// What the journal holds, when it holds one or two whole records.
  std::optional<UpgradeJournalRecord> last_;
  std::optional<UpgradeJournalRecord> witness_;
  int upgraded_ = 0;
};

Outcome ApplyRules(const Suite& suite, const HostPaths& paths, std::optional<HeldUserFiles> held) {
  if (!held) {
    WriteLog(suite, StatusText("Could not locate USERS.BBS and/or USERSEXT.BBS"), Echo::kYes);
    return Outcome::kFailed;
  }
  PrintLine(StatusText("Upgrading users. Please wait..."));
  Result<ExclusionList> lockouts = LoadLockouts(suite);
  if (!lockouts) return LogFailure(suite, lockouts.error());
  UpgradePass pass(suite, *std::move(held), *std::move(lockouts));
  const std::string journal_path = JournalPath(paths);
  if (Status loaded = pass.Load(journal_path); !loaded) return LogFailure(suite, loaded.error());
  if (!pass.JournalFits()) {
    WriteLog(suite, Concat(suite.Text(msg::kUpgradeUnfit), ' ', journal_path), Echo::kYes);
    WriteLog(suite, suite.Text(msg::kUpgradeUnfitHelp), Echo::kYes);
    return Outcome::kFailed;
  }
  if (Status passed = pass.Run(); !passed) return LogFailure(suite, passed.error());

  WriteLog(suite, StatusText(pass.read(), " User records read"));
  WriteLog(suite, StatusText(pass.upgraded(), " Users processed"), Echo::kYes);
  WriteLog(suite, StatusText("User upgrading completed normally"));
  return Outcome::kDone;
}

}  // namespace

Outcome UpgradeUsers(const JobRequest& request) {
  const Suite& suite = request.suite;
  if (!suite.config.Has(Further::kUpgradeUsers)) return Outcome::kDone;
  WriteLog(suite, StatusText("Start user upgrade processing."));
  const UserFilePaths files(request.paths);
  const bool resuming = FileExists(JournalPath(request.paths));
  std::optional<HeldUserFiles> held;
  if (files.BothExist()) held.emplace(TakeBoth(files));
  // The backups of a pass that was cut short show the users as they were before it, and stay.
  if (!resuming) {
    if (!BackUp(suite, request.paths)) {
      WriteLog(suite, suite.Text(msg::kUpgradeAbandoned), Echo::kYes);
      return Outcome::kFailed;
    }
    WriteLog(suite, suite.Text(msg::kUpgradeBackedUp), Echo::kYes);
  }
  return ApplyRules(suite, request.paths, std::move(held));
}

}  // namespace kestov
