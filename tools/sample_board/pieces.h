// The pieces of the board, in the order in which they are made. Later ones refer to earlier ones.
#pragma once

#include <vector>

#include "records/host_files.h"
#include "records/host_messages.h"
#include "records/host_users.h"
#include "sample_board/board.h"

namespace kestov::sample {

struct User {
  HostUserRecord record;
  HostUserExtRecord details;
};
using Users = std::vector<User>;

struct FileBase {
  std::vector<HostFileArea> areas;
  std::vector<std::string> short_names;  ///< Of each area's download directory; empty if unused.
};

struct MessageBase {
  std::vector<HostMsgArea> areas;
  std::vector<HostAreaMsgCounts> counts;
  std::vector<HostEchoLink> links;
};

void WriteHostSystem(Board& board);
Users WriteUsers(Board& board);
void WriteCallers(Board& board, const Users& users);
FileBase WriteFileAreas(Board& board);
void WriteFiles(Board& board, const FileBase& file_base, const Users& users);
MessageBase WriteMessageBase(Board& board);
void WriteHistory(Board& board, const FileBase& file_base, const MessageBase& message_base,
                  const Users& users);
void WriteSuiteFiles(Board& board, const FileBase& file_base, const Users& users);
void WriteLogs(Board& board);

}  // namespace kestov::sample
