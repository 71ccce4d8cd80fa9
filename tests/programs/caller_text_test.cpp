// A board whose callers and uploaders put control characters into every field that they own, and
// whose peers put them into echo tags, area names and the mailer's log.
#include <cctype>
#include <set>
#include <tuple>

#include "primitives/files.h"
#include "sample_board/sample_board.h"
#include "support/board_test.h"

namespace kestov {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kArea = "HRB/FILEBASE/AREA1/";
/// Terminal sequences: a clipboard write, a title, a screen wipe and a request for an answer.
constexpr std::string_view kClipboard = "\x1B]52;c;aGk=\a";
constexpr std::string_view kTopName = "\x1B]0;F\a.ZIP";
// The uploader's name carries a line break as well, which would split a table row in two if it
// were written as it stands.
constexpr std::string_view kUploader = "Maeve\x1B]52;c;aGk=\a\r\nX";
/// What other boards put into the message base: area 4's tag and name wipe the screen, ring, set
/// a title and break the line, and the tag's second line is area 3's tag.
constexpr std::string_view kPeerTag = "\x1B[2JLN8\a\r\nLN9_COOK";
constexpr std::string_view kPeerName = "\x1B]0;x\aRail\r\nway";

// Tells binary data files, where control bytes are normal, from text output. FILES.BBS is the
// exception: it has the extension of a record file but is a text list, so it stays under test.
bool IsRecordFile(const std::string& path) {
  const std::string upper = StrUpperCase(path);
  for (const char* extension : {".BBS", ".DAT", ".HRB", ".IDX", ".HST", ".CFG", ".LNG"}) {
    if (upper.ends_with(extension) && !upper.ends_with("FILES.BBS")) return true;
  }
  return false;
}

/// The control characters of a written text that are not its line ends, the host's colour codes,
/// a colour screen's own sequences or a dump's page breaks.
std::set<int> StrayControls(const std::string& path, std::string_view text) {
  const bool ansi = StrUpperCase(path).ends_with(".ANS");
  const bool dump = StrUpperCase(path).ends_with(".DMP");
  std::set<int> stray;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The byte has to be unsigned. As a signed char, letters from 0x80 up would be negative and be
    // taken for control characters.
    const unsigned char c = text[i];
    if (c >= ' ' && c != 127) continue;
    const std::string_view rest = text.substr(i);
    // Only a full CR LF pair is accepted; a lone return or line feed is reported as stray.
    if (rest.starts_with(kCrLf)) {
      ++i;
    } else if (c == '\v' && rest.size() >= 4 && rest[1] == 'b' && std::isdigit(rest[2]) != 0 &&
               std::isxdigit(rest[3]) != 0) {
      // Together with the loop's own step this passes over the four characters of a colour code.
      i += 3;
    } else if (ansi && rest.starts_with("\x1B[")) {
      // Stops on the letter that ends the sequence, which the loop then steps over. A sequence cut
      // off by the end of the text gives npos, which min turns into the text's length.
      i = std::min(text.find_first_not_of("0123456789;", i + 2), text.size());
    } else if (!(dump && c == '\f')) {
      stray.insert(c);
    }
  }
  return stray;
}

