// A file base of 130 area numbers for the tests of the file-area editor.
#pragma once

#include <map>

#include "areas/file_areas/file_area_editor.h"
#include "support/board_test.h"

namespace kestov {

/// Areas 1, 2, 3, 40 and 125 are in use, in groups 0, 1, 2, 1 and 2. Each area names the path
/// record of its own number, except that 2 and 3 name each other's. The bytes that belong to the
/// host alone are not zero, so that losing them shows.
class FileAreaBoardTest : public BoardTest {
 protected:
  static constexpr int kAreaCount = 130;
  static constexpr const char* kAreas = "HRB/FILES.HRB";
  static constexpr const char* kPaths = "HRB/FILEPATH.HRB";
  static constexpr const char* kCounts = "HRB/FILEBASE/FLCOUNT.BBS";
  static constexpr const char* kSettings = "KESTOV/KSTVFILE.CFG";

  /// The content of every file on the drive, by its path.
  using Files = std::map<std::string, std::string>;

  // Where a field of record `number` lies in its file.
  static int InArea(int number, int offset) { return (number - 1) * 128 + offset; }
  static int InPath(int number, int offset) { return (number - 1) * 256 + offset; }
  static int InSettings(int number, int offset) { return (number - 1) * 61 + offset; }

  FileAreaBoardTest() {
    SetHostMaxima(kAreaCount, 20);
    Bytes areas(kAreaCount * 128);
    Bytes paths(kAreaCount * 256);
    Bytes settings(kAreaCount * 61);
    for (int n = 1; n <= kAreaCount; ++n) {
      const int partner = n == 2 || n == 3 ? 5 - n : n;
      areas.Word(InArea(n, 41), partner).Text(InArea(n, 79), Concat("host", n), 49);
      paths.Word(InPath(n, 133), partner).Text(InPath(n, 147), Concat("host", n), 109);
      settings.Word(InSettings(n, 0), n);
    }
    Bytes counts(kAreaCount * 2);
    const auto use = [&](int n, const std::string& name, int group) {
      const int path = WordAt(areas.str(), InArea(n, 41));
      areas.Counted(InArea(n, 0), name, 30).Byte(InArea(n, 34), group);
      paths.Counted(InPath(path, 0), Concat("C:\\FILES\\", n, '\\'), 60);
      paths.Counted(InPath(path, 61), Concat("C:\\LISTS\\", n, ".LST"), 60);
      counts.Word((n - 1) * 2, n + 10);
    };
    use(1, "Uploads", 0);
    use(2, "Fun and games", 1);
    use(3, "Utilities", 2);
    use(40, "More fUN", 1);
    use(125, "Pictures", 2);
    Put(kAreas, areas);
    Put(kPaths, paths);
    Put(kCounts, counts);
    Put(kSettings, settings);
    Put("HRB/FILEGRP.HRB", Bytes(4 * 48).Counted(48, "Leisure").Counted(96, "Tools"));
  }

  static void Edit() {
    EditFileAreas(LoadedSuite(), *ReadHostVersion("C:\\HRB\\"),
                  *ReadHostPaths("C:\\HRB\\CONFIG.HRB"));
  }

  static Step StatusIs(const std::string& text) {
    return [text] { EXPECT_EQ(Row(24), text); };
  }

  /// Checks which area the list's cursor is on, and on which row.
  static Step CursorOn(int area, int row) {
    return [=] {
      EXPECT_EQ(StrTrim(At(row, 2, 5)), Concat(area)) << Screen();
      EXPECT_EQ(ColourAt(row, 2), 31) << "area " << area;
    };
  }

  Files AllFiles() const {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Native(""))) {
      const std::string path = entry.path().lexically_relative(Native(""));
      if (entry.is_regular_file()) files[path] = Get(path);
    }
    return files;
  }

  static void Change(Files& files, const char* path, const std::function<void(Bytes&)>& change) {
    Bytes bytes(files.at(path));
    change(bytes);
    files[path] = bytes;
  }

  /// The drive holds these files and no others.
  void ExpectFiles(const Files& expected) const {
    for (const auto& [path, bytes] : AllFiles()) {
      EXPECT_TRUE(expected.contains(path)) << path << " should not be there";
    }
    for (const auto& [path, bytes] : expected) {
      if (const std::string found = Get(path); found != bytes) {
        ADD_FAILURE() << path << " differs at "
                      << testing::PrintToString(ChangedOffsets(bytes, found));
      }
    }
  }
};

}  // namespace kestov
