/*
 * Clamps the requested size and then makes the whole board in one pass, handing a single Board to
 * one writer after another. Directories come first, and the users, file areas and message areas
 * are returned so that later writers can refer to them. Writers share the Board's random
 * generator, so changing their order changes the bytes. Status is read once, after the last
 * writer.
 */
#include "sample_board/sample_board.h"

#include <algorithm>

#include "sample_board/pieces.h"

namespace kestov {
namespace sample {
namespace {

BoardSize WithinLimits(const BoardSize& size) {
  // The host's dates begin in 1980, so the history cannot reach back without end.
  constexpr int kLongestHistory = 3660;
  // A request for -5 files becomes 0, and 10000 days of history become 3660. At least one user
  // must remain, because WriteUsers turns the first into the sysop.
  return {.file_areas = std::clamp(size.file_areas, 1, kHighestWordEntry),
          .files = std::max(size.files, 0),
          .message_areas = std::clamp(size.message_areas, 1, kHighestWordEntry),
          .users = std::max(size.users, 1),
          .history_days = std::clamp(size.history_days, 0, kLongestHistory)};
}

void MakeDirectories(Board& board) {
  for (const std::string_view directory :
       {kSuiteDirectory, kScreenDirectory, kWebDirectory, kHostDirectory, kFileBaseDirectory,
        kMessageDirectory, kNodeDirectory, kDownloadDirectory, kMailerDirectory,
        kMailerLogDirectory}) {
    board.MakeDirectory(directory);
  }
}

void WriteBoard(Board& board) {
  MakeDirectories(board);
  WriteHostSystem(board);
  const Users users = WriteUsers(board);
  WriteCallers(board, users);
  const FileBase file_base = WriteFileAreas(board);
  WriteFiles(board, file_base, users);
  const MessageBase message_base = WriteMessageBase(board);
  WriteHistory(board, file_base, message_base, users);
  WriteSuiteFiles(board, file_base, users);
  WriteLogs(board);
}

}  // namespace
}  // namespace sample

Status MakeSampleBoard(const BoardSize& size) {
  sample::Board board(sample::WithinLimits(size));
  sample::WriteBoard(board);
  return board.status();
}

}  // namespace kestov
