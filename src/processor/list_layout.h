// How the parts of a file list look. Each function gives whole lines, with their line ends.
#pragma once

#include <string>

#include "processor/figures.h"

namespace kestov {

inline constexpr int kListWidth = 79;
/// A description in this column follows on the entry's own line.
inline constexpr int kColumnAfterEntry = 38;

std::string ListHeading(const KestovConfig& config, const AreaFigures& figures);

/// Appends to `out`, since this is done for every file of the board.
void AppendListEntry(const KestovConfig& config, const ListedFile& file, bool multi_line,
                     std::string& out);

std::string ListFooter(const Suite& suite, const AreaFigures& figures);
std::string NewFilesFooter(const Suite& suite, const Totals& new_files, const TopFile& top);

std::string ListTotals(const Suite& suite, const Totals& totals, std::int64_t areas,
                       std::int64_t files_on_board);

}  // namespace kestov
