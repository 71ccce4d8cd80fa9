#include "batch/users/user_upgrade.h"

#include "batch/exclusion_list.h"
#include "batch/users/user_files.h"
#include "primitives/screen.h"

namespace kestov {
namespace {

constexpr std::string_view kLockoutFile = "UPGRADE.CTL";
constexpr std::size_t kMostLockoutLines = 512;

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

/// The two backups are only of use as a pair, so neither is replaced until both copies are whole.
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

/// One pass over the user files, which are held against other writers all the while.
class UpgradePass {
 public:
  UpgradePass(const Suite& suite, const UserFilePaths& files, ExclusionList lockouts)
      : suite_(suite),
        lockouts_(std::move(lockouts)),
        users_(Must(RecordFile<HostUserRecord>::Open(files.users, OpenMode::kUpdate),
                    {Unit::kUpgrade, 40})),
        extended_(Must(RecordFile<HostUserExtRecord>::Open(files.extended, OpenMode::kUpdate),
                       {Unit::kUpgrade, 42})) {}

  Status Run() {
    constexpr Statement kOnExtended{Unit::kUpgrade, 50};
    const Records<HostUserRecord> users = Must(users_.ReadAll(), {Unit::kUpgrade, 48});
    const Records<HostUserExtRecord> extended = Must(extended_.ReadAll(), kOnExtended);
    for (; read_ < users.Count(); ++read_) {
      if (read_ == extended.Count()) {
        ReportFileError({DosErrorCode::kInputPastEnd, extended_.path()}, kOnExtended);
      }
      if (Status status = Review(read_ + 1, users[read_], extended[read_]); !status) return status;
    }
    const Status closed = extended_.Close();
    return closed ? users_.Close() : closed;
  }

  int read() const { return read_; }
  int upgraded() const { return upgraded_; }

 private:
  Status Review(int number, HostUserRecord user, HostUserExtRecord extended) {
    const int old_level = user.level;
    const std::optional<Promotion> promotion = EarnedPromotion(suite_.config, old_level, extended);
    if (!promotion) return {};
    const std::string name = StrUpperCase(user.name.text());
    if (lockouts_.Mentions(name)) {
      Log("User ", name, " not upgraded becuase name Found in lockout file");
      return {};
    }
    if (user.status.Has(UserStatus::kNeverUpgrade)) return {};

    if (promotion->bonus_points > 0) {
      extended.file_points += promotion->bonus_points;
      if (Status written = extended_.Write(number, extended); !written) return written;
    }
    user.level = promotion->new_level;
    if (Status written = users_.Write(number, user); !written) return written;
    ++upgraded_;
    Log("Upgraded ", name, " from level ", old_level, " to level ", user.level);
    return {};
  }

  void Log(const auto&... pieces) const { WriteLog(suite_, StatusText(pieces...), Echo::kYes); }

  const Suite& suite_;
  ExclusionList lockouts_;
  RecordFile<HostUserRecord> users_;
  RecordFile<HostUserExtRecord> extended_;
  int read_ = 0;
  int upgraded_ = 0;
};

Outcome ApplyRules(const Suite& suite, const UserFilePaths& files) {
  if (!files.BothExist()) {
    WriteLog(suite, StatusText("Could not locate USERS.BBS and/or USERSEXT.BBS"), Echo::kYes);
    return Outcome::kFailed;
  }
  PrintLine(StatusText("Upgrading users. Please wait..."));
  Result<ExclusionList> lockouts = LoadLockouts(suite);
  if (!lockouts) return LogFailure(suite, lockouts.error());
  UpgradePass pass(suite, files, *std::move(lockouts));
  if (const Status status = pass.Run(); !status) return LogFailure(suite, status.error());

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
  if (!BackUp(suite, request.paths)) {
    WriteLog(suite, suite.Text(msg::kUpgradeAbandoned), Echo::kYes);
    return Outcome::kFailed;
  }
  WriteLog(suite, suite.Text(msg::kUpgradeBackedUp), Echo::kYes);
  return ApplyRules(suite, UserFilePaths(request.paths));
}

}  // namespace kestov
