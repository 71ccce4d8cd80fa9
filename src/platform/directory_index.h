// Finds names in native directories whatever their case. For this layer's own use.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kestov {

/// Visits every entry but "." and ".." with its name and `d_type`. False when unreadable.
bool ReadDirectory(const std::string& directory,
                   const std::function<void(const char* name, unsigned char type)>& visit);

/// The name under which the directory holds `name`; the exact spelling wins.
std::optional<std::string> FindEntry(const std::string& directory, const std::string& name);

/// This process's own changes are noted, so that they do not cost a new reading of the directory.
void NoteEntryAdded(const std::string& native_path);
void NoteEntryRemoved(const std::string& native_path);

}  // namespace kestov
