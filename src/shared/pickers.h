// Pop-up lists from which the sysop picks an area, file groups, a colour or a tool.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shared/paged_list.h"
#include "shared/suite.h"

namespace kestov {

enum class AreaKind { kFiles, kMessages };

/// Lists areas 1 to `count`, starting near `start`. Nothing after Esc. F1 calls `help`, if given.
/// The status line is left showing the picker's keys.
std::optional<int> PickArea(const Suite& suite, AreaKind kind, int count, int start,
                            const PagedList::LineOf& line_of,
                            const std::function<void()>& help = {});

/// One group of FILEGRP.HRB, in a box with this top left corner. Nothing after Esc.
std::optional<int> PickFileGroup(const Suite& suite, Position corner);
/// Lets the sysop tick groups. False after Esc, which leaves the set as it was.
bool TickFileGroups(const Suite& suite, Position corner, FileGroupSet& groups,
                    const std::function<void()>& help = {});
/// "Global only" or "0 .. 255", padded to 26 characters, or "1, 2, 3", cut short with a "+".
std::string DescribeFileGroups(const FileGroupSet& groups);

/// One of the colours 0 to 127, from a grid with this top left corner. Nothing after Esc.
std::optional<Colour> ScreenPickColor(Position corner, Colour start, Colour frame_colour,
                                      const std::function<void()>& help = {});

/// The panel of four tools that opens over the main menu. `items` has 16 characters for each.
/// Enter runs a tool, numbered from 1, and restores the screen. Ends on Esc or when `run` says
/// false.
void RunToolPanel(std::string_view items, int width, const std::function<bool(int tool)>& run);

}  // namespace kestov
