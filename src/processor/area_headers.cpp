#include "processor/area_headers.h"

#include "primitives/text_writer.h"
#include "shared/host.h"

namespace kestov {
namespace {

constexpr int kTemplateWidth = 78;
// Styles below this have a box template of their own; this one and those above share the list
// template.
constexpr int kFirstListStyle = 7;

/// From this column on, the line is in header colour 1 to 4.
struct Segment {
  int column;
  int colour;
};
using Segments = std::vector<Segment>;

const Segments kRule{{1, 1}};
// Goes with FillTitle: the time at 3 and the date at 68 are in colour 2, the name at 26 falls in
// colour 4.
const Segments kTitle{{1, 1}, {3, 2}, {11, 4}, {68, 2}, {78, 1}};
// Labels are in colour 2, and the values that FillTopFile puts at 25, 43 and 69 are in colour 4.
const Segments kTopFile{{1, 1}, {4, 2}, {25, 4}, {38, 2}, {43, 4}, {49, 2}, {69, 4}, {78, 1}};

/// Styles 0 to 6.
const std::vector<Segments> kBoxColours{
    kRule,
    kTitle,
    kRule,
    {{1, 1}, {5, 2}, {16, 4}, {46, 2}, {60, 4}, {72, 3}, {78, 1}},
    {{1, 1}, {3, 2}, {16, 4}, {22, 2}, {41, 4}, {47, 2}, {60, 4}, {68, 2}, {78, 1}},
    kRule,
    kTopFile,
    kRule,
};

// One entry for each template line. LoadTemplate takes the number of messages to read from the
// size of this table.
const std::vector<Segments> kListColours{
    kRule,
    kTitle,
    kRule,
    {{1, 2}, {13, 4}, {19, 2}, {21, 4}, {52, 2}, {58, 4}, {64, 2}, {72, 4}},
    {{1, 2}, {13, 4}, {54, 2}, {58, 4}, {63, 2}, {72, 4}},
    {{1, 2}, {13, 4}, {24, 2}, {58, 4}, {63, 2}, {72, 4}},
    {{1, 2}, {13, 4}, {51, 2}, {58, 4}, {64, 2}, {72, 4}},
    kRule,
    kTopFile,
    kRule,
};

/// Fields go in by the template's columns. The colour codes, which take no room on the caller's
/// screen, are put in last.
class HeaderLine {
 public:
  // The segments must stand in rising order of column, or Coloured would repeat or lose text.
  HeaderLine(std::string text, Segments segments)
      : text_(std::move(text)), segments_(std::move(segments)) {}

  void Put(int column, std::string_view field) { Overlay(text_, column, field); }
  void PutLeftAligned(int column, std::int64_t number, std::string_view mask) {
    // Filled up behind to the mask's length, so that the field covers its whole place in the
    // template, six columns for "##,###".
    Put(column, Fit(TrimLeft(FormatFigure(number, mask)), StrLength(mask)));
  }
  // Clears the text but leaves the colour changes, unlike Omit.
  void Blank(int first, int last) { Put(first, Blanks(last - first + 1)); }
  /// Takes a label and its field out, colours and all.
  void Omit(int first, int last) {
    Blank(first, last);
    // A change at `first` itself stays. Omit(46, 64) on the box's fourth line keeps the one at 46
    // and drops the one at 60, so colour 2 runs on to column 72.
    std::erase_if(segments_, [=](Segment s) { return s.column > first && s.column <= last; });
  }

  std::string Coloured(const std::array<std::string, 4>& codes) const {
    std::string line;
    int next = 1;
    for (const auto& [column, colour] : segments_) {
      // Adds the text before the change, then the code. For a segment at column 1 that text is
      // empty, so the line opens with its colour.
      line.append(Columns(text_, next, column - 1)).append(codes[colour - 1]);
      next = column;
    }
    return line + Columns(text_, next, kTemplateWidth);
  }

