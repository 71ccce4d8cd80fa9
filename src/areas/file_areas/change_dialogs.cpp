/*
 * Runs a global change of file areas, chosen from a menu or by the key of a setting. Both ways end
 * in ChangeFileAreasByKey, which finds the field and asks for a range of areas, then for the
 * field's own choices, and only then applies the change. Until that last step, giving up has no
 * effect on the areas. The outcome comes back as a text, which the caller shows.
 */
#include "areas/file_areas/change_dialogs.h"

#include <algorithm>

#include "areas/file_areas/change_fields.h"
#include "primitives/numbers.h"
#include "shared/line_editor.h"
#include "shared/paged_list.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

// The rows between the borders, 5 to 19, hold fifteen entries, which is the length of the field
// table.
constexpr Rect kMenuFrame{4, 8, 20, 36};
constexpr int kFieldNameWidth = 26;

constexpr Rect kRangeFrame{4, 31, 6, 70};
constexpr LineField kFromField{{5, 44}, 5, colour::kBlueOnGrey, Accept::kAnything, true};
constexpr LineField kToField{{5, 61}, 5, colour::kWhiteOnGrey, Accept::kAnything, true};

/// A selection that has no groups yet. Nothing after Esc.
std::optional<FileAreaSelection> AskRange(const Suite& suite, int max_areas) {
  const SavedRegion status_line({kStatusRow, 1, kStatusRow, kScreenColumns});
  const Popup box(kRangeFrame, BoxStyle::kSingle, colour::kWhiteOnGrey);
  ScreenPrintAt(" From Area:         To Area:          ", 5, 32, colour::kBlueOnGrey);
  for (std::string from = "1";;) {
    ShowStatusLine(suite.Text(msg::kFirstAreaHint));
    if (EditUntilStored(from, kFromField) == key::kEsc) return std::nullopt;
    // A start below 1 is asked for again, with the text left as it was typed.
    if (WholeValue(from) < 1) continue;

    ShowStatusLine(suite.Text(msg::kLastAreaHint));
    std::string to = Concat(max_areas);
    const Key key = EditUntilStored(to, kToField);
    if (key == key::kEsc) return std::nullopt;
    // An end beyond the last area is lowered to it: with 200 areas, 500 becomes 200. The groups
    // stay empty here, because the field fills them in afterwards.
    if (key == key::kEnter) {
      return FileAreaSelection{WholeValue(from), std::min(WholeValue(to), max_areas), {}};
    }
    from = to;
  }
}

std::string RunChange(FileAreaContext& context, const FileAreaField& field) {
  std::optional<FileAreaSelection> selection = AskRange(context.suite, context.max_areas);
  if (!selection) return "";
  // The groups are passed by reference, so this call yields both the change and the groups it
  // applies to.
  const AskedFileAreaChange change = field.ask(context, selection->groups);
  if (!change) return "";

  ShowStatusLine("Updating file areas in groups ");
  // The count is reported after a failure too, since some areas may have been written before it.
  const auto [written, status] = ApplyFileAreaChange(context.suite, *selection, *change);
  if (status) return Concat(written, " Areas changed");
  TonePlay(Tune::kRefused);
  return Concat(written, " Areas changed. ", Describe(status.error()));
}

}  // namespace

void RunFileAreaChangeMenu(FileAreaContext& context) {
  const Suite& suite = context.suite;
  const std::span<const FileAreaField> fields = FileAreaFields();
  ShowFreeMemory();
  const Popup box(kMenuFrame, BoxStyle::kDouble, suite.ScreenColour(1));
  PagingRules rules = kMenuRules;
  rules.sideways = true;
  PagedList menu(
      {kMenuFrame.Inside(), suite.ScreenColour(3), suite.ScreenColour(3), suite.ScreenColour(4), 1},
      rules, static_cast<int>(fields.size()), [&](int item) {
        return Fit(suite.Text(msg::kFileAreaFieldNames + (item - 1)), kFieldNameWidth);
      });
  menu.Draw();

  const std::string keys = suite.Text(msg::kChangeMenuKeys);
  for (std::string notice;;) {
    // The exchange empties the notice as it is shown, so the outcome of a change stays up only
    // until the next key.
    ShowStatusLine(notice.empty() ? keys : std::exchange(notice, {}));
    const Key key = WaitKey();
    ShowStatusLine(keys);
    if (key == key::kEsc) return;
    if (menu.HandleKey(key)) continue;
    // Enter is turned into the current entry's own key: on the first entry it acts like Alt+A.
    // Other keys are passed on as they are.
    notice =
        ChangeFileAreasByKey(context, key == key::kEnter ? fields[menu.current() - 1].key : key);
  }
}

std::string ChangeFileAreasByKey(FileAreaContext& context, Key key) {
  const std::span<const FileAreaField> fields = FileAreaFields();
  const auto field = std::ranges::find(fields, key, &FileAreaField::key);
  // A key that belongs to no field gives an empty text, and nothing is asked.
  return field == fields.end() ? "" : RunChange(context, *field);
}

}  // namespace kestov
