// Finding a file area: by a piece of its name, or by picking it from a list.
#pragma once

#include <optional>
#include <string>

#include "areas/file_areas/area_reader.h"

namespace kestov {

/// The list opens near area `start`. Nothing after Esc.
std::optional<int> PickFileArea(FileAreaContext& context, int start);

/// A search runs from its position to the last area; a match becomes the new position.
class FileAreaSearch {
 public:
  explicit FileAreaSearch(FileAreaContext& context) : context_(context) {}

  /// Asks for a text until one is found, and gives that area. Nothing after Esc.
  std::optional<int> Ask();
  /// Looks for the same text from one area further on.
  std::optional<int> Next();

  bool HasText() const { return !text_.empty(); }
  std::string NoMatchText() const { return Concat("No match found for '", text_, '\''); }
  int position() const { return position_; }
  void StartAt(int area) { position_ = area; }

 private:
  std::optional<int> Search();

  FileAreaContext& context_;
  std::string text_;
  int position_ = 1;
};

}  // namespace kestov
