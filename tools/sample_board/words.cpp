/*
 * Makes up the names, titles and descriptions of a sample board from fixed word lists. The topic
 * and person functions count through their lists with Cycle, so an index gives the same name every
 * time, and once the combinations are used up a round number or initials keep the names apart.
 * Functions that take a Random draw from it, so their results depend on its state and on the order
 * of the draws. InventProgram does both: the title is drawn, while the serial keeps the file name
 * unique. Callers must pass indexes and serials from 0 up.
 */
#include "sample_board/words.h"

#include <iterator>

#include "primitives/numbers.h"
#include "primitives/text.h"

namespace kestov::sample {
namespace {

using Text = std::string_view;

// One subject, which NumberedTopic turns into a new Topic in each round through the table. Stems
// must differ within a table and hold no digits, because the round number is appended to them
// directly.
struct TopicRow {
  Text name;
  Text stem;  ///< At most four letters, which leaves room for a number.
  int group;
};

constexpr Text kFileGroups[] = {"Global",      "This Board",   "Utilities", "Communications",
                                "Games",       "Graphics",     "Sound",     "Programming",
                                "Office",      "Reading Room", "Hobbies",   "Education",
                                "Sysop Corner"};
// The extra entry is "Global" at position 0, which no topic row uses, so a topic's group serves as
// the position without subtracting 1.
static_assert(std::size(kFileGroups) == kFileGroupsInUse + 1);

constexpr TopicRow kFileTopics[] = {
    {"New Uploads", "UPLD", 1},       {"Board Information", "INFO", 1},
    {"Disk Utilities", "DISK", 2},    {"Archivers", "PACK", 2},
    {"Terminal Programs", "TERM", 3}, {"Offline Readers", "READ", 3},
    {"Shareware Disc", "DISC", 2},    {"Adventure Games", "ADVN", 4},
    {"Arcade Games", "ARCD", 4},      {"Picture Viewers", "VIEW", 5},
    {"ANSI Art", "ANSI", 5},          {"Music Modules", "MODS", 6},
    {"Sound Editors", "SNDS", 6},     {"Pascal Sources", "PASC", 7},
    {"Assembler Sources", "ASMS", 7}, {"Text Editors", "EDIT", 8},
    {"Home Accounts", "CASH", 8},     {"Magazines", "MAGS", 9},
    {"Amateur Radio", "HAMS", 10},    {"Family History", "KINS", 10},
    {"Astronomy", "STAR", 11},        {"Door Programs", "DOOR", 12},
    {"Mail Tools", "MAIL", 12},       {"Puzzles & Cards", "PUZL", 4}};

constexpr Text kMessageGroups[] = {"Global",  "Local", "Computers", "Pastimes",
                                   "Trading", "Talk",  "Network"};
static_assert(std::size(kMessageGroups) == kMessageGroupsInUse + 1);

// Row order decides which topics the lowest indexes get. A row inserted in the middle moves the
// later topics to other indexes, and any added row also shifts where the second round begins.
constexpr TopicRow kMessageTopics[] = {
    {"General Chat", "CHAT", 1},    {"Private Netmail", "NETM", 6},  {"Board Notices", "NOTE", 1},
    {"Modem Help", "MODM", 2},      {"Hardware Bench", "HARD", 2},   {"Batch Files", "BATS", 2},
    {"Allotments", "DIGS", 3},      {"Model Railways", "RAIL", 3},   {"Kitchen Table", "COOK", 3},
    {"For Sale", "SALE", 4},        {"Wanted", "WANT", 4},           {"Book Circle", "BOOK", 5},
    {"Tall Stories", "TALE", 5},    {"Hill Walking", "WALK", 3},     {"Sysop Lounge", "SYSL", 6},
    {"Routing Matters", "ROUT", 6}, {"Programmers' Den", "PROG", 2}, {"Film Night", "FILM", 5},
    {"Weather Watch", "RAIN", 5}};

// Women and men take turns.
constexpr Text kFirstNames[] = {
    "Agnes",  "Bram",    "Cerys",  "Dunstan", "Elke",  "Fergus",  "Greta",  "Hamish",
    "Imke",   "Joris",   "Katya",  "Lorcan",  "Maeve", "Niall",   "Orla",   "Piet",
    "Rhona",  "Soren",   "Tamsin", "Ulric",   "Vera",  "Wim",     "Yvette", "Zoltan",
    "Annika", "Barnaby", "Clio",   "Dermot",  "Edda",  "Florian", "Gwen",   "Hugo"};
// The three lengths share no factor, so counting through all of them at once repeats no name.
constexpr Text kSurnameStarts[] = {"Ash",    "Brindle", "Cobble", "Dray",   "Elder",   "Fenn",
                                   "Gorse",  "Hollin",  "Ickle",  "Jessa",  "Kettle",  "Lark",
                                   "Mallow", "Nether",  "Otter",  "Pell",   "Quarren", "Rush",
                                   "Sedge",  "Thrupp",  "Umber",  "Wether", "Yarrow"};
constexpr Text kSurnameEnds[] = {"wick",  "combe", "stow",   "by",   "holt", "mere",
                                 "garth", "shaw",  "thorpe", "cott", "dene"};

constexpr Text kAliasStarts[] = {"Night", "Copper", "Silent", "Rusty",
                                 "Turbo", "Misty",  "Lucky",  "Paper"};
constexpr Text kAliasEnds[] = {"Heron",  "Badger", "Diode",  "Pilgrim",
                               "Walrus", "Comet",  "Teapot", "Moth"};
constexpr Text kTowns[] = {"Marrowgate", "Upper Sallow",  "Dunnock Bay", "Fennel Cross",
                           "Tarnbridge", "Osier Green",   "Port Wenlow", "Little Quarley",
                           "Skerrow",    "Hobbin's Ferry"};

constexpr Text kTitleStarts[] = {"Quill",  "Brack",   "Zorn",   "Mossy", "Tindle", "Vesk",
                                 "Plover", "Grum",    "Wicker", "Nimbo", "Oxle",   "Jarro",
                                 "Fathom", "Drossel", "Yondo",  "Helm"};
constexpr Text kTitleEnds[] = {"Mate", "Smith", "Wright", "Deck", "Loom", "Sprig", "Barrow", "Kit"};
// Repeated entries act as weights: with an even pick, four files in nine are .ZIP and two are
// .ARJ.
constexpr Text kExtensions[] = {".ZIP", ".ZIP", ".ZIP", ".ZIP", ".ARJ",
                                ".ARJ", ".LZH", ".EXE", ".TXT"};
constexpr Text kPurposes[] = {"a fast disk cataloguer",   "a menu for your hard disk",
                              "a maze game in 40 levels", "a small full-screen editor",
                              "a dialling directory",     "a picture converter",
                              "a four-track tune player", "a duplicate file finder",
                              "a diary with alarms",      "a star chart for any night",
                              "a label printer"};
// Whole sentences, so that WithRemarks can join them with any separator. Description asks for at
// most seven of these ten, so no text repeats a remark.
constexpr Text kRemarks[] = {"Needs 512K and a hard disk.",
                             "Works with or without a mouse.",
                             "Source code is included.",
                             "Free for private use.",
                             "This release mends the printing faults.",
                             "The manual has a tutorial & many examples.",
                             "Runs well on a network.",
                             "Settings of older versions are converted.",
                             "Press <F1> anywhere for help.",
                             "Register to get the printed handbook."};
constexpr Text kColourCodes[] = {"R^", "G^", "Y^", "C^", "M^", "g^", "c^"};

// Returns a reference into the list, which has to outlive the result; the tables here last for the
// whole run. A negative index would give a negative remainder and reach outside the list.
const auto& Cycle(const auto& choices, int index) { return choices[index % std::ssize(choices)]; }

// The first round uses the bare row and later rounds append their number. With 24 file rows, index
// 0 gives "New Uploads" and "UPLD", and index 24 gives "New Uploads 2" and "UPLD2".
Topic NumberedTopic(const auto& rows, int index) {
  const TopicRow& row = Cycle(rows, index);
  const auto round = index / std::ssize(rows) + 1;
  if (round == 1) return {std::string(row.name), std::string(row.stem), row.group};
  return {Concat(row.name, ' ', round), Concat(row.stem, round), row.group};
}

/// Begins with a digit, and leaves at least three letters of the name.
std::string SerialText(int serial) {
  // Only the long form has five characters, so the two forms never meet.
  constexpr int kDecimalLimit = 10000;
  // 7 becomes "007", and 1234 stays "1234".
  if (serial < kDecimalLimit) return ZeroPadded(serial, 3);
  constexpr Text kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string text;
  // Works from the lowest place up and puts each digit in front, so 10000 becomes "007PS". The
  // leading place is a digit for serials below 16,796,160, which is ten times 36 to the fourth
  // power.
  for (int place = 0; place < 5; ++place, serial /= 36) text.insert(0, 1, kDigits[serial % 36]);
  return text;
}

// Appends neighbouring remarks from a drawn starting point, wrapping at the end of the list.
// Drawing each remark separately could repeat one within a text.
std::string WithRemarks(Random& random, std::string text, int count, Text separator) {
  const int first = random.Between(0, std::ssize(kRemarks) - 1);
  for (int i = 0; i < count; ++i) text.append(separator).append(Cycle(kRemarks, first + i));
  return text;
}

}  // namespace

Topic FileTopic(int index) { return NumberedTopic(kFileTopics, index); }
Topic MessageTopic(int index) { return NumberedTopic(kMessageTopics, index); }
// The view points at a literal, so it stays valid. The group is used as a position unchecked and
// must be from 0 to 12.
std::string_view FileGroupName(int group) { return kFileGroups[group]; }
std::string_view MessageGroupName(int group) { return kMessageGroups[group]; }

std::string PersonName(int index) {
  // 32 first names, 23 starts and 11 ends give 8096 names before initials are needed.
  constexpr int kPlainNames =
      std::size(kFirstNames) * std::size(kSurnameStarts) * std::size(kSurnameEnds);
  std::string initials;
  // Counts in letters without a zero, lowest place first: round 1 gives "A. ", round 26 "Z. " and
  // round 27 "A. A. ". Index 0 is thus "Agnes Ashwick" and index 8096 "Agnes A. Ashwick".
  for (int round = index / kPlainNames; round > 0; round = (round - 1) / 26) {
    initials += Concat(static_cast<char>('A' + (round - 1) % 26), ". ");
  }
  // The step of 7 keeps neighbouring indexes from walking through the surnames in alphabetical
  // order. It shares no factor with 23, so every start is still reached; a multiple of 23 would
  // always give the first.
  return Concat(Cycle(kFirstNames, index), ' ', initials, Cycle(kSurnameStarts, index * 7),
                Cycle(kSurnameEnds, index));
}

// Holds after wrapping too, because the list of first names has an even length. An odd length
// would swap the answers in every second round.
bool IsFemaleName(int index) { return index % 2 == 0; }

std::string Alias(Random& random) {
  // Drawn in a statement of its own because C++ leaves the order of evaluating function arguments
  // open. Two draws inside one Concat could swap between compilers and change the result.
  const Text start = random.Pick(kAliasStarts);
  return Concat(start, ' ', random.Pick(kAliasEnds));
}

std::string_view Town(Random& random) { return random.Pick(kTowns); }

Program InventProgram(Random& random, int serial) {
  const Text start = random.Pick(kTitleStarts);
  const std::string name = Concat(start, random.Pick(kTitleEnds));
  // Tenths of a version: 37 is shown as "v3.7".
  const int version = random.Between(10, 59);
  const std::string number = SerialText(serial);
  // The name part holds only letters and the number starts with a digit, so the serial can be read
  // back from any file name and no two serials share one. The shortest titles have seven letters,
  // enough to fill eight characters: "QuillMate" gives QUILL007 for serial 7 and QUI007PS for
  // serial 10000.
  return {
      Concat(name, " v", version / 10, '.', version % 10),
      Concat(StrUpperCase(Left(name, 8 - StrLength(number))), number, random.Pick(kExtensions))};
}

std::string Description(Random& random, std::string_view title) {
  const Text purpose = random.Pick(kPurposes);
  const std::string line = Concat(title, ", ", purpose, '.');
  // The limits below split 1 to 100 into bands of 4, 4, 8, 16, 23 and 45 values: empty, coloured,
  // lower case, several lines, one long line and plain. Each test relies on the earlier ones
  // having returned.
  const int kind = random.Between(1, 100);
  if (kind <= 4) return "";
  if (kind <= 8) return Concat(random.Pick(kColourCodes), title, "w^, ", purpose, '.');
  if (kind <= 16) return StrLowerCase(line);
  // One remark per line, so two to five lines in all.
  if (kind <= 32) return WithRemarks(random, line, random.Between(1, 4), kCrLf);
  // The same remarks without line breaks, which leaves any wrapping to whoever shows the text.
  if (kind <= 55) return WithRemarks(random, line, random.Between(2, 7), " ");
  return line;
}

}  // namespace kestov::sample
