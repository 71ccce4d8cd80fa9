// Where the host's two user files lie.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "records/host_users.h"
#include "shared/host.h"

namespace kestov {

struct UserFilePaths {
  explicit UserFilePaths(const HostPaths& paths)
      : users(Concat(paths.users, kUsersFile)), extended(Concat(paths.users, kUsersExtFile)) {}

  bool BothExist() const { return FileExists(users) && FileExists(extended); }

  std::string users;
  std::string extended;
};

}  // namespace kestov
