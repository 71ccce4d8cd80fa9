// The DOS error for the system call that has just failed. For this layer's own use.
#pragma once

#include <string_view>

#include "platform/result.h"

namespace kestov {

FileError SystemError(int error_number, std::string_view path);

}  // namespace kestov
