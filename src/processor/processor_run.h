// What the steps of one run share: the suite, the switches, the debug log and how it has gone.
#pragma once

#include <string_view>

#include "shared/log.h"
#include "shared/program.h"
#include "shared/suite.h"

namespace kestov {

/// The run header with which each run begins the log, also over a refused start.
inline constexpr std::string_view kLogTitle = "KESTOV log v1.05";

/// Each is found anywhere in the command tail.
struct Switches {
  explicit Switches(std::string_view tail)
      : lists(!Contains(tail, "NOL")),
        screens(!Contains(tail, "NOS")),
        headers(!Contains(tail, "NOH")),
        first_areas_only(Contains(tail, "DEBUG")),
        count_cd_roms(Contains(tail, "/COUNTCD")),
        add_calls(Contains(tail, "PZTKW")) {}

  bool lists;
  bool screens;
  bool headers;
  bool first_areas_only;
  bool count_cd_roms;
  bool add_calls;
};

struct ProcessorRun {
  Suite suite;
  Switches switches;
  Outcome outcome = Outcome::kDone;

  /// Starts this run's part of KESTOV.DBG, as the configuration asks.
  void OpenDebugLog() const;

  /// The pieces are joined only when the debug log is on.
  template <typename... Pieces>
  void WriteDebugLine(const Pieces&... pieces) const {
    if (suite.config.Has(General::kDebugLog))
      AppendToLog(DebugLogPath(), EventLine(Concat(pieces...)));
  }

  template <typename... Pieces>
  void DebugStatus(const Pieces&... pieces) const {
    WriteDebugLine(glyph::kSquare, ' ', pieces...);
  }

  /// Shows and logs work that was lost. The run goes on, but ends with status 1.
  void Fail(std::string_view line);
  /// The same for a failed write. True when it succeeded.
  bool Check(const Status& written);
  /// False, once the drive is named, when the path lies on a drive that has no directory.
  bool Reaches(std::string_view path);

  std::string DebugLogPath() const { return suite.File("KESTOV.DBG"); }
};

}  // namespace kestov
