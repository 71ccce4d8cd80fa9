// What the tests of the two forms over KESTOV.CFG share.
#pragma once

#include "support/board_test.h"

namespace kestov {

inline constexpr Key kClear = key::Alt('C');

class FormTest : public BoardTest {
 protected:
  FormTest() { Put("HRB/FILEGRP.HRB", Bytes(3 * 48).Counted(48, "Games").Counted(96, "Tools")); }

  std::string Config() const { return Get("KESTOV/KESTOV.CFG"); }

  static void Press(Key key, int times) {
    for (int time = 0; time < times; ++time) Type({key});
  }
  static void Enter(const char* text) { Type({kClear, text, key::kEnter}); }
  static void ExpectAt(int row, int column, const std::string& text) {
    Type({[=] { EXPECT_EQ(At(row, column, StrLength(FromUtf8(text))), text) << Screen(); }});
  }
  static void ExpectStatus(const std::string& text) {
    Type({[=] { EXPECT_THAT(Row(24), HasSubstr(text)) << Screen(); }});
  }

  static std::string HelpTitle() { return TrimRight(At(3, 3, 76)); }
  /// Opens the current field's help, which must be a topic with this title.
  static void ExpectHelp(const std::string& title) {
    Type({key::F(1), [=] { EXPECT_EQ(HelpTitle(), title); }, key::kEsc});
  }
};

}  // namespace kestov
