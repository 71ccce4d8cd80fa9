#include "menu/editor/text_editor.h"

#include "platform/file_system.h"
#include "support/board_test.h"

namespace kestov {
namespace {

using namespace key;

constexpr char kText[] = "KESTOV/A.TXT";

class TextEditorTest : public BoardTest {
 protected:
  /// What is saved after the keys, with "|" for each line end.
  std::string Edited(const std::string& text, const std::vector<Step>& keys) const {
    Put(kText, StrReplaceChar(text, '|', '\n'));
    for (const Step& key : keys) Type({key});
    EXPECT_TRUE(EditTextFile("A.TXT", true));
    std::string saved;
    for (const std::string& line : Lines(kText)) saved += line + '|';
    return saved;
  }

  static std::string Numbered(int first, int last) {
    std::string text;
    for (int line = first; line <= last; ++line) text += Concat(line, '|');
    return text;
  }
};

TEST_F(TextEditorTest, KeysEditTheText) {
  const struct {
    const char* before;
    std::vector<Step> keys;
    const char* after;
  } cases[] = {
      {"ad| ||z  ", {kRight, "bc"}, "abcd|z  |"},
      {"", {kTab, kTab, kTab, kShiftTab, kLeft, "x"}, "       x|"},
      {"abc", {kRight, kTab, "x"}, "a   xbc|"},
      {"abcd",
       {kIns, "X", kRight, kBackspace, kEnd, kBackspace, kBackspace, kEnter, "y"},
       "X c|y|"},
      {"End.|Next", {kDown, kBackspace, "*"}, "End.  *Next|"},
      {"one|two", {kDown, kBackspace, kBackspace, kHome, kBackspace, kDel}, "netwo|"},
      {"one|   two", {kEnd, kDel}, "one two|"},
      {"  one two", {kHome, kCtrlRight, kEnter, "*", kHome, kHome, "#"}, "  one|#  *two|"},
      {"a-b c|d", {kCtrlRight, "1", kCtrlRight, kCtrlRight, kCtrlRight, "2"}, "a-1b c|2d|"},
      {"a/b|cd ef", {kCtrlPgDn, kCtrlLeft, "1", kHome, kCtrlLeft, kCtrlLeft, "2"}, "a/2b|cd 1ef|"},
      {"a|b|c", {Ctrl('Y'), kDown, Ctrl('N'), "x", kCtrlPgUp, "y"}, "yb|x|c|"},
      {"", {Ctrl('P'), kEsc, Ctrl('A'), F(2), "[0m  ", kDown}, "←[0m|"},
  };
  for (const auto& [before, keys, after] : cases) EXPECT_EQ(Edited(before, keys), after);
}

TEST_F(TextEditorTest, NoLineIsLostFromALongFile) {
  EXPECT_EQ(Edited(Numbered(1, 600), {Ctrl('N'), kRight, kEnter, kCtrlPgDn, kDown, kDel, "x"}),
            Numbered(1, 511) + "512x|" + Numbered(513, 600));
  EXPECT_EQ(Edited(Numbered(1, 600), {Ctrl('Y'), Ctrl('N'), "x"}), "x|" + Numbered(2, 600));
}

TEST_F(TextEditorTest, LongLinesAreNeitherCutNorMade) {
  const std::string text = Repeat('a', 300) + '|' + Repeat('b', 200) + '|';
  EXPECT_EQ(Edited(text, {"x", kTab, kDel, kEnd, kCtrlRight, kDown, kHome, kBackspace}),
            text.substr(1));
}

TEST_F(TextEditorTest, WindowFollowsTheCursor) {
  Edited(Numbered(1, 39) + Repeat('-', 79) + "+",
         {[] {
            EXPECT_EQ(At(4, 3, 13), "┌0┬┬┬┬┼┬┬┬┬1┬");
            EXPECT_EQ(At(21, 3, 11), "└   1:  1←░");
            EXPECT_EQ(At(6, 78, 1), "█");
          },
          kPgDn, kCtrlEnd,
          [] {
            EXPECT_EQ(At(5, 3, 3), "│17");
            EXPECT_EQ(At(21, 4, 8), "  32:  1");
          },
          kPgUp, kCtrlHome, "x", [] { EXPECT_EQ(At(5, 3, 3), "│x1"); }, kCtrlPgDn,
          [] {
            EXPECT_EQ(At(4, 3, 5), "┌┬┬┬1");
            EXPECT_EQ(At(19, 78, 1), "█");
            EXPECT_EQ(At(20, 75, 4), "-+ ↓");
            EXPECT_EQ(At(21, 4, 8), "  40: 81");
          }});
}

TEST_F(TextEditorTest, WritesOnlyChangesThatAreConfirmed) {
  Put(kText, "a \n\nb");
  Type({kDown, kEnd, kEsc});
  EXPECT_TRUE(EditTextFile("A.TXT", true));
  Type({"x", kEsc, [] { EXPECT_EQ(At(11, 30, 21), " Save your changes? Y"); }, "n"});
  EXPECT_TRUE(EditTextFile("A.TXT", false));
  EXPECT_EQ(Get(kText), "a \n\nb");
}

TEST_F(TextEditorTest, FailedSaveLeadsBackToTheText) {
  Put(kText, "old");
  const auto other_writer = FileOpenShared("A.TXT", OpenMode::kUpdate);
  Type({"x", kEsc, [] { EXPECT_THAT(Row(11), HasSubstr("A.TXT not saved")); }, kSpace,
        [] { EXPECT_EQ(At(5, 4, 4), "xold"); }, kEsc, kEsc});
  EXPECT_FALSE(EditTextFile("A.TXT", true));
  EXPECT_EQ(Get(kText), "old");
}

}  // namespace
}  // namespace kestov