class CallerTextTest : public BoardTest {
 protected:
  // Fills a sample board and then plants hostile text in every field that a caller fills in: file
  // names, descriptions, uploaders, the download record and the user records. Most of these
  // strings would upset a terminal, break a line or end a file early; the rest are names that
  // mislead a web page or DOS.
  void SetUp() override {
    ASSERT_TRUE(MakeSampleBoard(
        {.file_areas = 4, .files = 40, .message_areas = 4, .users = 12, .history_days = 10}));
    // 65000 downloads lift this file to the top of its area, so its name also reaches the most
    // downloaded screen. The sv suffix keeps the text after the embedded zero byte, where a plain
    // literal would end.
    AddFile(kTopName, "Grab\x1B[6n this\a\0 now\x1A and\vb1E more\x7F!"sv, 65000, kUploader);
    // The blank description puts this file, with its uploader, on the list of undescribed files.
    AddFile("\x1B[31mRED", "  ", 3, "Maeve\x1B[2J\0\xFF\x9B"sv);
    // These names hold no control characters. They are directory entries, HTML markup, DOS device
    // names and a full path, and they test the web pages and their links.
    for (const char* name : {"..", ".", "<B>&\"'.ZIP", "CON", "NUL.ARJ", "C:\\HRB\\X.ZIP"}) {
      AddFile(name, "Named to mislead", 3, "Maeve Pellcombe");
    }
    // \x1A marks the end of a DOS text file, so a copy left in FILES.BBS would hide what follows
    // it from a reader that honours the mark.
    AddFile("OK\x1AZ.ZIP", "Second in FILES.BBS\r\nwith more\x1A\x1A", 3, "Maeve Pellcombe");
    Put("HRB/MAINTDN.BBS",
        Get("HRB/MAINTDN.BBS") + Bytes(23).Counted(0, "\x1B]0;T\a.ZIP").Long(13, 120).str());
    Patch("HRB/USERS.BBS", [](Bytes& b) {
      b.Counted(128, Concat(kClipboard, "\x1B[2J", "\0\xFF\x9B"sv, "A\r\nB"));
      b.Counted(128 + 113, "\x1B[6n\a");
    });
    Patch("HRB/USERSEXT.BBS", [](Bytes& b) {
      b.Counted(320, "\x1B]0;Place\a\r\n");
      // 60000 is past the signed 16-bit limit of 32,767 and fills five digits, so these figures
      // also strain the columns of the user tables.
      for (const int offset : {34, 36, 38, 44, 60}) b.Word(320 + offset, 60000);
      b.Long(320 + 46, 900000).Long(320 + 50, 900000);
    });
    constexpr int kUndescribedList = 0x10;
    // Only one bit is added, so the sample board's other options in that byte stay as they were.
    Patch("KESTOV/KESTOV.CFG",
          [](Bytes& b) { b.Byte(1146, ByteAt(b.str(), 1146) | kUndescribedList); });
    // Has to come last: what is planted above must be part of the starting state, or Written would
    // take it for output of the run.
    before_ = Snapshot();
  }

  // Appends one record and its text to area 1. The offset in the record is the length of the text
  // file before the new description is added, so that length is read first. The description is
  // stored with a closing zero byte that its length includes.
  void AddFile(std::string_view name, std::string_view description, int downloads,
               std::string_view uploader) {
    const std::string texts = Get(Concat(kArea, "FLT00001.BBS"));
    Put(Concat(kArea, "FLH00001.BBS"),
        Get(Concat(kArea, "FLH00001.BBS")) + Bytes(128)
                                                 .Long(0, StrLength(texts))
                                                 .Word(4, StrLength(description) + 1)
                                                 .Counted(7, name)
                                                 .Long(22, 123456)
                                                 .PackedDate(26, 2026, 12, 20)
                                                 .Word(30, downloads)
                                                 .PackedDate(32, 2026, 12, 20)
                                                 .Counted(35, uploader)
                                                 .str());
    Put(Concat(kArea, "FLT00001.BBS"), Concat(texts, description, '\0'));
  }

