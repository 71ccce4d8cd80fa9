/*
 * Checks the news file, then writes it as a coloured and a plain screen in one pass. ConvertNews()
 * settles the file name, loads the lines and has CheckLines() go through them before
 * WriteScreens() creates either screen. The first line gives the palette; after it a line is a
 * header, a comment that starts with ";", or text with colour codes. The tally goes to
 * LogNewsTally(), which hands back the outcome of the job.
 */
#include "batch/news/news_screens.h"

#include <span>

#include "batch/credits.h"
#include "batch/news/news_file.h"
#include "primitives/numbers.h"
#include "primitives/screen.h"
#include "shared/screen_pair.h"

namespace kestov {
namespace {

constexpr int kLongestTitle = 40;
// The length of both "5-3-98" and "*TODAY".
constexpr int kShortestDate = 6;
/// The host waits for a key where a screen has this character.
constexpr char kWaitForKey = '\x01';

struct Palette {
  Ansi title;
  Ansi frame;
  Ansi text;
};

// Takes 0 to 15. The table leads from the PC's order of colours to that of ANSI, and the upper
// eight are the bright forms of the lower: 14 is bright, and 14 % 8 = 6 gives 33.
Ansi AnsiOf(int colour) {
  constexpr int kCodes[] = {30, 34, 32, 36, 31, 35, 33, 37};
  return {colour > colour::kGrey, kCodes[colour % 8]};
}

/// From three colour numbers such as "14;9;7".
Palette ReadPalette(std::string_view line) {
  // Each call takes one field off the front of the line, so the calls must follow the order of the
  // fields; a braced list evaluates them from left to right. In "14;;7" the second field is blank,
  // and the frame falls back to light blue.
  const auto take = [&line](Colour fallback) {
    const std::string_view field = line.substr(0, line.find(';'));
    // The last field has no ";" after it, so the removal is held to what is left of the line.
    line.remove_prefix(std::min(field.size() + 1, line.size()));
    const int number = WholeValue(field);
    return AnsiOf(StrIsBlank(field) || number < 0 || number > colour::kWhite ? fallback : number);
  };
  return {take(colour::kYellow), take(colour::kLightBlue), take(colour::kGrey)};
}

/// Eight normal codes and then eight bright ones, and two digits of an ANSI colour for each eight.
struct ColourCodes {
  std::string list;
  std::string ansi_numbers;
};

/// A pair that straddles two codes of the list names no colour. It is dropped, as StripCodes()
/// drops it, so that both screens read the same.
std::string ConvertColourCodes(std::string_view text, const ColourCodes& codes) {
  std::string result;
  while (!text.empty()) {
    const std::size_t place = codes.list.find(text.substr(0, 2));
    if (text.size() < 2 || place == std::string::npos) {
      result += text.front();
      text.remove_prefix(1);
      continue;
    }
    // Codes are two characters long, so only an even place starts one: place 20 is code 10, which
    // is bright and takes slot 10 % 8 = 2 of the ANSI numbers.
    if (const int code = static_cast<int>(place / 2); place % 2 == 0) {
      result += Concat(Ansi{code >= 8, WholeValue(Slot(codes.ansi_numbers, code % 8, 2))});
    }
    text.remove_prefix(2);
  }
  return result;
}

void WriteText(ScreenPair& screen, std::string_view line, const Palette& palette,
               const ColourCodes& codes) {
  if (!StrIsBlank(line)) {
    // Each line with text sets the text colour anew, so a code in one line does not tint the next.
    screen.Write(palette.text, Either{TrimRight(ConvertColourCodes(line, codes)),
                                      TrimRight(StripCodes(line, codes.list))});
  }
  screen.Line();
}

void WriteHeader(ScreenPair& screen, const NewsHeader& header, const Palette& palette) {
  const std::string title = Left(header.title, kLongestTitle);
  const std::string edge = Repeat(glyph::kHorizontal, StrLength(title) + 2);
  // Title and gap add up to 56, which puts the date box in the same column for every title: one of
  // 10 characters has a gap of 46. The cut to 40 characters keeps the gap at 16 or more.
  const int gap = 56 - StrLength(title);
  screen.Line(' ');
  screen.Line(palette.frame, "  ┌"_dos, edge, "┐"_dos, Blanks(gap), "┌──────────┐"_dos);
  screen.Line("──┤ "_dos, palette.title, title, palette.frame, " ├"_dos,
              Repeat(glyph::kHorizontal, gap), "┤ "_dos, palette.title, header.ShownDate(),
              palette.frame, " ├─────"_dos);
  screen.Line("  └"_dos, edge, "┘"_dos, Blanks(gap), "└──────────┘"_dos);
  screen.Line(' ');
}

/// Gives the number of headers and lines of text in the screens.
Result<std::size_t> WriteScreens(const Suite& suite, const std::string& base_name,
                                 std::span<const std::string> lines) {
  auto screen = ScreenPair::Create(suite.ScreenFile(base_name + ".Ans"),
                                   suite.ScreenFile(base_name + ".Asc"));
  if (!screen) return screen.error();
  // CheckLines() has already refused an empty file, so there is a first line to read.
  const Palette palette = ReadPalette(lines.front());
  const ColourCodes codes{suite.Text(msg::kColourCodes), suite.Text(msg::kNewsAnsiColours)};

  std::size_t written = 0;
  for (const std::string& line : lines.subspan(1)) {
    // Comments are neither shown nor counted. A file with a colour line, one comment, one header
    // and three lines of text is logged as 6 lines read and 4 written.
    if (line.starts_with(';')) continue;
    if (const std::optional<NewsHeader> header = ParseNewsHeader(line)) {
      WriteHeader(*screen, *header, palette);
    } else {
      WriteText(*screen, line, palette, codes);
    }
    ++written;
  }
  screen->Line(palette.frame, Repeat(glyph::kHorizontal, 78));
  screen->Line(palette.title, "HrbBNews - ", suite.Text(msg::kGeneratedBy),
               credit::kAfterGeneratedBy);
  screen->Line(palette.title, "─Press a key─"_dos, kWaitForKey, ansi::kPlain);
  if (const Status closed = screen->Close(); !closed) return closed.error();
  return written;
}

/// Tells the sysop of the first fault in the file.
Outcome CheckLines(const Suite& suite, const std::string& file_name,
                   std::span<const std::string> lines) {
  // The test for an empty file must come first, as front() needs a line.
  if (lines.empty() || !Contains(lines.front(), ";")) {
    PrintLine(suite.Text(msg::kNewsNoColours));
    PrintLine(suite.Text(msg::kNewsColoursExample));
    return Outcome::kFailed;
  }
  for (const std::string& line : lines.subspan(1)) {
    if (!IsNewsHeader(line)) continue;
    const std::optional<NewsHeader> header = ParseNewsHeader(line);
    if (!header) return WarnAboutNews(StatusText("ERROR: No title specified!"));
    if (StrLength(header->date) < kShortestDate) {
      return WarnAboutNews(Concat(suite.Text(msg::kNewsShortDate), ' ', file_name));
    }
  }
  return Outcome::kDone;
}

NewsTally ConvertNews(const Suite& suite) {
  const std::string base_name = NewsBaseName(suite.config);
  if (const std::string configured = suite.config.news_name.text(); configured != base_name) {
    PrintLine(suite.Text(msg::kInvalidFileName), ' ', configured, ".TXT");
    PrintLine(suite.Text(msg::kNewsDefaultName), ' ', configured, ".TXT");
  }
  const std::string file_name = base_name + ".TXT";
  if (!FileExists(suite.File(file_name))) return {WarnOfMissingNews(suite, base_name)};
  const auto lines = LoadTextFile(suite.File(file_name));
  if (!lines) return {LogFailure(suite, lines.error())};
  if (CheckLines(suite, file_name, *lines) == Outcome::kFailed) {
    return {Outcome::kFailed, lines->size()};
  }
  const Result<std::size_t> written = WriteScreens(suite, base_name, *lines);
  if (!written) return {LogFailure(suite, written.error()), lines->size()};
  return {Outcome::kDone, lines->size(), *written};
}

}  // namespace

Outcome MakeNewsScreens(const JobRequest& request) {
  const Suite& suite = request.suite;
  WriteLog(suite, suite.Text(msg::kNewsScreensStarted), Echo::kYes);
  return LogNewsTally(suite, ConvertNews(suite), msg::kNewsScreensEnded);
}

}  // namespace kestov
