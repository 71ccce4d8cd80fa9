/*
 * Feeds small sources to the message and help tables and compares the compiled bytes, the
 * declarations and the error texts.
 */
#include "text_compiler/text_compiler.h"

#include "support/board_test.h"

namespace kestov {
namespace {

TEST(TextCompiler, PutsEachTextAtItsNumber) {
  MessageTable messages;
  messages.Add("a.txt", "# note\n3 Link \" <A HREF=\"x\">─\"\n4 + \"\"\n");
  // Each message fills 81 bytes, 79 of text and a line end, so number 3 starts at 2 * 81 = 162.
  EXPECT_EQ(messages.LanguageFile().substr(162, 81), Fit(" <A HREF=\"x\">\xC4", 79) + "\r\n");
  EXPECT_THAT(messages.Declarations("msg", "MessageId"), HasSubstr("MessageId kLink{3};"));

  HelpTable help;
  help.Add("b.txt", "@topic 9 Later\nthree\n@topic 5 First\none\ntwo\n\n");
  EXPECT_EQ(help.IndexFile(), Bytes(16).Word(0, 5).Byte(6, 2).str() +
                                  Bytes(16).Word(0, 9).Long(2, 2).Byte(6, 1).str());
  EXPECT_EQ(help.TextFile(), Fit("one", 76) + Fit("two", 76) + Fit("three", 76));
}

TEST(TextCompiler, RefusesWhatWouldNotShip) {
  const std::pair<std::string, const char*> cases[] = {
      {"2 A \"x\"\n2 B \"y\"", "m.txt:2: number 2 is given twice"},
      {"2 A \"x\"\n3 A \"y\"", "name A is given twice"},
      {"2 A \"" + std::string(80, 'x') + '"', "room for 79"},
      {"2 A \"5 €\"", "outside code page 437"}};
  for (const auto& refused : cases) {
    EXPECT_THAT([&] { MessageTable().Add("m.txt", refused.first); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(refused.second)));
  }
}

}  // namespace
}  // namespace kestov
