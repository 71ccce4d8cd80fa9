// What the makers of the board's pieces share: its layout, its calendar and the way to the disk.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/node_address.h"
#include "records/record_file.h"
#include "sample_board/random.h"
#include "sample_board/sample_board.h"

namespace kestov::sample {

inline constexpr std::string_view kSuiteDirectory = R"(C:\KESTOV\)";
inline constexpr std::string_view kScreenDirectory = R"(C:\KESTOV\SCREENS\)";
inline constexpr std::string_view kWebDirectory = R"(C:\KESTOV\WEB\)";
inline constexpr std::string_view kHostDirectory = R"(C:\HRB\)";
inline constexpr std::string_view kFileBaseDirectory = R"(C:\HRB\FILEBASE\)";
inline constexpr std::string_view kMessageDirectory = R"(C:\HRB\MSGBASE\)";
inline constexpr std::string_view kNodeDirectory = R"(C:\HRB\NODES\)";
inline constexpr std::string_view kDownloadDirectory = R"(C:\FILES\)";
inline constexpr std::string_view kMailerDirectory = R"(C:\IM\)";
inline constexpr std::string_view kMailerLogDirectory = R"(C:\IM\LOGS\)";

inline constexpr std::string_view kBoardName = "The Marrowgate Lantern";
inline constexpr std::string_view kSysopName = "Odile Varnham";

inline constexpr int kNewUserLevel = 10;
inline constexpr int kRegularLevel = 20;
inline constexpr int kTrustedLevel = 50;
inline constexpr int kPatronLevel = 100;
inline constexpr int kSysopLevel = 32000;

inline constexpr int kNodesInUse = 4;
inline constexpr int kOwnAddressCount = 3;
inline constexpr std::array kLineSpeeds{2400, 9600, 14400, 14400, 19200, 28800, 28800, 33600};

/// The first failure sticks, and nothing is written after it.
class Board {
 public:
  explicit Board(const BoardSize& board_size) : size(board_size) {}

  const BoardSize size;
  Random random{1};

  /// A negative number of days lies ahead.
  Date DaysAgo(int days) const;

  void MakeDirectory(std::string_view path);
  void Write(std::string_view path, std::string_view bytes);
  void WriteLines(std::string_view path, const std::vector<std::string>& lines);
  template <StoredRecord Record>
  void WriteRecords(std::string_view path, const std::vector<Record>& records) {
    Write(path, BytesOf(std::span(records)));
  }

  const Status& status() const { return status_; }

 private:
  const Date today_ = Today();
  Status status_;
};

inline std::string InSuite(std::string_view name) { return Concat(kSuiteDirectory, name); }
inline std::string InHost(std::string_view name) { return Concat(kHostDirectory, name); }

NodeAddress Address(int zone, int net, int node, int point = 0);
TimeOfDay TimeAtMinute(int minute_of_day);

/// Leaves gaps and a free tail, as a board has after some years. The smallest boards have none.
bool IsAreaInUse(int area, int area_count);

}  // namespace kestov::sample
