/*
 * Draws one bar for each door, in the order of the file, on a scale that adapts to the busiest
 * door. WriteScreens() finds the greatest use and calls WriteChart() only when it is above zero;
 * the step worked out there sets both the length of the bars and the numbers below them. An absent
 * door file counts as a failure of the job.
 */
#include "batch/screens/door_graph.h"

#include "batch/credits.h"
#include "primitives/numbers.h"
#include "records/suite_records.h"
#include "shared/screen_pair.h"

namespace kestov {
namespace {

constexpr Ansi kFrame = ansi::kBrightRed;
constexpr int kScaleSteps = 10;
constexpr int kColumnsPerStep = 4;
constexpr int kFrameMargin = 31;

// A negative count is taken as no use at all.
std::int64_t Uses(const DoorRecord& door) { return std::max<std::int64_t>(door.uses, 0); }

std::string Bar(std::int64_t uses, std::int64_t step, char block) {
  // Multiplying first keeps the quarters of a step: with a step of 10, 23 uses give 92 / 10 = 9
  // blocks.
  std::string bar = Repeat(block, static_cast<int>(uses * kColumnsPerStep / step));
  // A fifth of a step or more beyond the nearest mark earns half a block.
  const std::int64_t beyond_mark = uses - Round(Quotient(uses, step)) * step;
  // Solid bars only. With a step of 10, 23 uses are 3 beyond the mark of 20, and 3 * 5 >= 10 adds
  // the half block; 28 uses are 2 short of 30, so the difference is negative and adds nothing.
  if (block == glyph::kFullBlock && beyond_mark * 5 >= step) bar += glyph::kHalfBlock;
  return bar;
}

std::string ScaleLabels(std::int64_t step) {
  std::string labels;
  // Every second mark has a label: a step of 10 gives 10, 30, 50 and so on up to 110.
  for (int mark = 1; mark <= kScaleSteps + 1; mark += 2) {
    const std::int64_t uses = mark * step;
    labels += Concat(' ', uses, Blanks(uses < 1000 ? 4 : 2));
  }
  return labels;
}

void WriteChart(ScreenPair& screen, const Records<DoorRecord>& doors, std::int64_t most,
                char block) {
  // The added half takes the step upwards, so that ten steps hold the greatest use and no bar
  // needs more than 40 blocks: 93 uses give 9.3 + 0.5 = 9.8, a step of 10. The greatest use is at
  // least 1 here, which keeps the step above zero for the divisions in Bar().
  const std::int64_t step = Round(Quotient(most, kScaleSteps) + 0.5);
  screen.Line(kFrame, Blanks(kFrameMargin), "┌┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┐"_dos);
  for (const DoorRecord& door : doors) {
    screen.Line(ansi::kBrightGreen, door.name.padded(), kFrame, " ├"_dos, ansi::kBrightYellow,
                Bar(Uses(door), step, block), kFrame, "┤"_dos);
  }
  screen.Line(kFrame, Blanks(kFrameMargin), "└┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┤"_dos);
  screen.Line(ansi::kBrightWhite, Blanks(34), ScaleLabels(step), ansi::kPlain);
}

Status WriteScreens(const Suite& suite, const Records<DoorRecord>& doors) {
  auto screen =
      ScreenPair::Create(suite.ScreenFile("DoorGrph.Ans"), suite.ScreenFile("DoorGrph.Asc"));
  if (!screen) return screen.error();
  screen->Line(ansi::kBrightWhite, LongTime(Now().time), TabStop{30}, Either{"", " "},
               "Door Usage Graph", TabStop{70}, credit::kProgram);
  screen->Line(kFrame, Repeat(glyph::kHorizontal, 79));

  // For an empty range max_element() gives the end, which must not be dereferenced.
  const std::int64_t most = doors.empty() ? 0 : Uses(*std::ranges::max_element(doors, {}, Uses));
  if (most == 0) {
    screen->Line(' ');
    screen->Line(' ');
    screen->Line(TabStop{21}, "There are no door stats to display", ansi::kPlain);
  } else {
    WriteChart(*screen, doors, most,
               suite.config.Has(General::kSquareDoorBars) ? glyph::kSquare : glyph::kFullBlock);
  }
  return screen->Close();
}

}  // namespace

Outcome MakeDoorGraph(const JobRequest& request) {
  const Suite& suite = request.suite;
  if (!FileExists(suite.File(kDoorFile))) {
    WriteLog(suite, StatusText("Unable to locate HRBDOOR.DAT in current directory"), Echo::kYes);
    return Outcome::kFailed;
  }
  WriteLog(suite, StatusText("Creating door usage screens"), Echo::kYes);
  const auto doors = LoadRecords<DoorRecord>(suite.File(kDoorFile));
  if (!doors) return LogFailure(suite, doors.error());
  if (const Status written = WriteScreens(suite, *doors); !written) {
    return LogFailure(suite, written.error());
  }
  WriteLog(suite, StatusText(doors->Count(), " door records processed"), Echo::kYes);
  WriteLog(suite, StatusText("Door Usage screens generated"), Echo::kYes);
  return Outcome::kDone;
}

}  // namespace kestov
