/*
 * Draws the table of recent downloads into two screens at once, one with colour codes and one
 * plain. Each line goes through the ScreenPair, and Either supplies a separate text for each
 * screen where their spacing differs. The records are loaded first, then the head, one row for
 * each record and the bottom line are written.
 */
#include "processor/recent_downloads.h"

#include "primitives/numbers.h"
#include "primitives/screen.h"
#include "records/host_files.h"
#include "shared/screen_pair.h"

namespace kestov {
namespace {

constexpr Ansi kFrame = ansi::kBrightBlue;
constexpr char kBar = glyph::kVertical;
constexpr int kTableMargin = 18;

void WriteHead(ScreenPair& screen, const Suite& suite) {
  const std::string edge = Repeat(glyph::kDoubleHorizontal, 63);
  // The edge of 63 columns fits the title line when the date takes 10: 1 + 10 + 6 + 25 + 6 + 15 =
  // 63.
  screen.Line(kFrame, Blanks(8), "╔"_dos, edge, "╗"_dos);
  screen.Line(Blanks(8), "║ "_dos, ansi::kBrightWhite, LongDate(Today(), suite.config.date_order()),
              Blanks(6), ansi::kBrightGreen, "Files Downloaded Recently", Blanks(6),
              "  Kestov v1.05 ", kFrame, "║"_dos);
  screen.Line(kFrame, Blanks(8), "╚"_dos, edge, "╝"_dos);

  screen.Line(Blanks(kTableMargin), kFrame, suite.Text(msg::kDownloadsTop));
  screen.Write(Blanks(kTableMargin), "│ "_dos);
  for (const char* caption : {"FileName     ", " Size (bytes)  ", "FPs credit"}) {
    screen.Write(ansi::kBrightWhite, caption, kFrame, kBar);
  }
  screen.Line();
  screen.Line(Blanks(kTableMargin), suite.Text(msg::kDownloadsRule));
}

void WriteRow(ScreenPair& screen, const HostDownloadRecord& download) {
  // The product is computed in 64 bits, because 2,097,152 kilobytes would already overflow a
  // signed 32-bit number.
  const std::string bytes = StrFormatNumber(std::int64_t{download.kilobytes} * 1024, "########");
  const std::string cost = StrFormatNumber(download.cost, "#####");
  screen.Write(Blanks(kTableMargin), kFrame, "│ "_dos, ansi::kBrightGreen,
               Fit(PrintableText(download.name.text()), 13));
  // In both screens the size takes 10 columns. With the blank before it and the four after it, the
  // cell is 15 wide, like its caption.
  screen.Write(kFrame, "│ "_dos, ansi::kBrightCyan, Either{"  " + bytes, ' ' + bytes + ' '},
               Blanks(4));
  screen.Write(kFrame, kBar);
  if (download.cost == 0) {
    screen.Line(ansi::kBrightRed, Either{"    FREE  ", "   FREE  "}, kFrame, kBar);
  } else {
    screen.Line(ansi::kBrightYellow, Either{"   " + cost, "  " + cost + ' '}, kFrame, "  │"_dos);
  }
}

}  // namespace

Status WriteTodayDownloads(const Suite& suite) {
  const std::string path = suite.HostFile(kDownloadsFile);
  if (!FileExists(path)) {
    PrintLine("! Could not locate downloads transaction file");
    return {};
  }
  // Loading comes before the screens are created, so a transaction file that cannot be read leaves
  // the old screens untouched.
  const auto downloads = LoadRecords<HostDownloadRecord>(path);
  if (!downloads) return downloads.error();
  auto screen =
      ScreenPair::Create(suite.ScreenFile("TodayDwn.Ans"), suite.ScreenFile("TodayDwn.Asc"));
  if (!screen) return screen.error();

  WriteHead(*screen, suite);
  for (const HostDownloadRecord& download : *downloads) WriteRow(*screen, download);
  screen->Line(Blanks(kTableMargin), kFrame, suite.Text(msg::kDownloadsBottom));
  screen->Line(' ');
  screen->Line(Blanks(52), ansi::kBrightMagenta, suite.Text(msg::kGeneratedBy), ansi::kPlain);
  return screen->Close();
}

}  // namespace kestov
