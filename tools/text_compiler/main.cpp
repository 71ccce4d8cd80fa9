// compile_texts DATA_DIRECTORY SUITE_DIRECTORY HEADER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "records/shipped_texts.h"
#include "text_compiler/text_compiler.h"

namespace kestov {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are in the file. A file that cannot be opened reads as empty
// text, which lets CompileTexts compare against a header that does not exist yet.
std::string Read(const fs::path& path) {
  std::ostringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

void Write(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing before the test brings out errors in buffered data, which the destructor would
  // swallow.
  if (!(file << content).flush()) throw std::runtime_error("cannot write " + path.string());
}

template <typename Table>
Table ReadTable(const fs::path& directory) {
  Table table;
  // Directory order is unspecified. The set sorts the paths, so the same sources always raise the
  // same complaint first. One table takes in all the files, so numbers and names must be unique
  // across the directory.
  for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(directory), {})) {
    if (path.extension() == ".txt") table.Add(path.string(), Read(path));
  }
  return table;
}

void CompileTexts(const fs::path& data, const fs::path& suite, const fs::path& header) {
  const auto messages = ReadTable<MessageTable>(data / "messages");
  const auto tool_messages = ReadTable<MessageTable>(data / "tool_messages");
  const auto help = ReadTable<HelpTable>(data / "help");
  const fs::path manual = data / "manual.txt";

  const std::string names =
      "// Made from the texts under data/.\n#pragma once\n" +
      Concat("#include \"records/shipped_texts.h\"\n", messages.Declarations("msg", "MessageId"),
             tool_messages.Declarations("tool_msg", "MessageId"),
             help.Declarations("topic", "HelpTopic"));
  // Leaving an unchanged header alone keeps its timestamp, so code that includes it need not be
  // rebuilt. The tables are complete by now, so a refused message or help text has stopped the run
  // before any output.
  if (Read(header) != names) Write(header, names);

  Write(suite / kManualFile, CompileDocument(manual.string(), Read(manual)));
  Write(suite / kLanguageFile, messages.LanguageFile());
  Write(suite / kToolsLanguageFile, tool_messages.LanguageFile());
  Write(suite / kHelpIndexFile, help.IndexFile());
  Write(suite / kHelpTextFile, help.TextFile());
}

}  // namespace
}  // namespace kestov

int main(int argc, char** argv) {
  try {
    if (argc != 4) throw std::runtime_error("usage: compile_texts DATA SUITE HEADER");
    kestov::CompileTexts(argv[1], argv[2], argv[3]);
    return 0;
  } catch (const std::exception& error) {
    // File system errors arrive here too, and the nonzero status lets a calling build stop.
    std::cerr << error.what() << '\n';
    return 1;
  }
}
