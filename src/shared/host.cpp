#include "shared/host.h"

#include <array>

#include "primitives/keyboard.h"
#include "primitives/numbers.h"
#include "records/host_system.h"
#include "records/record_file.h"
#include "shared/fatal.h"
#include "shared/log.h"
#include "shared/suite.h"

namespace kestov {
namespace {

template <typename Record>
Result<Record> LoadStartOf(std::string_view path, std::size_t length) {
  const auto file = RecordFile<Record>::Open(path);
  if (!file) return file.error();
  return file->Read(1, length);
}

}  // namespace

Result<HostVersion> ReadHostVersion(std::string_view host_directory) {
  const auto constants =
      LoadStartOf<HostConstants>(Concat(host_directory, kConstantsFile), kHostMaximaLength);
  if (!constants) return constants.error();
  const double version = NumberValue(Left(constants->version.text(), 4));
  return HostVersion{static_cast<int>(Round(version * 100)), constants->max_file_areas,
                     constants->max_message_areas};
}

namespace {

/// Why the programs cannot work with the host, or nothing when they can.
std::optional<std::string> Unsupported(std::string_view host_directory,
                                       std::string_view least_version, HostVersion& host) {
  Result<HostVersion> read = ReadHostVersion(host_directory);
  const bool was_read = static_cast<bool>(read);
  host = std::move(read).ValueOr({});
  if (host.IsSupported()) return std::nullopt;
  // No version can be read from a directory that the drives do not reach.
  if (!was_read && DriveAdvice(host_directory)) {
    return StatusText("Unable to locate Harbex system directory ", host_directory);
  }
  if (const std::string constants = Concat(host_directory, kConstantsFile);
      !was_read && !FileExists(constants)) {
    return StatusText("Unable to locate ", constants);
  }
  return StatusText("KESTOV requires Harbex version ", least_version);
}

[[noreturn]] void RefuseHost(std::string_view refusal, std::string_view host_directory) {
  TonePlay(Tune::kRefused);
  Refuse(refusal, host_directory);
}

}  // namespace

HostVersion RequireSupportedHost(std::string_view host_directory, std::string_view least_version) {
  HostVersion host;
  if (const auto refusal = Unsupported(host_directory, least_version, host)) {
    RefuseHost(*refusal, host_directory);
  }
  return host;
}

HostVersion RequireSupportedHost(const Suite& suite, std::string_view least_version,
                                 std::string_view log_title) {
  HostVersion host;
  if (const auto refusal = Unsupported(suite.host_directory, least_version, host)) {
    LogRefusal(suite, log_title, *refusal);
    RefuseHost(*refusal, suite.host_directory);
  }
  return host;
}

std::optional<std::string> FindHostConfig(std::string_view host_directory) {
  for (const std::string_view name : {kNodeConfigFile, kHostConfigFile}) {
    if (std::string path = Concat(host_directory, name); FileExists(path)) return path;
  }
  return std::nullopt;
}

Result<HostPaths> ReadHostPaths(std::string_view config_path) {
  const auto config = LoadStartOf<HostSystemConfig>(config_path, kHostPathsLength);
  if (!config) return config.error();
  const auto directory = [](const auto& field) { return WithBackslash(TrimRight(field.text())); };
  return HostPaths{directory(config->message_path), directory(config->file_base_directory),
                   directory(config->user_directory), directory(config->node_directory)};
}

std::string FormatColourCode(Colour colour) {
  return Concat('\v', 'b', colour / 16, "0123456789ABCDEF"[colour % 16]);
}

std::string StripCodes(std::string_view text, std::string_view codes) {
  std::string result(text);
  if (text.empty() || StrIsBlank(codes)) return result;
  result.resize(result.find_last_not_of(' ') + 1);
  result += ' ';

  // Every description of the board comes through here, and hardly any pair is a code.
  std::array<bool, 256> in_codes{};
  for (const unsigned char c : codes) in_codes[c] = true;
  const auto is_code = [&](const char* pair) {
    return in_codes[static_cast<unsigned char>(pair[1])] &&
           in_codes[static_cast<unsigned char>(pair[0])] && Contains(codes, {pair, 2});
  };

  char* const start = result.data();
  const char* const last = start + result.size() - 1;
  char* kept = start;
  for (const char* next = start; next <= last;) {
    if (next < last && is_code(next)) {
      next += 2;
    } else {
      *kept++ = *next++;
    }
  }
  result.resize(kept - start);
  return result;
}

}  // namespace kestov
