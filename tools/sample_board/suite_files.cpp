// What the sysop has set up in the suite directory.
#include "records/config.h"
#include "records/suite_records.h"
#include "sample_board/pieces.h"

namespace kestov::sample {
namespace {

constexpr std::string_view kDoorNames[] = {"BARGE TRADER", "CRYPT OF ULDERMOOR", "TIME BANK",
                                           "WORD LADDER",  "ORBITAL SALVAGE",    "VOTING BOOTH",
                                           "PUB QUIZ",     "GRAFFITI WALL"};

void SetWebSettings(WebPageSettings& web) {
  web.background_colour = 15;
  web.description_limit = 60;
  web.alignment = 1;
  web.menu_base_name = "index";
  web.ftp_address = "ftp://ftp.example.org/";
  web.menu_title = "Ftp Archive";
  web.store_directory = kWebDirectory;
  web.logo_image = "tolklogo.jpg";
  web.contact_address = "sysop@example.org";
  web.server_address = "http://www.example.org/";
}

// The rules form a ladder: rule 0 takes new users to the regular level after 200 calls, and rule 1
// starts from that level and leads to the trusted one. Changing the level given by the first means
// changing the level required by the second.
void SetUpgradeRules(KestovConfig& config) {
  UpgradeRule regular{};
  regular.required_level = kNewUserLevel;
  regular.calls = 200;
  regular.new_level = kRegularLevel;
  config.SetRule(0, regular);

  UpgradeRule trusted{};
  trusted.required_level = kRegularLevel;
  trusted.upload_kilobytes = 8000;
  trusted.messages_posted = 100;
  trusted.new_level = kTrustedLevel;
  config.SetRule(1, trusted);
  config.bonus_points[1] = 50;
  config.Set(Further::kUpgradeUsers, true);
}

/// The processor's outputs keep their defaults, which are what the benchmark measures.
KestovConfig Config() {
  // The defaults must come first, since the assignments after them replace only some of the
  // fields.
  KestovConfig config = DefaultConfig(kSuiteDirectory);
  config.bbs_name = kBoardName;
  config.sysop_name = kSysopName;
  config.screen_directory = kScreenDirectory;
  config.mailer_type = 2;
  config.echo_groups = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  SetWebSettings(config.web);
  SetUpgradeRules(config);
  return config;
}

// There is one record for each area, used or not, and short_names must be as long as areas because
// both are read by the same index.
std::vector<CleanupSettingRecord> CleanupSettings(const FileBase& base) {
  std::vector<CleanupSettingRecord> settings(base.areas.size());
  for (int index = 0; index < std::ssize(settings); ++index) {
    const std::string& name = base.short_names[index];
    settings[index].area = index + 1;
    // Index 3, which is area 4, is the first with a mirror path, and then every fourth area.
    settings[index].ftp_path = index % 4 == 3 ? "ftp://mirror.example.org/" : "";
    // An empty short name marks an unused area, which gets no cleanup. Indexes 0, 5 and 10
    // qualify, that is areas 1, 6 and 11, if they are in use. Index 15 meets both this test and
    // the one above.
    if (!name.empty() && index % 5 == 0) settings[index].cleanup = {1, 24, 2, 0};
  }
  return settings;
}

std::vector<DoorRecord> Doors(Board& board) {
  std::vector<DoorRecord> doors;
  for (const std::string_view name : kDoorNames) {
    DoorRecord& door = doors.emplace_back();
    // Taken after emplace_back, so the new door is already counted and the numbers start at 1.
    door.number = std::ssize(doors);
    door.name = name;
    // Uses, day and minute are drawn in separate statements to keep their order fixed. The last
    // use is 1 to 12 days back, never today, and minute 1439 is 23:59.
    door.uses = board.random.Between(5, 900);
    door.date = ToDdmmyy(board.DaysAgo(board.random.Between(1, 12)));
    door.time = ToHhmmss(TimeAtMinute(board.random.Between(0, 1439)));
  }
  return doors;
}

// One row holds both the control record's fields and the text of the file it names, so the two
// cannot drift apart.
struct Posting {
  std::string_view file;
  std::string_view subject;
  PostFrequency frequency;
  std::uint8_t day;
  std::string_view text;
};

constexpr Posting kPostings[] = {{"WELCOME.TXT", "Welcome aboard", PostFrequency::kEveryRun, 0,
                                  "New here? Say hello, and tell us what you run."},
                                 {"WEEKLY.TXT", "This week's files", PostFrequency::kWeekly, 2,
                                  "The list of new files is ready for download."},
                                 {"RULES.TXT", "House rules", PostFrequency::kMonthly, 1,
                                  "Be civil, keep to the subject, and quote sparingly."}};

// Each pass adds a control record and writes the text file it refers to, so no record names a file
// that was not attempted. The subject also serves as the title.
void WritePostings(Board& board) {
  std::vector<PostControlRecord> events;
  for (const Posting& posting : kPostings) {
    PostControlRecord& event = events.emplace_back();
    event.text_file = posting.file;
    // Area 1 is in range on the smallest board, because the size is clamped to at least one area
    // of each kind.
    event.area = 1;
    event.frequency = posting.frequency;
    event.day = posting.day;
    event.subject = posting.subject;
    event.sender = kSysopName;
    event.recipient = "All";
    event.title = posting.subject;
    board.WriteLines(InSuite(posting.file),
                     {std::string(posting.text), "", std::string(kSysopName)});
  }
  board.WriteRecords(InSuite(kPostControlFile), events);
}

/// The last item is old enough to be purged.
std::vector<std::string> News(const Board& board) {
  // Dates are counted back from the board's day, so the items are 3, 12 and 45 days old whenever
  // the board is made.
  const auto item = [&](int days_ago, std::string_view title) {
    return Concat('/', ShortDate(board.DaysAgo(days_ago)), '/', title);
  };
  return {"14;9;7",
          "/*TODAY/Welcome",
          "; An item dated *TODAY is never purged.",
          Concat("You have reached Y^", kBoardName, "w^. Make yourself at home."),
          item(3, "A faster line"),
          "Node 4 now answers at G^33600w^. Tell the sysop if it drops you.",
          item(12, "New disc on line"),
          "This quarter's C^shareware discw^ is in the drive.",
          "Its files do not count against your ratio.",
          item(45, "Club evening"),
          "We meet in the back room of the R^Drowsy Heronw^ at eight."};
}

// Needs at least one user. With 120 users the middle one is at index 60 and the last at 119; with
// one user both are the sysop, and with two both are the second.
void WriteUserLists(Board& board, const Users& users) {
  const std::string last(users.back().record.name.text());
  const std::string middle(users[users.size() / 2].record.name.text());
  // The first entry is today's day of the month in two digits, so the lists fall due on the day
  // the board is made.
  board.WriteLines(InSuite("KESTOV.NOT"),
                   {"; The day of the month, then the users who are sent their list.",
                    ZeroPadded(board.DaysAgo(0).day, 2), middle, last});
  board.WriteLines(InSuite("UPGRADE.CTL"), {"; These users are never upgraded.", last});
}

}  // namespace

void WriteSuiteFiles(Board& board, const FileBase& file_base, const Users& users) {
  board.Write(InSuite(kConfigFile), BytesOf(Config()));
  board.WriteRecords(InSuite(kCleanupFile), CleanupSettings(file_base));
  board.WriteRecords(InSuite(kDoorFile), Doors(board));
  board.WriteLines(InSuite("KESTOV.HDR"), {"Uploads are checked before they are listed", "---",
                                           Concat("Thank you for calling ", kBoardName)});
  board.WriteLines(InSuite("NEWS.TXT"), News(board));
  // These have the form of the tags built by SetEchoSettings: LN, the area number, an underscore
  // and up to four letters of the short name. A change to the tags or topics there has to be
  // carried over here.
  board.WriteLines(InSuite("EXCLUDE.CTL"), {"LN15_SYSL", "LN16_ROUT"});
  WritePostings(board);
  WriteUserLists(board, users);
}

}  // namespace kestov::sample
