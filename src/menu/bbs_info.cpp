#include "menu/bbs_info.h"

#include "shared/form.h"
#include "shared/line_editor.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr Rect kFrame{7, 9, 13, 75};
constexpr int kLabelColumn = 11;
constexpr Position kBbsNameAt{9, 31};
constexpr Position kSysopNameAt{11, 31};

void DrawDialog(const Suite& suite) {
  const Colour colour = suite.ScreenColour(4);
  DrawBox(kFrame, BoxStyle::kSingle, colour);
  DrawShadow(kFrame);
  ScreenPrintAt("[KESTOV BBS Info]", kFrame.top, 33, colour);
  ScreenPrintAt("         BBS Name :", kBbsNameAt.row, kLabelColumn, colour);
  ScreenPrintAt("       Sysop Name :", kSysopNameAt.row, kLabelColumn, colour);
  ScreenPrintAt(suite.config.bbs_name.padded(), kBbsNameAt, suite.ScreenColour(2));
  ScreenPrintAt(suite.config.sysop_name.padded(), kSysopNameAt, suite.ScreenColour(2));
}

template <std::size_t kWidth>
FormMove EditName(MenuSession& session, PaddedText<kWidth>& name, Position at) {
  std::string text = name.text();
  const Key key = EditLine(text, {at, kWidth, session.suite.ScreenColour(1)});
  if (key == key::kEsc) return FormMove::Leave();
  if (key == key::kUp || key == key::kDown) return FormMove::Next();
  if (!IsStoringKey(key)) return FormMove::Stay();
  if (text != name.text()) session.names_changed = true;
  name = text;
  return FormMove::Next();
}

}  // namespace

void EditBbsInfo(MenuSession& session) {
  Suite& suite = session.suite;
  RunForm(2, [&](int field) {
    DrawDialog(suite);
    return field == 0 ? EditName(session, suite.config.bbs_name, kBbsNameAt)
                      : EditName(session, suite.config.sysop_name, kSysopNameAt);
  });
  if (!session.names_changed) return;
  // Only the two names: since the menu started, another program may have changed the rest.
  UpdateConfig(suite,
               [&names = suite.config](KestovConfig& config) {
                 config.bbs_name = names.bbs_name;
                 config.sysop_name = names.sysop_name;
               },
               {Unit::kKstvmenu, suite.directory.empty() ? 669 : 672}, {Unit::kKstvmenu, 675});
}

}  // namespace kestov
