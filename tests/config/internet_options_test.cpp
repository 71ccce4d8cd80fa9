/*
 * Fills in the web page form through queued keys and compares the configuration file with a copy
 * that was changed by hand at the expected offsets. The keys are queued first and take effect when
 * EditInternetConfig runs, so the order of the Type, Enter and Expect calls is the order of events
 * in the form.
 */
#include "config/editor/internet_options.h"

#include "config/form_test.h"

namespace kestov {
namespace {

using namespace key;

using InternetOptionsTest = FormTest;

TEST_F(InternetOptionsTest, EnterWalksThroughAFreshFormAndNothingIsWritten) {
  Type({kDown, kEnter});
  ExpectAt(10, 40, "Web page set-up");
  Type({kUp, kEnter, kUp});
  ExpectStatus("FTP address");
  // From here a write to the configuration would fail, so walking on through the form shows that
  // nothing is stored.
  Type({[this] { MakeFull("KESTOV/KESTOV.CFG"); }, kEnter, kEnter, kEnter});
  ExpectStatus("A menu file name is required");
  Type({kEnter, kEnter});
  ExpectStatus("A menu title is required");
  Press(kEnter, 13);
  ExpectStatus("FTP address");
  Type({F(10), kEsc});
  EditInternetConfig(LoadedSuite());
}

TEST_F(InternetOptionsTest, StoresEveryFieldAndSavesUnasked) {
  // Both start values matter: one space takes colour 15 round to 0, and 60 differs from the limits
  // 40 and 2048 to which "0" and "5000" are pulled.
  Configure([](Bytes& b) { b.Byte(2041, 15).Word(2042, 60); });
  Bytes expected(Config());
  Type({kEnter});
  Enter("FTP://Host/");
  Enter("BACK.BMP");
  ExpectStatus("only JPG and GIF");
  Enter("BACK.JPG");
  Enter("MENU");
  Enter("My Files");
  Type({kSpace, kEnter, "        ", kEnter, kSpace, kEnter, "  ", kEnter});
  ExpectAt(8, 26, "Gray   ");
  Enter("0");
  ExpectAt(11, 26, "40 ");
  Type({kUp});
  for (const char* text : {"5000", "3", "C:\\WEB", "Logo.GIF"}) Enter(text);
  Type({kSpace, kEnter});
  Enter("Me@Host");
  Enter("HTTP://Host");
  Type({kSpace, kEnter, kEsc});
  EditInternetConfig(LoadedSuite());

  expected.Text(2072, "ftp://host/", 45).Text(2060, "back.jpg", 12).Text(2048, "menu", 8);
  expected.Text(2117, "My Files", 30).Byte(2041, 0).Byte(2040, 8).Byte(2039, 1).Byte(2045, 2);
  expected.Word(2042, 2048).Byte(2044, 3).Text(2147, "c:\\web", 45).Text(2192, "logo.gif", 45);
  expected.Text(2237, "me@host", 45).Text(2301, "http://host", 45).Byte(1159, 255 - 16 - 8);
  // Comparing the whole file also proves that no byte outside the form's fields has changed.
  EXPECT_THAT(ChangedOffsets(expected.str(), Config()), IsEmpty());
}

TEST_F(InternetOptionsTest, EachFieldHasItsColonAndTheHelpOfItsLabel) {
  Type({kEnter});
  int row = 3;
  for (const char* label : {"FTP address", "Background", "Menu file", "Menu title", "Page colour",
                            "Text colour", "Link colour", "Alignment", "Description", "Border",
                            "Store in", "Logo image", "File pages", "E-mail"}) {
    ExpectAt(row++, 10, Fit(label, 13) + ':');
    ExpectHelp(label);
    Type({kDown});
  }
  ExpectAt(17, 10, "Web Server   :");
  ExpectAt(18, 10, "Name case    :");
  EditInternetConfig(LoadedSuite());
}

}  // namespace
}  // namespace kestov
