// The 26 file lists: all files, new files, twelve group lists and the new files of each of those.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "primitives/text_writer.h"
#include "processor/list_layout.h"
#include "processor/processor_run.h"

namespace kestov {

class FileLists {
 public:
  /// Settles the lists' names. No file is touched before Open().
  explicit FileLists(ProcessorRun& run);

  bool wanted() const;
  void Open();

  // For each area in turn. Only an area that is listed gets further than SelectFor().
  void SelectFor(const FileArea& area);
  void WriteHeading(const AreaFigures& figures);
  void Add(const ListedFile& file);
  void WriteFooter(const AreaFigures& figures);

  void Close(const RunFigures& figures);
  /// The names of the lists that this run wrote to the end.
  const std::vector<std::string>& finished() const { return finished_; }

 private:
  enum class Kind { kAllFiles, kNewFiles, kGroup, kGroupNewFiles };

  struct List {
    Kind kind;
    std::string name;  ///< Empty for a list that is not in use.
    FileGroupSet groups;
    bool multi_line = true;
    int new_file_days = 0;
    int number = 0;  ///< 1 to 26.
    Totals totals = {};
    std::optional<TextWriter> file = std::nullopt;

    /// As the screen and the log count: from the first group list.
    int GroupNumber() const { return number - 2; }
    void Write(std::string_view lines);
  };

  void ResolveListName(List& list) const;
  void Create(List& list, std::string_view head) const;
  bool Takes(const List& list, const ListedFile& file) const;

  ProcessorRun& run_;
  const KestovConfig& config_;
  const int today_ = TodayAsDays();
  std::vector<List> lists_;
  std::vector<List*> lists_of_area_;
  Totals new_in_area_;
  std::int64_t areas_with_new_files_ = 0;
  std::string entry_;
  std::vector<std::string> finished_;
};

}  // namespace kestov