  /// Areas 1 and 4 are empty echo areas that the history offers for deletion; area 3, LN9_COOK,
  /// is empty too, but the history does not offer it. The mailer's log comes from a remote system
  /// that sent terminal sequences in its date and duration.
  void LetPeersWrite() {
    // Area records are 272 bytes long and areas count from 1, so area 3 starts at 544. The tag is
    // a counted string at offset 31 of the record.
    const auto echo_area = [](Bytes& b, int area, std::string_view tag) {
      b.Byte((area - 1) * 272 + 120, 2).Counted((area - 1) * 272 + 31, tag);
    };
    Patch("HRB/MESSAGES.HRB", [&](Bytes& b) {
      echo_area(b, 1, "LN1_GONE");
      echo_area(b, 3, "LN9_COOK");
      echo_area(b, 4, kPeerTag);
      b.Counted(3 * 272, kPeerName);
    });
    // One word for each area: only area 2 has messages, 40 of them, and the other three are empty.
    Put("HRB/MSGBASE/MSGCOUNT.BBS", Bytes(8).Word(2, 40));
    const auto history = [](std::string_view identity, int area, int empty_runs) {
      return Bytes(908).Text(0, identity, 75).Word(113, empty_runs).Word(115, area).str();
    };
    // Areas 1 and 4 were found empty in five runs, area 3 in none, which is what keeps area 3 from
    // being offered.
    Put("KESTOV/MSGBASE.HST",
        history("LN1_GONE", 1, 5) + history(kPeerTag, 4, 5) + history("LN9_COOK", 3, 0));
    Configure([](Bytes& b) { b.Text(1445, "*", 26); });
    Put("KESTOV/IM.LOG",
        "----------  Mon\x1B[2J21\aDec\b 26, M\r\n"
        "  03:00:01  Far End, 2:250/14@net\r\n  03:00:02  CONNECT\r\n"
        "  03:00:03  Sent A.PKT\r\n  03:00:03    (1800 bytes)\r\n"
        "  03:02:30  To 2:250/14, 2:\x1B]0;x\a3\b, 0.\r\n");
    // Taken again so that the files changed here do not count as written by the run.
    before_ = Snapshot();
  }

  /// The text files that the run wrote.
  Files Written() const {
    // Compares the board with the last snapshot and keeps what is new or changed, leaving out
    // record files. A text that the run rewrote with the same content is not included.
    Files written;
    for (auto& [path, content] : Snapshot()) {
      const auto old = before_.find(path);
      if (IsRecordFile(path) || (old != before_.end() && old->second == content)) continue;
      written.emplace(path, std::move(content));
    }
    return written;
  }

  /// The one line of a text file that holds the piece.
  std::string LineWith(std::string_view path, std::string_view piece) const {
    // The failures reported here do not stop the test. With several matches the last line is
    // returned, and with none an empty string.
    std::string found;
    for (const std::string& line : Lines(path)) {
      if (Contains(line, piece)) {
        EXPECT_THAT(found, IsEmpty()) << path << " has two lines with " << piece;
        found = line;
      }
    }
    EXPECT_THAT(found, Not(IsEmpty())) << path << " has no line with " << piece;
    return found;
  }

  Files before_;
};

TEST_F(CallerTextTest, NoCallersControlCharacterReachesAWrittenFile) {
  for (const char* command : {"KESTOV", "KSTVMISC /FB /HT /U=MAEVE /UP /STAT /POINTS /USERDUMP"}) {
    const ProgramRun run = Run(command);
    ASSERT_EQ(run.status, 0) << command << '\n' << run.output;
  }
  const Files written = Written();
  // Without this check the loop below would pass without testing anything if a program stopped
  // writing one of these files.
  for (const char* path :
       {"HRB/FILEBASE/AREA1/FL00001.ASC", "FILES/UPLD/FILES.BBS", "KESTOV/ALLFILES.LST",
        "KESTOV/NEWFILES.LST", "KESTOV/NoDesc.Lst", "KESTOV/UPLDLIST.TXT", "KESTOV/KSTOUSER.DMP",
        "KESTOV/SCREENS/MOSTPDL.ANS", "KESTOV/SCREENS/TodayDwn.Asc", "KESTOV/SCREENS/KSTVSTAT.ANS",
        "KESTOV/SCREENS/FPOINTS.ASC", "KESTOV/WEB/AREA0001.HTM"}) {
    EXPECT_TRUE(written.contains(path)) << path;
  }
  for (const auto& [path, content] : written) {
    EXPECT_THAT(StrayControls(path, content), IsEmpty()) << path;
  }
}

