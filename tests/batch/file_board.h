// A small file base for the tests of KSTVMISC's jobs.
#pragma once

#include "batch/batch.h"
#include "primitives/numbers.h"
#include "support/board_test.h"

namespace kestov {

/// Area 1 is "Games" and area 2 is "Disc", on a CD-ROM; each names the other's path record.
/// Area 3, "Bare", has no header file.
class FileBoardTest : public BoardTest {
 protected:
  FileBoardTest() {
    Put("HRB/FILES.HRB", Bytes(128).Counted(0, "Games").Word(41, 2).str() +
                             Bytes(128).Counted(0, "Disc").Word(41, 1).str() +
                             Bytes(128).Counted(0, "Bare").Word(41, 3).str());
    Put("HRB/FILEPATH.HRB", Bytes(256).Counted(0, "C:\\DISC\\").Byte(145, 1).str() +
                                Bytes(256).Counted(0, "C:\\PUB\\GAMES\\").str() + Bytes(256).str());
    Put("PUB/GAMES/FILES.BBS", "old\r\n");
    Configure([](Bytes& b) { b.Text(0, "Test Board"); });
  }

  static Bytes Header(std::string_view name, int size = 2048) {
    return Bytes(128).Counted(7, name).Long(22, size).PackedDate(26, 1998, 3, 5);
  }

  static std::string AreaFile(std::string_view prefix, int area) {
    return Concat("HRB/FILEBASE/AREA1/", prefix, ZeroPadded(area, 5), ".BBS");
  }

  void AddFile(int area, Bytes header, const std::string& description) {
    const std::string texts = GetOrNothing(AreaFile("FLT", area));
    header.Long(0, StrLength(texts)).Word(4, StrLength(description) + 1);
    Put(AreaFile("FLH", area), GetOrNothing(AreaFile("FLH", area)) + header.str());
    Put(AreaFile("FLT", area), texts + description + '\0');
  }

  std::string Log() const { return ToUtf8(Get("KESTOV/KESTOV.LOG")); }

 private:
  std::string GetOrNothing(const std::string& path) const { return Exists(path) ? Get(path) : ""; }
};

}  // namespace kestov
