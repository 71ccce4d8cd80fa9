/*
 * Tests the /HT batch run, which turns a board's file areas into a small web site. The fixture
 * points the configuration at a WWW directory; a test then adds files to areas, runs the batch and
 * judges the result by the pages left on disk. Area pages, the menu and the optional page per file
 * are checked together by following the links between them. Runs within one test build on each
 * other, since page names, hand edits and leftovers of an earlier run decide what a later one
 * does.
 */
#include <set>

#include "file_board.h"

namespace kestov {
namespace {

// Bits of the configuration byte at 1159, to be joined with |.
constexpr int kPagePerFile = 16;
constexpr int kUpperCase = 8;
constexpr std::string_view kServer = "http://www.example.org/";

class HtmlPagesTest : public FileBoardTest {
 protected:
  HtmlPagesTest() {
    std::filesystem::create_directory(Native("WWW"));
    Configure([](Bytes& b) {
      b.Byte(2039, 9).Byte(2040, 7).Byte(2041, 15).Byte(2044, 1).Text(2048, "menu", 8);
      b.Text(2060, "sky.gif", 12).Text(2072, "ftp:\\\\ftp.example.org", 45).Text(2117, "Archive");
      b.Text(2147, "C:\\WWW", 45).Text(2237, "sysop@example.org").Text(2301, kServer);
    });
    SetOptions(kPagePerFile);
  }

  // Overwrites the whole byte, so a call with kUpperCase alone would switch the page per file off.
  void SetOptions(int options) const {
    Configure([=](Bytes& b) { b.Byte(1159, options); });
  }

  // Returns a set because a directory is listed in no fixed order, while the tests compare the
  // names in sorted order.
  std::set<std::string> Stored() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Native("WWW"))) {
      names.insert(entry.path().filename());
    }
    return names;
  }

  /// The pages that this one links to, as a web server would look for them.
  std::vector<std::string> LinkedPages(const std::string& page) const {
    std::vector<std::string> pages;
    const std::string text = Get("WWW/" + page);
    for (std::size_t at = 0; (at = text.find("HREF=\"", at)) != std::string::npos;) {
      at += 6;
      std::string link = text.substr(at, text.find('"', at) - at);
      if (link.starts_with(kServer)) link.erase(0, kServer.size());
      if (link.starts_with("ftp:") || link.starts_with("mailto:") || link == "#top") continue;
      // The cut at # or ? has to come before the decoding: in cd%231.htm the %23 belongs to the
      // name, and decoding it first would leave just "cd".
      link = link.substr(0, link.find_first_of("#?"));
      // Stepping past the replaced character keeps a decoded % from being taken for the start of
      // another code.
      for (std::size_t code = 0; (code = link.find('%', code)) != std::string::npos; ++code) {
        link.replace(code, 3, 1,
                     static_cast<char>(std::stoi(link.substr(code + 1, 2), nullptr, 16)));
      }
      pages.push_back(link);
    }
    return pages;
  }

  // The expected number of links guards against a site that passes because its pages link to
  // nothing.
  void ExpectSoundSite(std::size_t expected_links) const {
    std::size_t links = 0;
    for (const std::string& page : Stored()) {
      if (page.ends_with(".old")) continue;
      // The page formats themselves have images without "alt", and one empty paragraph.
      const ProgramRun tidy = Shell("tidy -q -e --mute MISSING_ATTRIBUTE,TRIM_EMPTY_ELEMENT " +
                                    Quoted(Native("WWW/" + page).string()) + " 2>&1");
      EXPECT_EQ(tidy.output, "") << page;
      for (const std::string& target : LinkedPages(page)) {
        EXPECT_TRUE(Stored().contains(target)) << page << " links to " << target;
        ++links;
      }
    }
    EXPECT_EQ(links, expected_links);
  }
};