TEST_F(CallerTextTest, ARowWithACallersFieldKeepsTheWidthOfItsTable) {
  ASSERT_EQ(Run("KESTOV").status, 0);
  ASSERT_EQ(Run("KSTVMISC /U=MAEVE /UP /STAT /POINTS /USERDUMP").status, 0);
  // Each row of the table, the caller's as much as any other, has the table's width.
  for (const auto& [path, piece, width] : {std::tuple{"KESTOV/SCREENS/MOSTPDL.ASC", "]0;F", 78},
                                           {"KESTOV/SCREENS/TodayDwn.Asc", "]0;T", 60},
                                           {"KESTOV/SCREENS/KSTVSTAT.ASC", "]52;c;aGk=", 79},
                                           {"KESTOV/SCREENS/FPOINTS.ASC", "]52;c;aGk=", 72},
                                           {"KESTOV/KSTOUSER.DMP", "]52;c;aGk=", 80},
                                           {"KESTOV/UPLDLIST.TXT", "]0;F", 77}}) {
    // Lines are read as UTF-8, where a border character takes several bytes. FromUtf8 brings them
    // back to one byte for each column, so the length is the width on the screen.
    EXPECT_EQ(StrLength(FromUtf8(LineWith(path, piece))), width) << path;
  }
  // Each control character becomes one blank, so the row does not shift: the \a and \0 after
  // "this" give two blanks before the one that was there. The \v of a colour code is blanked too,
  // since a list does not show colours. The size is 123456 / 1024, cut to 120.
  EXPECT_EQ(LineWith("KESTOV/ALLFILES.LST", "Grab"),
            " ]0;F .ZIP      120k 20/12/26 [65000] Grab [6n this   now  and b1E more ! ");
  // The bytes 0xFF and 0x9B are ordinary characters of the DOS character set and have to survive.
  EXPECT_EQ(FromUtf8(LineWith("KESTOV/NoDesc.Lst", "[31mRED")),
            " File =  [31mRED,       Uploader = Maeve [2J \xFF\x9B");
}

TEST_F(CallerTextTest, AFileThatDosCouldNotNameHasNeitherALinkNorAPage) {
  ASSERT_EQ(Run("KSTVMISC /HT").status, 0);
  const std::string area = Get("KESTOV/WEB/AREA0001.HTM");
  // A refused file is still listed, as bold text without a link. The name with \x1A has a blank in
  // its place by now, and the markup characters appear as HTML entities.
  for (const char* name : {"..", ".", "&lt;B&gt;&amp;&quot;'.ZIP", "OK Z.ZIP", "C:\\HRB\\X.ZIP"}) {
    EXPECT_THAT(area, HasSubstr(Concat("\r\n  <B>", name, "</B><BR>"))) << name;
  }
  for (const auto& [path, content] : Written()) {
    const std::string page = FileNameOf(StrReplaceChar(path, '/', '\\'));
    EXPECT_TRUE(FileNameValid(page)) << path;
    // DOS takes CON and NUL for devices whatever the extension, so a page with such a name could
    // not be stored as a file.
    EXPECT_FALSE(page.starts_with("CON.") || page.starts_with("NUL.")) << path;
    if (!path.ends_with(".HTM")) continue;
    // tidy writes its findings to the error stream, which 2>&1 adds to the output compared below;
    // an empty output means that it reported no errors.
    const ProgramRun tidy =
        Shell("tidy -q -e --show-warnings no " + Quoted(Native(path).string()) + " 2>&1");
    EXPECT_EQ(tidy.output, "") << path;
    for (std::size_t at = 0; (at = content.find("HREF=\"", at)) != std::string::npos;) {
      // Moves past the six characters of HREF=", which gives the start of the link and lets the
      // next search go on from there.
      at += 6;
      const std::string link = content.substr(at, content.find('"', at) - at);
      EXPECT_FALSE(link.ends_with("/.") || link.ends_with("/..")) << path << " links to " << link;
    }
  }
  EXPECT_THAT(Get("KESTOV/KESTOV.LOG"),
              HasSubstr("Area:  1, file .. listed without a link: not a valid file name"));
}

