// Turns the UTF-8 sources under data/ into the shipped files and a header of names.
//
// A message is one line: its number, its name, and its text from the first double quote to the
// last. A message that is only reached by counting on from another has "+" for its name.
//
//   382  FileListKeys  "Enter=View  Esc=Exit"
//
// A help topic is a line "@topic 63 CleanupSettings" and the lines that follow it.
// In both, a line that begins with "#" is a comment.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kestov {

/// Both tables throw std::runtime_error, naming the file and line, at a source that they refuse.
class NamedTexts {
 public:
  /// A constant of this type for each name, inside this namespace.
  std::string Declarations(std::string_view name_space, std::string_view type) const;

 protected:
  void Claim(int number, const std::string& name);

 private:
  std::map<int, std::string> names_;
  std::set<std::string> names_in_use_;
};

class MessageTable : public NamedTexts {
 public:
  void Add(std::string_view file_name, const std::string& source);
  std::string LanguageFile() const;

 private:
  std::map<int, std::string> texts_;
};

class HelpTable : public NamedTexts {
 public:
  void Add(std::string_view file_name, const std::string& source);
  std::string IndexFile() const;
  std::string TextFile() const;

 private:
  std::map<int, std::vector<std::string>> topics_;
};

/// A document in code page 437 with CR LF, no wider than the viewer's window.
std::string CompileDocument(std::string_view file_name, const std::string& source);

}  // namespace kestov