TEST_F(HtmlPagesTest, MakesValidPagesWhoseLinksResolveInEveryForm) {
  // A.ZIP and A.ARJ compete for one page name, and the next three for names that the site uses
  // itself. The others need escaping or cannot be linked at all.
  for (const char* name : {"A.ZIP", "A.ARJ", "MENU.ZIP", "FTPINDEX.ZIP", "AREA0002.ZIP",
                           "..\\..\\UP.ZIP", "C:EVIL", "#1 &<\">%.ZIP", "\x8E\xE1.ZIP", ""}) {
    AddFile(1, Header(name), "</TD><SCRIPT>\x1B\r\n\xC9\xCD & more");
  }
  AddFile(2, Header("A.ZIP"), "Another");
  // An area without a file record must get neither a page nor a link in the menu.
  Put(AreaFile("FLH", 3), "");

  SetOptions(0);
  // With the page per file switched off, the run has to remove this index; the exact list below
  // would show it otherwise.
  Put("WWW/ftpindex.htm", "Left from the days of pages per file");
  EXPECT_EQ(RunBatch("/HT"), Outcome::kDone);
  EXPECT_THAT(Stored(), ElementsAre("area0001.htm", "area0002.htm", "menu.htm"));
  ExpectSoundSite(2);
  // Three names are none that DOS could hold, and one names a drive: their files are listed,
  // without a link or a page.
  for (const int options : {kPagePerFile, kPagePerFile | kUpperCase}) {
    SetOptions(options);
    EXPECT_EQ(RunBatch("/HT"), Outcome::kDone);
    // Six of the ten files in area 1 get a page, and so does the one in area 2, which makes the
    // seven.
    EXPECT_EQ(Stored().size(), 5U + 7U);
    ExpectSoundSite(2 + 7 + 7);
  }
  // The escape character vanishes, the line break becomes a BR tag, and the bytes C9 and CD become
  // the code points of their box characters in code page 437.
  EXPECT_THAT(Get("WWW/AREA0001.HTM"),
              HasSubstr("  &lt;/TD&gt;&lt;SCRIPT&gt;<BR>  &#9556;&#9552; &amp; more\r\n"));
  // The line break and two blanks right before the bold name show that no link encloses it.
  EXPECT_THAT(Get("WWW/AREA0001.HTM"), HasSubstr("\r\n  <B>..\\..\\UP.ZIP</B><BR>"));
  EXPECT_THAT(Get("WWW/AREA0001.HTM"), HasSubstr("\r\n  <B>C:EVIL</B><BR>"));
  EXPECT_THAT(Get("WWW/MENU.HTM"), HasSubstr("    Bare</TD>"));
}

TEST_F(HtmlPagesTest, ShowsEachFileAndWhereToFetchIt) {
  AddFile(1, Header("BIG.ZIP", 1'048'576), " R^G^ ");
  // The pair Y^ is taken out before the text is wrapped at the 40 characters configured below: 39
  // times x and the y fill the first line, and the z moves on.
  AddFile(2, Header("CD#1.ZIP"), "Y^" + Repeat('x', 39) + "yz");
  // With records of 61 bytes, 61 + 6 lies in the second one, which gives area 2 an FTP address of
  // its own.
  Put("KESTOV/KSTVFILE.CFG", Bytes(122).Text(61 + 6, "ftp://cd.example.org"));
  Configure([](Bytes& b) { b.Word(2042, 40); });
  EXPECT_EQ(RunBatch("/HT"), Outcome::kDone);
  for (const char* piece :
       {"<TITLE>big.zip - Archive</TITLE>", "\"big.zip in Games from Test Board\">",
        R"(<BODY BACKGROUND="sky.gif"  TEXT="Green"  LINK="Blue" BGCOLOR="White">)", " BORDER=1 ",
        R"(<A HREF="ftp://ftp.example.org/pub/games/big.zip"><B>big.zip</B></A>)",
        "05-03-1998<BR>\r\n  1,024K<", "No description available", "28800bps =   6.21 mins",
        R"(<A HREF="mailto:sysop@example.org">sysop@example.org</A>)"}) {
    EXPECT_THAT(Get("WWW/big.htm"), HasSubstr(piece));
  }
  EXPECT_THAT(Get("WWW/area0002.htm"), HasSubstr("\"http://www.example.org/cd%231.htm\""));
  EXPECT_THAT(Get("WWW/area0002.htm"), HasSubstr("  " + Repeat('x', 39) + "y\r\n"));
  EXPECT_THAT(Log(), HasSubstr("Area:  1,  1 files written with 34 lines"));

  // Without a page per file, the area page links straight to the file on the FTP server.
  SetOptions(0);
  EXPECT_EQ(RunBatch("/HT"), Outcome::kDone);
  EXPECT_THAT(Get("WWW/area0002.htm"), HasSubstr("\"ftp://cd.example.org/disc/cd%231.zip\""));
}

TEST_F(HtmlPagesTest, AFileKeepsItsPageWhateverTheRangeAndTheNewcomers) {
  AddFile(2, Header("A.ZIP"), "First");
  // Both files would like a.htm, so one of them has to settle for another name.
  AddFile(2, Header("A.ARJ"), "Second");
  RunBatch("/HT");
  const std::vector<std::string> pages = LinkedPages("area0002.htm");
  ASSERT_THAT(pages, ElementsAre("a.htm", Not("a.htm")));

  // The newcomer sits in the earlier area and would reach a.htm first if names were dealt out
  // afresh. The tails below leave out one area or the other, whose pages must keep their names all
  // the same.
  AddFile(1, Header("A.LZH"), "Newcomer");
  for (const char* tail : {"/HT /TO1 /FULL", "/HT /FROM2", "/HT /FULL"}) {
    RunBatch(tail);
    EXPECT_EQ(LinkedPages("area0002.htm"), pages) << tail;
    EXPECT_THAT(Get("WWW/a.htm"), HasSubstr("First")) << tail;
    EXPECT_THAT(Get("WWW/" + LinkedPages("area0001.htm").at(0)), HasSubstr("Newcomer")) << tail;
  }
}