TEST_F(CallerTextTest, APeersTextStaysOnItsOwnLineInTheListsAndReports) {
  LetPeersWrite();
  // Each list keeps its columns: the tag and the name are made printable where they stand.
  const std::string tag = " [2JLN8   LN9_COOK";
  const std::string name = " ]0;x Rail  way";
  // The padding after a cleaned text shows that it was measured after cleaning: the name has 15
  // characters and gets 15 blanks to fill a 30-column field. In the mail report 1800 bytes round
  // to 2kb, and the duration stays on its line although the log had an escape sequence inside it.
  for (const auto& [command, path, piece, expected] :
       {std::tuple<const char*, const char*, const char*, std::string>{
            "/ECHOTAG", "KESTOV/ECHOTAG.TAG", "LN8", tag},
        {"/ECHOTAG", "KESTOV/ECHOTAG.LST", "LN8", tag + Blanks(28) + name},
        {"/MSGDUMP /TAG", "KESTOV/KSTOMESS.DMP", "LN8", "    4 " + tag},
        {"/MSGDUMP", "KESTOV/KSTOMESS.DMP", "Rail",
         "    4 " + name + Blanks(15) + "     2      B      10      20    1000"},
        {"/MB /LIS", "KESTOV/MSGBASE.RPT", "    4 ",
         "    4 " + tag + Blanks(27) + "     5   0     0 0000-00-00"},
        {"/MB /LIS", "KESTOV/MSGBASE.RPT", "tag      :  [", "Echo tag      : " + tag},
        {"/MB /LIS", "KESTOV/MSGBASE.RPT", "Rail", "Area name     : " + name},
        {"/IMA 2:250/14", "KESTOV/MailNode.TXT", "Out:",
         "Mon [2J21 Dec Out:   1 files,      2kb, In:   0 files,      0kb, mins = 2: ]0;x 3 "}}) {
    // The commands run one after another on the same board, and each line is checked right after
    // the run that wrote it.
    const ProgramRun run = Run(Concat("KSTVMISC ", command));
    ASSERT_EQ(run.status, 0) << command << '\n' << run.output;
    EXPECT_EQ(LineWith(path, piece), expected) << command;
  }
  for (const auto& [path, content] : Written()) {
    EXPECT_THAT(StrayControls(path, content), IsEmpty()) << path;
  }
}

TEST_F(CallerTextTest, APeersTagListedForDeletionNamesNoOtherArea) {
  LetPeersWrite();
  const std::string areas = Get("HRB/MESSAGES.HRB");
  ASSERT_EQ(Run("KSTVMISC /MB /LIS /TAG").status, 0);
  // The list names one tag on each line. Had the line break in area 4's tag been kept, LN9_COOK
  // would stand on a line of its own and mark area 3 for deletion.
  EXPECT_THAT(Lines("KESTOV/MSGDEL.TXT"), ElementsAre("LN1_GONE", " [2JLN8   LN9_COOK"));
  // Without /LIS the program acts on the list that the run before it wrote.
  ASSERT_EQ(Run("KSTVMISC /MB").status, 0);
  // Area 1 goes; area 3, which nobody listed, and area 4, whose tag no line can name, stay.
  const std::string after = Get("HRB/MESSAGES.HRB");
  // A zero here is the length of the area's name, so the first record is now empty. The records
  // from 272 on, areas 2 to 4, must be the same byte for byte.
  EXPECT_EQ(ByteAt(after, 0), 0);
  EXPECT_EQ(after.substr(272), areas.substr(272));
  EXPECT_THAT(Lines("KESTOV/MSGAREAS.DEL").back(), StartsWith(" LN1_GONE "));
}

}  // namespace
}  // namespace kestov
