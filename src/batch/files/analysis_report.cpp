/*
 * Lays out a finished analysis as text: a title, the table of levels, a block for each area with
 * an optional speed table, and a summary box. The functions only format and add up figures, and
 * write to the caller's report in the order in which they are called. None of them checks for
 * write errors; MakeReport returns the result of Close for that. Widths in the masks, rules and
 * column numbers belong together, so changing one shifts a table against its heading.
 */
#include "batch/files/analysis_report.h"

#include "primitives/colours.h"

namespace kestov {
namespace {

using Level = FileBaseAnalysis::Level;

/// At 2400, 9600, 14400, 19200, 24000, 28800 and 38400 bps.
constexpr std::array kKilobytesPerMinute{13.36, 53.43, 80.16, 106.87, 133.59, 160.31, 213.75};

struct Grade {
  double above;
  std::string_view name;
};
// Must run from the highest limit to the lowest, because GradeOf takes the first that is exceeded.
// The limits themselves do not count: exactly 100 is " Hot!" and exactly 2 is " Poor".
constexpr Grade kGrades[] = {
    {100, " Awesome!"}, {75, " Hot!"}, {50, " Good"}, {25, " Ok  "}, {2, " Slow"}};

std::string_view GradeOf(double efficiency) {
  for (const Grade& grade : kGrades) {
    if (efficiency > grade.above) return grade.name;
  }
  return " Poor";
}

// Both numbers become floating point before the division, which would otherwise drop the fraction.
double Ratio(std::int64_t dividend, std::int64_t divisor) {
  return Quotient(static_cast<double>(dividend), static_cast<double>(divisor));
}

std::string Rule(int length = 77) { return Repeat(glyph::kHorizontal, length); }

void WriteHead(TextWriter& report, const Suite& suite) {
  const std::string board = suite.config.bbs_name.text();
  const std::string title = "Filebase Analysis summary for " + board;
  // Centres the title in 80 columns. Its fixed part has 30 characters, which leaves 50 less the
  // board's name to share out: a name of 10 makes a title of 40 that starts at column 20.
  const int column = Half(50 - StrLength(board));
  report.PadTo(5).Line(suite.Text(msg::kScanTitle));
  report.PadTo(5).Line(Rule(70));
  report.Line(' ');
  report.PadTo(column).Line(title);
  report.PadTo(column).Line(Rule(StrLength(title)));
  report.Line(' ');
}

void WriteTableHead(TextWriter& report, std::string_view title, std::string_view heading) {
  report.Line(title);
  report.Line(Rule());
  report.Line(heading);
  report.Line(Rule());
}

void WriteRatioTable(TextWriter& report, const Suite& suite, const FileBaseAnalysis& analysis) {
  constexpr int kUsersColumn = 74;
  WriteTableHead(report, "Ratio information", suite.Text(msg::kScanRatioHeading));
  report.Line(' ');
  for (const auto& [limits, users] : analysis.levels) {
    // The order has to match the heading text. Each mask is 8 wide, so these eight figures and the
    // minutes fill 72 columns before the users.
    for (const int value : {limits.level, limits.kilobytes_at_2400, limits.kilobytes_at_9600,
                            limits.kilobytes_at_14400, limits.kilobytes_at_19200,
                            limits.kilobytes_at_38400, limits.file_ratio, limits.kilobyte_ratio}) {
      report.Write(StrFormatNumber(value, " #####  "));
    }
    report.Line(StrFormatNumber(limits.minutes, "#####   "), StrFormatNumber(users, "#####"));
  }
  report.Line(' ');
  report.PadTo(kUsersColumn).Line(Rule(4));
  // The total's mask is five wide and the rules around it four, so it starts one column earlier
  // for both to end in the same place.
  report.PadTo(kUsersColumn - 1).Line(StrFormatNumber(analysis.users, "#####"));
  report.PadTo(kUsersColumn).Line(Rule(4));
  report.Line(' ');
  report.Line(Rule());
  report.Line(' ');
}

void WriteArea(TextWriter& report, const FileBaseAnalysis::Area& area) {
  // Leaves the line open and returns the report, so that the caller ends the line, with a grade
  // after the figure where there is one.
  const auto figure = [&](std::string_view label, auto value, std::string_view unit) {
    report.Write(label).PadTo(51).Write(StrFormatNumber(value, Concat("###,###,###", unit)));
    return &report;
  };
  const AreaFileStats& stats = area.stats;
  // Downloads per 100 kilobytes: 50 downloads from an area of 200 kb give 25, which is not above
  // 25 and so counts as " Slow".
  const double efficiency = Ratio(stats.downloads * 100, stats.kilobytes);
  report.Line("Area: ", area.name);
  report.Line(Rule());
  report.Line(' ');
  figure("Files in area:", stats.files, "")->Line();
  figure("Size of files in area:", stats.kilobytes, " kb")->Line();
  figure("Downloads from area:", stats.downloads, "")->Line();
  figure("Average file size:", stats.AverageKilobytes(), " kb")->Line();
  figure("Size of smallest file:", stats.smallest_bytes, " bytes")->Line();
  figure("Size of largest file:", stats.largest_kilobytes, " kb")->Line();
  figure("Average downloads per file:", Ratio(stats.downloads, stats.files), ".##")->Line();
  figure("Efficiency (Space vs downloads):", efficiency, ".##%")->Line(GradeOf(efficiency));
  report.Line(' ');
}

void WriteSpeedRow(TextWriter& report, const Level& level, int all_users, double file_kilobytes) {
  report.Write(StrFormatNumber(level.limits.level, " #####   "));
  int speeds_in_time = 0;
  for (const double kilobytes_per_minute : kKilobytesPerMinute) {
    // Ten minutes at 13.36 kilobytes a minute allow 133.6 kb, so a file of 150 kb gets "No" at the
    // lowest speed and "Yes" at the next, which allows 534.3.
    const bool in_time = level.limits.minutes * kilobytes_per_minute >= file_kilobytes;
    report.Write(in_time ? " Yes  " : " No   ");
    if (in_time) ++speeds_in_time;
  }
  report.Write(StrFormatNumber(level.limits.minutes, "#####"));
  // Without users there is no share to work out, and asterisks take the place of both percentages
  // instead of a division by zero.
  if (all_users == 0) {
    report.Line("    ***.**     ***.**");
    return;
  }
  // First the level's share of all counted users, then the share of the seven speeds that are fast
  // enough: four of them give 57.14.
  report.Line(StrFormatNumber(100.0 * level.users / all_users, "    ###.## "),
              StrFormatNumber(100.0 * speeds_in_time / kKilobytesPerMinute.size(), "    ###.##"));
}

void WriteSpeedTable(TextWriter& report, const Suite& suite, const FileBaseAnalysis& analysis,
                     const AreaFileStats& stats) {
  WriteTableHead(report, "Download Efficiency of area", suite.Text(msg::kScanSpeedHeading));
  for (const Level& level : analysis.levels) {
    // The whole table is judged by the area's average file size, so a "Yes" does not mean that its
    // largest file fits.
    WriteSpeedRow(report, level, analysis.users, static_cast<double>(stats.AverageKilobytes()));
  }
  report.Line(Rule());
}

/// A figure that is too large for its mask grows to the left.
void OverlayFigure(std::string& line, int column, std::int64_t value, std::string_view mask) {
  std::string text = StrFormatNumber(value, mask);
  // A leading "%" is taken as the sign that the number did not fit its mask, and the number is
  // formatted again with a wider one.
  if (text.starts_with('%')) text = TrimLeft(StrFormatNumber(value, "###,###,###,###"));
  // Keeps the last digit in place. With the mask "##,###" at column 23, 1,234,567 is nine
  // characters long and starts at column 20, ending at 28 as a figure that fits does.
  Overlay(line, column + StrLength(mask) - StrLength(text), text);
}

void WriteSummary(TextWriter& report, const Suite& suite, const FileBaseAnalysis& analysis) {
  // Only the three sums below are filled in; the smallest and largest sizes of the total are not
  // used.
  AreaFileStats total;
  for (const FileBaseAnalysis::Area& area : analysis.areas) {
    total.files += area.stats.files;
    total.downloads += area.stats.downloads;
    total.kilobytes += area.stats.kilobytes;
  }
  std::array<std::string, 9> box;
  // The box is nine consecutive messages, one for each row. The figures are laid over fixed
  // columns of that text, so a translated message has to keep its blanks where they are.
  for (int row = 0; row < std::ssize(box); ++row) box[row] = suite.Text(msg::kScanSummary + row);
  Overlay(box[1], 40, Fit(suite.config.bbs_name.text(), 33));
  OverlayFigure(box[3], 23, total.files, "##,###");
  OverlayFigure(box[3], 49, total.downloads, "##,###");
  OverlayFigure(box[3], 71, analysis.areas_analysed, "###");
  OverlayFigure(box[5], 20, total.kilobytes, "###,###,###");
  OverlayFigure(box[5], 48, analysis.users, "##,###");
  OverlayFigure(box[5], 71, std::ssize(analysis.levels), "###");
  // The average is taken over the areas that had a header file; the others add nothing to the sum
  // and are not in the divisor.
  OverlayFigure(box[7], 22, Round(Ratio(total.kilobytes, analysis.areas_analysed)), "#,###,###");
  report.Line(' ');
  for (const std::string& line : box) report.Line(line);
}

}  // namespace

void WriteAnalysisReport(TextWriter& report, const Suite& suite, const FileBaseAnalysis& analysis,
                         SpeedTables speed_tables) {
  WriteHead(report, suite);
  WriteRatioTable(report, suite, analysis);
  for (const FileBaseAnalysis::Area& area : analysis.areas) {
    WriteArea(report, area);
    if (speed_tables == SpeedTables::kIncluded)
      WriteSpeedTable(report, suite, analysis, area.stats);
  }
  WriteSummary(report, suite, analysis);
}

}  // namespace kestov
