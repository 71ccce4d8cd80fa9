// A board of twelve message areas, for the tests of their editor.
#pragma once

#include <map>

#include "areas/message_areas/msg_area_editor.h"
#include "support/board_test.h"

namespace kestov {

/// New bytes by their offset.
using ByteChanges = std::map<int, std::string>;

/// Every area is echo mail of manager group A. The index holds areas 2, 1, 3, and 1 once more.
/// Links 1 to 70 are 2:250/1 to 2:250/70, and own addresses 1 to 9 are 3:633/1 to 3:633/9.
class MsgAreaBoard : public BoardTest {
 protected:
  static constexpr const char* kAreas = "HRB/MESSAGES.HRB";
  static constexpr const char* kIndex = "HRB/MESSAGES.IDX";
  static constexpr const char* kJournal = "HRB/MSGINDEX.JNL";

  MsgAreaBoard() {
    SetHostMaxima(20, 12);
    Bytes links(256 * 192);
    for (int n = 0; n < 70; ++n)
      links.Word(n * 192, 2).Word(n * 192 + 2, 250).Word(n * 192 + 4, n + 1);
    Put("HRB/ECHOMGR.HRB", links);
    Patch("HRB/CONSTANT.HRB", [](Bytes& b) {
      for (int n = 1; n <= 9; ++n)
        b.Word(415 + 8 * n, 3).Word(417 + 8 * n, 633).Word(419 + 8 * n, n);
    });
    ResetAreas();
  }

  void ResetAreas() const {
    std::string areas;
    for (int n = 1; n <= 12; ++n) {
      areas += Bytes(272)
                   .Counted(0, Concat("Area ", n))
                   .Counted(31, Concat("TAG", n))
                   .Byte(120, 2)
                   .Byte(122, 8)
                   .Text(137, "host")
                   .Text(218, "A")
                   .Text(258, "host's own");
    }
    Put(kAreas, areas);
    std::string index;
    for (const int n : {2, 1, 3, 1}) {
      index += Bytes(63).Word(0, n).Byte(14, 2).Text(17, "host").Text(36, "A");
    }
    Put(kIndex, index);
  }

  void SetArea(int number, const ByteChanges& changes) const {
    Put(kAreas, With(Get(kAreas), changes, (number - 1) * 272));
  }

  static std::string With(std::string file, const ByteChanges& changes, int record_start) {
    for (const auto& [offset, bytes] : changes)
      file.replace(record_start + offset, bytes.size(), bytes);
    return file;
  }

  static std::string Byte(int value) { return Bytes(1).Byte(0, value); }
  static std::string Word(int value) { return Bytes(2).Word(0, value); }

  static void Press(Key key, int times) {
    for (int n = 0; n < times; ++n) Type({key});
  }

  static Step Sees(int row, int column, const std::string& text) {
    return [=] { EXPECT_EQ(At(row, column, StrLength(FromUtf8(text))), text) << Screen(); };
  }
  static Step OnArea(int number) { return Sees(3, 64, Concat(number, ' ')); }
  static Step Browsing() { return Sees(24, 1, "↑↓=Move  Enter=Edit"); }

  /// Runs the editor on these keys, after any that are already queued.
  static void Edit(std::initializer_list<Step> steps) {
    Type(steps);
    const Suite suite = LoadedSuite();
    EditMsgAreas(suite, *ReadHostVersion(suite.host_directory));
  }
};

}  // namespace kestov