TEST_F(HtmlPagesTest, PrivateAndDeletedFilesLeaveTheSite) {
  AddFile(1, Header("A.ZIP"), "Secret");
  AddFile(1, Header("B.ZIP"), "Secret");
  RunBatch("/HT");
  Patch(AreaFile("FLH", 1), [](Bytes& b) { b.Byte(6, 16).Byte(128 + 6, 32); });
  // Once A.ZIP has left the site, its page name is free again, so the new file takes over a.htm.
  AddFile(1, Header("A.ARJ"), "Heir");
  RunBatch("/HT");
  EXPECT_THAT(Get("WWW/a.htm"), HasSubstr("Heir"));
  EXPECT_THAT(Get("WWW/menu.htm"), HasSubstr("> 1 files<"));
  for (const std::string& page : Stored())
    EXPECT_THAT(Get("WWW/" + page), Not(HasSubstr("Secret")));
}

TEST_F(HtmlPagesTest, OnlyFullWritesAFilesPageAgain) {
  AddFile(1, Header("A.ZIP"), "Before");
  AddFile(1, Header("B.ZIP"), "Generated");
  RunBatch("/HT");
  // The new text is exactly as long as the old one, so nothing but these six bytes changes.
  Patch(AreaFile("FLT", 1), [](Bytes& b) { b.Text(0, "After!"); });
  Put("WWW/b.htm", "By hand");
  RunBatch("/HT");
  EXPECT_THAT(Get("WWW/a.htm"), HasSubstr("Before"));
  EXPECT_EQ(Get("WWW/b.htm"), "By hand");
  RunBatch("/HT /FULL");
  EXPECT_THAT(Get("WWW/a.htm"), HasSubstr("After!"));
  EXPECT_THAT(Get("WWW/b.htm"), HasSubstr("Generated"));
}

TEST_F(HtmlPagesTest, APageWhoseReplacementAKillCutShortIsReplacedByTheNextRun) {
  AddFile(1, Header("A.ZIP"), "Before");
  RunBatch("/HT");
  std::filesystem::permissions(Native("WWW/a.htm"), std::filesystem::perms(0640));
  Patch(AreaFile("FLT", 1), [](Bytes& b) { b.Text(0, "After!"); });
  // The temporary file beside a.htm is the sign of an unfinished replacement. It makes even a run
  // without /FULL write the page again, with the permissions that the old page had.
  Put("WWW/a.$$$", "<HTML><HEAD>");
  EXPECT_EQ(RunBatch("/HT"), Outcome::kDone);
  EXPECT_THAT(Get("WWW/a.htm"), HasSubstr("After!"));
  EXPECT_EQ(std::filesystem::status(Native("WWW/a.htm")).permissions(),
            std::filesystem::perms(0640));
  EXPECT_FALSE(Exists("WWW/a.$$$"));
}

TEST_F(HtmlPagesTest, HoldsTheRangeAndThePlacesToWhatIsThere) {
  for (const int area : {1, 2, 3}) AddFile(area, Header("A.ZIP"), "");
  SetHostMaxima(3, 3);
  // An end below the start is raised to the start, 0 becomes area 1, and 900 becomes the last
  // area, 3.
  for (const auto& [tail, page] : {std::pair{"/HT /FROM2 /TO1", "area0002.htm"},
                                   {"/HT /FROM0 /TO1", "area0001.htm"},
                                   {"/HT /FROM900", "area0003.htm"}}) {
    RunBatch(tail);
    EXPECT_THAT(LinkedPages("menu.htm"), ElementsAre(page)) << tail;
  }
  // A run keeps the menu before it as menu.old, so after the third run this is the menu of the
  // second.
  EXPECT_THAT(LinkedPages("menu.old"), ElementsAre("area0001.htm"));

  // A menu name with a path and a page directory that does not exist lead to ftpmenu.htm in the
  // suite's own directory.
  Configure([](Bytes& b) { b.Text(2048, "c:\\menu", 8).Text(2147, "C:\\NOWHERE", 45); });
  RunBatch("/HT");
  EXPECT_TRUE(Exists("KESTOV/ftpmenu.htm"));
}

}  // namespace
}  // namespace kestov
