/*
 * Shows a small panel of Internet tools and, behind its settings item, runs a one-page form over
 * the settings of the web pages. The form uses the same field tables as the main editor, but its
 * labels are cut out of shared messages as kLabelPieces says, rather than one message per row.
 * Each opening builds the page afresh from Fields and the label pieces and hands it to
 * RunSettingsForm. Checks for the image and the menu entries refuse through Object, so the reason
 * appears on the status line.
 */
#include "config/editor/internet_options.h"

#include "config/backdrop.h"
#include "config/editor/draft.h"
#include "config/editor/settings_form.h"
#include "shared/pickers.h"

namespace kestov {
namespace {

using namespace form;
using W = WebPageSettings;

constexpr int kPanelWidth = 20;
constexpr int kSettingsItem = 1;

/// Characters `first` to `last` of a message.
struct LabelPiece {
  Position at;
  MessageId message;
  // Positions count from 1 and include both ends: 1 to 22, 23 to 44 and 45 to 66 cut one message
  // into three labels of 22 characters.
  int first = 1;
  int last = 79;
};

// Several labels share one message, and characters 17 to 29 of kInternetNotes even serve two rows.
// A part that grows or shrinks in the language file shifts every piece behind it, so the texts
// must keep their columns.
constexpr LabelPiece kLabelPieces[] = {
    {{3, 3}, msg::kInternetLabels1, 1, 22},       {{4, 3}, msg::kInternetLabels1, 23, 44},
    {{5, 3}, msg::kInternetLabels1, 45, 66},      {{6, 3}, msg::kInternetLabels2, 1, 22},
    {{7, 3}, msg::kInternetLabels2, 23, 44},      {{8, 3}, msg::kInternetLabels2, 45, 66},
    {{9, 3}, msg::kInternetLabels3, 1, 22},       {{10, 3}, msg::kInternetLabels3, 23, 44},
    {{11, 3}, msg::kInternetLabels3, 45, 66},     {{12, 3}, msg::kInternetNotes, 1, 16},
    {{12, 23}, msg::kInternetNotes, 34, 34},      {{13, 10}, msg::kInternetStoreLabel},
    {{14, 8}, msg::kInternetLogoLabel},           {{15, 2}, msg::kInternetFilePagesLabel},
    {{16, 10}, msg::kInternetContactLabel},       {{17, 10}, msg::kInternetNotes, 30, 32},
    {{17, 13}, msg::kServerAndCaseLabels, 1, 12}, {{18, 9}, msg::kServerAndCaseLabels, 13},
    {{4, 51}, msg::kInternetNotes, 45, 58},       {{8, 51}, msg::kInternetNotes, 17, 29},
    {{9, 51}, msg::kInternetNotes, 17, 29},       {{10, 51}, msg::kInternetNotes, 36, 44},
    {{12, 51}, msg::kInternetNotes, 59, 65},
};

// Gives false every time, so that a check can end in it after an "or" and refuse in the same
// expression.
bool Object(std::string_view why) {
  ShowStatus(why, colour::kRedOnGrey);
  TonePlay(Tune::kRefused);
  return false;
}

// Only a lower-case copy is compared; the entry itself stays as typed. An empty entry passes and
// means no image. BACK.GIF passes, while photo.jpeg is refused because its last three letters are
// peg.
bool CheckImage(Entry& entry) {
  const std::string name = StrLowerCase(entry.text);
  return name.empty() || name.ends_with("jpg") || name.ends_with("gif") ||
         Object("KESTOV supports only JPG and GIF files at this time");
}

bool CheckMenuName(Entry& entry) {
  return !entry.text.empty() || Object("A menu file name is required");
}

bool CheckMenuTitle(Entry& entry) {
  return !entry.text.empty() || Object("A menu title is required");
}

// The width comes from the member's own type, so the field is as wide as the text that the record
// can hold and the two cannot drift apart.
template <std::size_t N>
Text SmallText(PaddedText<N> W::*member, Check check = {}) {
  return {member, N, std::move(check), Letters::kStoredSmall};
}

std::vector<Field> Fields(const Suite& suite) {
  // Names are found by position: colour 8 starts at character 56, counted from 0. The first
  // message is therefore fitted to exactly 8 times 7 characters before the second is joined on, or
  // the last eight names would be cut in the wrong places.
  constexpr int kColourWidth = 7;
  const std::string names =
      Fit(suite.Text(msg::kPageColours), 8 * kColourWidth) + suite.Text(msg::kPageColours + 1);
  const std::vector<std::string> colours = Slots(names, 16, kColourWidth);
  // Written out instead of made by YesNo, so takes_y_and_n stays false for this field.
  const Choice file_pages{OptionSetting(AreaAndWeb::kPagePerFile), {"No ", "Yes"}};
  const Choice name_case{OptionSetting(AreaAndWeb::kUpperCasePages), {"Lower", "Upper"}};
  // The page, text and link colours index the same 16 names. The border has no highest value of
  // its own; its width of one digit keeps it to 0 to 9. The description limit must lie between 40
  // and 2048.
  return {
      {{3, 26}, msg::kInternetFtpAddress, SmallText(&W::ftp_address)},
      {{4, 26}, msg::kInternetBackground, SmallText(&W::background_image, CheckImage)},
      {{5, 26}, msg::kInternetMenuName, SmallText(&W::menu_base_name, CheckMenuName)},
      {{6, 26}, msg::kInternetMenuTitle, Text{&W::menu_title, 30, CheckMenuTitle}},
      {{7, 26}, msg::kInternetPageColour, Choice{&W::background_colour, colours}},
      {{8, 26}, msg::kInternetTextColour, Choice{&W::text_colour, colours}},
      {{9, 26}, msg::kInternetLinkColour, Choice{&W::link_colour, colours}},
      {{10, 26}, msg::kInternetAlignment, Choice{&W::alignment, {"Left  ", "Right ", "Centre"}}},
      {{11, 26}, msg::kInternetDescriptionLimit, Number{&W::description_limit, 5, 2048, 40}},
      {{12, 26}, msg::kInternetBorder, Number{&W::table_border, 1}},
      {{13, 26}, msg::kInternetStoreDirectory, SmallText(&W::store_directory)},
      {{14, 26}, msg::kInternetLogo, SmallText(&W::logo_image)},
      {{15, 26}, msg::kInternetFilePages, file_pages},
      {{16, 26}, msg::kInternetAddresses, SmallText(&W::contact_address)},
      {{17, 26}, msg::kInternetAddresses, SmallText(&W::server_address)},
      {{18, 26}, msg::kInternetNameCase, name_case},
  };
}

void EditWebSettings(const Suite& suite) {
  Page page{.name = "", .fields = Fields(suite)};
  for (const LabelPiece& piece : kLabelPieces) {
    // The last value is the screen colour, 1 here in place of the label's usual 4.
    page.labels.push_back(
        {piece.at, Columns(suite.Text(piece.message), piece.first, piece.last), 1});
  }
  RunSettingsForm(suite, {.title = "[Internet Configuration Editor]",
                          .pages = {page},
                          .on_failure = {Unit::kInetutil, 725},
                          .saving = Saving::kUnasked,
                          .wraps_upwards = false});
}

}  // namespace

void EditInternetConfig(const Suite& suite) {
  DrawKestov2Backdrop(suite);
  RunToolPanel(suite.Text(msg::kInternetMenu), kPanelWidth, [&suite](int item) {
    if (item == kSettingsItem) EditWebSettings(suite);
    // Gives false once the settings form has been run and true for any other item, for which
    // nothing is done here.
    return item != kSettingsItem;
  });
}

}  // namespace kestov
