/*
 * Writes two reports across the areas, an overview with totals and a list of each area's most
 * downloaded file, both as a coloured and a plain screen. The constructor opens the reports that
 * are configured and writes their titles and headings, Add gives each open report a row, and Close
 * adds the foot and finishes the files. A report that is off is an empty optional, which Add and
 * Close pass over. The blanks in the row texts make up the columns, so they must be changed
 * together with the captions' positions.
 */
#include "processor/area_reports.h"

namespace kestov {
namespace {

constexpr Ansi kFrame = ansi::kBrightBlue;
constexpr Ansi kValue = ansi::kBrightWhite;
constexpr Ansi kSum = ansi::kBrightCyan;
constexpr char kBar = glyph::kVertical;

/// The plain file's statement number follows the coloured one's by two.
ScreenPair CreateScreens(const Suite& suite, std::string_view base, int statement) {
  Result<ScreenPair> screens = ScreenPair::Create(suite.ScreenFile(Concat(base, ".ANS")),
                                                  suite.ScreenFile(Concat(base, ".ASC")));
  // The path in the error tells which of the two files failed.
  if (!screens && screens.error().path.ends_with(".ASC")) statement += 2;
  return Must(std::move(screens), {Unit::kKestovc, statement});
}

void WriteTitleBox(ScreenPair& screen, const Suite& suite, std::string_view margin,
                   std::string_view title, std::string_view credit) {
  const std::string edge = Repeat(glyph::kDoubleHorizontal, 76);
  // The title and the blanks on both sides of it take 49 columns together, whatever the title's
  // length. With a blank inside each bar, the date and the credit must fill the other 25 of the
  // 76, or the right bar moves out of line.
  const int centre = Half(79 - StrLength(title));
  screen.Line(ansi::kBrightYellow, margin, "╔"_dos, edge, "╗"_dos);
  screen.Line(margin, "║ "_dos, kValue, LongDate(Today(), suite.config.date_order()),
              Blanks(centre - 13), ansi::kBrightGreen, title,
              Blanks(62 - StrLength(title) - centre), ansi::kBrightRed, credit, ansi::kBrightYellow,
              " ║"_dos);
  screen.Line(ansi::kBrightYellow, margin, "╚"_dos, edge, "╝"_dos);
}

// The first and last column of one caption within the heading line, both included.
struct Caption {
  int first;
  int last;
};

/// Three messages: a rule, the captions between their bars, and another rule.
void WriteColumnHeadings(ScreenPair& screen, const Suite& suite, MessageId first,
                         std::initializer_list<Caption> captions) {
  screen.Line(kFrame, suite.Text(first));
  const std::string line = suite.Text(first + 1);
  // The first column not yet written. With the captions 4 to 9 and 12 to 42, columns 1 to 3 go out
  // in the frame's colour, 4 to 9 in the value's, then 10 and 11 in the frame's again. The
  // captions must therefore be given from left to right without overlapping.
  int next = 1;
  for (const Caption& caption : captions) {
    screen.Write(Columns(line, next, caption.first - 1), kValue,
                 Columns(line, caption.first, caption.last), kFrame);
    next = caption.last + 1;
  }
  screen.Line(Columns(line, next, StrLength(line)));
  screen.Line(kFrame, suite.Text(first + 2));
}

ScreenPair StartOverview(const ProcessorRun& run) {
  const Suite& suite = run.suite;
  WriteLog(suite, suite.Text(msg::kOverviewStarted));
  ScreenPair screen = CreateScreens(suite, "KSTV_OVR", 346);
  run.WriteDebugLine(suite.Text(msg::kOverviewOpened));
  WriteTitleBox(screen, suite, " ", "File Area Overview Report", Concat("  ", kSuiteTitle, ' '));
  WriteColumnHeadings(screen, suite, msg::kOverviewHeadings,
                      {{4, 9}, {12, 42}, {45, 52}, {55, 62}, {65, 78}});
  return screen;
}

void AddOverviewRow(ScreenPair& screen, const AreaFigures& figures) {
  const Totals& totals = figures.totals;
  screen.Write(kFrame, " │ "_dos, kValue, StrFormatNumber(figures.area.number, "####"));
  // After a number four wide, the name fills columns 12 to 41, under its caption.
  screen.Write(kFrame, "  │ "_dos, kValue, Fit(figures.name, 30));
  screen.Write(kFrame, " │"_dos, kValue, FormatFigure(totals.files, "##,###"));
  screen.Write(kFrame, "   │  "_dos, kValue, FormatFigure(totals.downloads, "##,###"));
  screen.Write(kFrame, " │"_dos, kValue, FormatFigure(totals.kilobytes, "  #,###,###"));
  screen.Line(kFrame, "    │"_dos);
}

void EndOverview(ScreenPair& screen, const Suite& suite, const Totals& totals) {
  // Ends in the sum colour, which the word "Totals:" on the next line takes over.
  screen.Line(kFrame, ' ', suite.Text(msg::kOverviewAboveTotals), kSum);
  // These are 42 characters, which puts the bar that follows in column 43, below the one after the
  // names.
  screen.Write(Blanks(32), "Totals:   ");
  screen.Write(kFrame, kBar, kSum, FormatFigure(totals.files, "###,###  "));
  screen.Write(kFrame, kBar, kSum, FormatFigure(totals.downloads, " ###,###"));
  screen.Write(kFrame, " │ "_dos, kSum, StrFormatNumber(totals.kilobytes, "  ########.#"));
  screen.Line(kFrame, "  │"_dos);
  // Sets the colour back to plain, so that what is shown after the report does not take on the
  // frame's.
  screen.Line(kFrame, ' ', suite.Text(msg::kOverviewBelowTotals), ansi::kPlain);
}

ScreenPair StartMostDownloaded(const ProcessorRun& run) {
  const Suite& suite = run.suite;
  WriteLog(suite, suite.Text(msg::kMostDownloadedStarted));
  ScreenPair screen = CreateScreens(suite, "MOSTPDL", 405);
  run.WriteDebugLine(suite.Text(msg::kMostDownloadedOpened));
  WriteTitleBox(screen, suite, "", "Most Downloaded Files Report", Concat(' ', kSuiteTitle, "  "));
  WriteColumnHeadings(screen, suite, msg::kMostDownloadedHeadings,
                      {{3, 14}, {17, 24}, {27, 35}, {38, 77}});
  return screen;
}

void AddMostDownloadedRow(ScreenPair& screen, const AreaFigures& figures) {
  const TopFile& top = figures.top;
  // An area without a top file still gets its row. In a name, even the host's colour codes lose
  // their control character here, unlike in the area headers.
  screen.Write(kFrame, "│ "_dos, kValue,
               Fit(top.name.empty() ? "<Empty>" : PrintableText(top.name), 12));
  screen.Write(kFrame, "│  "_dos, kValue, FormatFigure(top.downloads, "##,###"));
  screen.Write(kFrame, " │"_dos, kValue, FormatFigure(top.bytes, "#,###,###"));
  // The first texts of this Either and the next give no blank and two, the second ones give one
  // and one. Both add up to two, so the closing bar keeps its column.
  screen.Write(kFrame, " │"_dos, kValue, Either{"", " "}, Fit(figures.name, 39));
  screen.Line(kFrame, Either{"  ", " "}, kBar);
}

}  // namespace

AreaReports::AreaReports(ProcessorRun& run) : run_(run) {
  // Both reports stay empty then, and the later calls write nothing.
  if (!run.switches.screens) return;
  if (run.suite.config.Has(Output::kOverview)) overview_ = StartOverview(run);
  if (run.suite.config.Has(Output::kMostDownloaded)) most_downloaded_ = StartMostDownloaded(run);
}

void AreaReports::Add(const AreaFigures& figures) {
  if (overview_) AddOverviewRow(*overview_, figures);
  if (most_downloaded_) AddMostDownloadedRow(*most_downloaded_, figures);
}

// Belongs after the last Add, since it writes the foot of each report. The totals go into the
// overview alone.
void AreaReports::Close(const Totals& totals) {
  const Suite& suite = run_.suite;
  if (most_downloaded_) {
    most_downloaded_->Line(kFrame, suite.Text(msg::kMostDownloadedBottom), ansi::kPlain);
    // The line that reports completion is written just when the closing passed the check.
    if (run_.Check(most_downloaded_->Close()))
      run_.WriteDebugLine(suite.Text(msg::kMostDownloadedDone));
  }
  if (overview_) {
    EndOverview(*overview_, suite, totals);
    if (run_.Check(overview_->Close())) run_.WriteDebugLine(suite.Text(msg::kOverviewDone));
  }
}

}  // namespace kestov