 private:
  std::string text_;
  Segments segments_;
};

void FillTitle(HeaderLine& line, const KestovConfig& config) {
  const DateTime now = Now();
  line.Put(3, LongTime(now.time));
  line.Put(26, config.bbs_name.padded());
  line.Put(68, LongDate(now.date, config.date_order()));
}

void FillTopFile(HeaderLine& line, const KestovConfig& config, const TopFile& top) {
  // Without that report the template's line stays as it was loaded.
  if (!config.Has(Output::kMostDownloaded)) return;
  // The host shows this screen, so its colour codes in the name are kept while other control
  // characters become blanks.
  line.Put(25, Fit(PrintableText(top.name, HostColours::kShown), 12));
  line.Put(43, FormatFigure(top.downloads, "#,###"));
  line.Put(69, Fit(top.last_download, 8));
}

void FillBoxStyle(std::vector<HeaderLine>& lines, const KestovConfig& config,
                  const AreaFigures& figures) {
  HeaderLine& identity = lines[3];
  identity.Put(16, Fit(figures.name, 30));
  identity.Put(60, StrFormatNumber(figures.area.record.list_access.level, "#####"));
  // Comes after the level was put in, so that it goes together with its label.
  if (!config.Has(Output::kLevelsInHeaders)) identity.Omit(46, 64);
  if (config.Has(Further::kFreeFlagInHeaders)) identity.Blank(73, 76);

  HeaderLine& sums = lines[4];
  sums.Put(16, FormatFigure(figures.totals.files, "##,###"));
  sums.Put(41, FormatFigure(figures.totals.downloads, "##,###"));
  sums.Put(60, StrFormatNumber(figures.totals.kilobytes, "########"));
  if (!config.Has(Output::kDownloadsInHeaders)) sums.Omit(24, 48);

  FillTopFile(lines[6], config, figures.top);
}

std::string_view SortOrder(const HostFileArea& area) {
  // Sorting by date wins when both options are set. The words are all five long, so each covers
  // the same columns.
  if (area.options.Has(AreaOption::kSortByDate)) return "Date ";
  return area.options.Has(AreaOption::kSortByName) ? "Alpha" : "None ";
}

void FillListStyle(std::vector<HeaderLine>& lines, const KestovConfig& config,
                   const AreaFigures& figures) {
  const HostFileArea& area = figures.area.record;
  const HostFilePath& path = figures.area.path;

  HeaderLine& identity = lines[3];
  identity.PutLeftAligned(13, figures.area.number, "##,###");
  identity.Put(21, Fit(figures.name, 30));
  identity.Put(58, YesNo(path.options.Has(PathOption::kFree)));
  identity.PutLeftAligned(72, path.download_access.level, "#####");
  // Reaches to column 60, the end of the three characters put at 58, and so must follow them.
  if (!config.Has(Further::kFreeFlagInHeaders)) identity.Blank(52, 60);

  HeaderLine& files = lines[4];
  files.PutLeftAligned(13, figures.totals.files, "##,###");
  files.Put(58, YesNo(path.IsCdRom()));
  files.PutLeftAligned(72, area.list_access.level, "#####");
  if (!config.Has(Output::kLevelsInHeaders)) {
    identity.Blank(64, 76);
    files.Blank(63, 76);
  }

  // Only the first of the styles that share this template shows size, age and order; the others
  // leave the line empty rather than show its labels without their values.
  HeaderLine& size = lines[5];
  if (config.header_style == kFirstListStyle) {
    // The place is wider than the mask, which covers 13 to 21; this clears 22 and 23 as well.
    size.Blank(13, 23);
    size.PutLeftAligned(13, figures.totals.kilobytes, "#########");
    size.PutLeftAligned(58, area.minimum_age, "###");
    size.Put(72, SortOrder(area));
  } else {
    size.Blank(1, kTemplateWidth);
  }

  HeaderLine& downloads = lines[6];
  downloads.PutLeftAligned(13, figures.totals.downloads, "##,###");
  downloads.PutLeftAligned(58, area.group, "###");
  downloads.Put(72, YesNo(area.keep_days + area.keep_after_upload + area.keep_number > 0));
  // Takes the label and the six columns of the figure, 13 to 18.
  if (!config.Has(Output::kDownloadsInHeaders)) downloads.Blank(5, 18);

  FillTopFile(lines[8], config, figures.top);
}

bool HasBoxStyle(const KestovConfig& config) { return config.header_style < kFirstListStyle; }

std::vector<std::string> LoadTemplate(const Suite& suite) {
  const bool box = HasBoxStyle(suite.config);
  const int count = static_cast<int>((box ? kBoxColours : kListColours).size());
  // A negative style counts as a box style, and is read as style 0.
  const int style = std::max<int>(suite.config.header_style, 0);
  // Box templates follow one another, eight messages each, so style 2 starts 16 after the first.
  const MessageId first = box ? msg::kBoxHeaders + style * count : msg::kListHeader;
  std::vector<std::string> lines(count);
  // Brought to the full width, because Overlay never lengthens a line and would drop fields beyond
  // its end.
  for (int i = 0; i < count; ++i) lines[i] = Fit(suite.Text(first + i), kTemplateWidth);
  return lines;
}

std::vector<std::string> LoadAreaLines(const ProcessorRun& run) {
  const Suite& suite = run.suite;
  const std::string path = WithBackslash(suite.config.header_lines_directory.text()) + "KESTOV.HDR";
  const std::string title = Concat(suite.Text(msg::kHeaderLinesTitle), path, ')');
  Result<std::vector<std::string>> lines = LoadTextFile(path);
  if (!lines) {
    run.DebugStatus(title, " not found");
    // No error: with no lines loaded, ClosingLine adds nothing.
    return {};
  }
  run.DebugStatus("KESTOV.HDR contains ", std::ssize(*lines), " lines");
  run.DebugStatus("Loaded ", title);
  return *std::move(lines);
}

}  // namespace

AreaHeaders::AreaHeaders(ProcessorRun& run)
    : run_(run), area_lines_(LoadAreaLines(run)), template_(LoadTemplate(run.suite)) {
  std::ranges::transform(run.suite.config.header_colours, colour_codes_.begin(), FormatColourCode);
}

void AreaHeaders::Write(const AreaFigures& figures) const {
  if (figures.area.path.IsCdRom() && !run_.suite.config.Has(Output::kCdRomHeaders)) return;
  if (!run_.switches.headers) {
    run_.DebugStatus("Header not generated for area ", figures.name);
    return;
  }
  const std::string path = figures.area.ScreenPath();
  run_.DebugStatus("Generating header for area ", figures.name);
  run_.DebugStatus("Header file is :'", path, '\'');

  Result<TextWriter> file = TextWriter::Open(path);
  if (file) file->WriteLines(Compose(figures));
  // Close gives the first failure of all the writing, so WriteLines needs no check of its own.
  const Status written = file ? file->Close() : file.error();
  if (run_.Check(written)) {
    run_.DebugStatus("Area :", figures.name, " processing completed");
  } else {
    run_.DebugStatus("ERR: ", static_cast<int>(written.code()),
                     file ? " Writing line " : " creating ", path, " - Header not created");
  }
}

std::string AreaHeaders::Compose(const AreaFigures& figures) const {
  const KestovConfig& config = run_.suite.config;
  const bool box = HasBoxStyle(config);
  std::vector<HeaderLine> lines;
  for (std::size_t i = 0; i < template_.size(); ++i) {
    // The index fits both, since LoadTemplate chose the table by the same test. The lines are
    // copies, which keeps the template unfilled for the next area.
    lines.emplace_back(template_[i], (box ? kBoxColours : kListColours)[i]);
  }
  FillTitle(lines[1], config);
  (box ? FillBoxStyle : FillListStyle)(lines, config, figures);

  std::string text;
  for (const HeaderLine& line : lines) text.append(line.Coloured(colour_codes_)).append(kCrLf);
  return text + ClosingLine(figures.area.number);
}

std::string AreaHeaders::ClosingLine(int area) const {
  if (area_lines_.empty()) return "";
  // Areas count from 1, and those beyond the last line share it: with 3 lines, area 5 gets the
  // third. An area number below 1 must not come here.
  const std::string& line = area_lines_[std::min<std::size_t>(area, area_lines_.size()) - 1];
  // Turns the closing line off for this area. It is compared before trimming, so it must be
  // exactly these three characters.
  if (line == "---") return "";
  const std::string text = TrimRight(line);
  return Concat(colour_codes_[2], Blanks(Half(79 - StrLength(text))), text, kCrLf);
}

}  // namespace kestov
