// What the suite asks of the host: its version, its limits and its directories.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "platform/terminal.h"

namespace kestov {

struct HostVersion {
  int hundredths = 0;  ///< 148 for version 1.48.
  int max_file_areas = 0;
  int max_message_areas = 0;

  bool IsSupported() const { return hundredths >= 148; }
};

/// From CONSTANT.HRB.
Result<HostVersion> ReadHostVersion(std::string_view host_directory);

struct Suite;

/// The same, but refuses to go on with an older host. Each program has its own words for 1.48.
HostVersion RequireSupportedHost(std::string_view host_directory, std::string_view least_version);
/// For a program that begins its log with a run header of this title: a refusal is logged too,
/// under that header.
HostVersion RequireSupportedHost(const Suite& suite, std::string_view least_version,
                                 std::string_view log_title);

/// Each ends in a backslash or is empty.
struct HostPaths {
  std::string messages;
  std::string file_base;
  std::string users;
  std::string nodes;
};

/// The path of CONFIG.1, or else of CONFIG.HRB. Nothing when the host has neither.
std::optional<std::string> FindHostConfig(std::string_view host_directory);
Result<HostPaths> ReadHostPaths(std::string_view config_path);

/// The host's code for a colour, to be put into a text that it shows.
std::string FormatColourCode(Colour colour);

/// The text without the two-character codes of the list, and with one blank in place of its
/// trailing ones. A pair counts wherever it stands in the list. With no codes, the text as it is.
std::string StripCodes(std::string_view text, std::string_view codes);

}  // namespace kestov
