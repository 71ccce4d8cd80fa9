// What every program finds at start-up: its directories, the configuration and the messages.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/terminal.h"
#include "primitives/session_lock.h"
#include "records/config.h"
#include "shared/fatal.h"
#include "shared/messages.h"

namespace kestov {

/// "KESTOV v1.05", as titles and credits give it.
inline constexpr std::string_view kSuiteTitle = "KESTOV v1.05";

struct Suite {
  /// Both end in a backslash, or are empty for the current directory.
  std::string directory;
  std::string host_directory;
  std::string log_path;
  KestovConfig config;
  Messages messages;
  /// The drives without a directory that this run has already named, each once.
  mutable std::set<char> unset_drives_named;

  std::string File(std::string_view name) const { return Concat(directory, name); }
  std::string HostFile(std::string_view name) const { return Concat(host_directory, name); }
  std::string ScreenFile(std::string_view name) const;
  /// One of the suite's own programs: in the suite directory, or else beside the running one.
  std::string Program(std::string_view name) const;

  /// A message without its trailing blanks; empty when the language file has none such.
  std::string Text(MessageId id) const { return messages.ReadLangMessage(id).value_or(""); }
  /// All its 79 characters.
  std::string PaddedText(MessageId id) const { return Fit(Text(id), 79); }
  /// One of the equally wide fields of a message. The first has index 0.
  std::string TextSlot(MessageId id, int index, int width) const {
    return Slot(Text(id), index, width);
  }

  /// Screen colour 1 to 4 of the configuration.
  Colour ScreenColour(int number) const {
    return static_cast<Colour>(config.screen_colours[number - 1]);
  }
};

struct EnvDirectory {
  std::string path;  ///< Upper case, ending in a backslash; empty when the variable is unset.
  bool drive_is_invalid = false;
};

inline constexpr std::string_view kSuiteVariable = "KESTOV";
inline constexpr std::string_view kHostVariable = "HRB";

EnvDirectory ReadEnvDirectory(std::string_view variable);

/// Reads KESTOV.CFG from the directory that KESTOV names, or else from the current one. A directory
/// that the environment does not name comes from the configuration. Nothing when there is no file.
std::optional<Suite> LoadSuite(Statement on_failure);

/// Takes the configuration that lies in the suite directory, for the programs that write it there:
/// the one in the current directory may be a copy that only points to it. False when there is none.
bool ReloadFromSuiteDirectory(Suite& suite, Statement on_failure);

enum class MissingConfig { kOnOneLine, kOnTwoLines };
/// Like LoadSuite(), but refuses to go on, saying why, without a configuration or a host directory.
Suite RequireSuite(Statement on_failure, MissingConfig wording = MissingConfig::kOnOneLine);

[[noreturn]] void RefuseMissingConfig(const std::string& directory, MissingConfig wording);

// Each of these refuses to go on, saying why, when the condition does not hold.
void RequireHostDirectory(const std::string& host_directory);
void RequireLanguageFile(const Suite& suite);
/// Takes the lock in the suite directory. A refusal is logged too.
SessionLock EnterSession(const Suite& suite);
/// The same in `directory`, where the program keeps it elsewhere, for a program that begins its
/// log with a run header of this title: a refusal is logged under that header, or under none when
/// the title is empty.
SessionLock EnterSession(const Suite& suite, std::string_view directory,
                         std::string_view log_title);

/// Writes the whole record into the suite's KESTOV.CFG, waiting a while for another writer.
void SaveConfig(const Suite& suite, const KestovConfig& config, Statement on_open,
                Statement on_write);
using ConfigChange = std::function<void(KestovConfig& config)>;
/// Sets a few fields of the suite's KESTOV.CFG in record 1 as it is on disk now, holding the file
/// against other writers from the read to the write, so that what another program saved since this
/// one started stays. Waits a while for another writer.
Status UpdateConfig(const Suite& suite, const ConfigChange& change);
/// The same, but a failure is fatal.
void UpdateConfig(const Suite& suite, const ConfigChange& change, Statement on_open,
                  Statement on_write);

/// Puts the default configuration into the current directory, over any that is there.
void WriteDefaultConfig();

}  // namespace kestov
