/*
 * Checks the text sources line by line and turns them into the bytes of the shipped files. Each
 * Add goes through ForEachLine, which converts the characters and puts the file and line in front
 * of a complaint, and through Claim, which guards numbers and names. The entries are kept in maps
 * ordered by number, so the output does not depend on the order of the sources. Call Add for all
 * sources before asking for a file or the declarations.
 */
#include "text_compiler/text_compiler.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "primitives/numbers.h"
#include "records/record_file.h"
#include "records/shipped_texts.h"

namespace kestov {
namespace {

constexpr std::string_view kUnnamed = "+";
constexpr int kHighestNumber = 32767;
// The line count is stored in eight bits by IndexFile, so a larger limit would let it wrap.
constexpr std::size_t kMostTopicLines = 255;

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

void RequireFit(std::string_view text, int width) {
  Require(StrLength(text) <= width, Concat(StrLength(text), " characters, but room for ", width));
}

template <typename Visit>
void ForEachLine(std::string_view file_name, const std::string& source, Visit visit) {
  int number = 0;
  for (const std::string& line : SplitLines(source)) {
    ++number;
    try {
      // Converting first means that the widths checked later count characters of the code page,
      // not UTF-8 bytes.
      const std::optional<std::string> text = FromUtf8Exactly(line);
      Require(text.has_value(), "a character outside code page 437");
      visit(text.value_or(""));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(Concat(file_name, ':', number, ": ", error.what()));
    }
  }
}

int ReadNumber(const std::string& word, int lowest) {
  const int number = WholeValue(word);
  // Printing the number again and comparing refuses other spellings of it, so "007" and "+7" fail
  // although both mean 7.
  Require(word == Concat(number) && number >= lowest && number <= kHighestNumber,
          Concat('"', word, "\" is no number from ", lowest, " to ", kHighestNumber));
  return number;
}

/// Blank lines at a topic's end only set it off from the next one.
std::vector<std::string> WithoutTrailingBlankLines(std::vector<std::string> lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

void NamedTexts::Claim(int number, const std::string& name) {
  Require(names_.emplace(number, name).second, Concat("number ", number, " is given twice"));
  // An unnamed entry still occupies its number, but any number of entries may be unnamed.
  if (name == kUnnamed) return;
  // The name becomes part of a C++ identifier. The leading "k" added by Declarations lets it begin
  // with a digit. The unsigned parameter matters because isalnum is undefined for negative values.
  Require(std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0; }),
          Concat('"', name, "\" is no name"));
  Require(names_in_use_.insert(name).second, Concat("name ", name, " is given twice"));
}

std::string NamedTexts::Declarations(std::string_view name_space, std::string_view type) const {
  std::string code = Concat("namespace kestov::", name_space, " {\n");
  for (const auto& [number, name] : names_) {
    // Number 382 named FileListKeys becomes kFileListKeys{382}.
    if (name != kUnnamed)
      code += Concat("inline constexpr ", type, " k", name, '{', number, "};\n");
  }
  return code + "}\n";
}

void MessageTable::Add(std::string_view file_name, const std::string& source) {
  ForEachLine(file_name, source, [this](const std::string& line) {
    if (StrIsBlank(line) || line.starts_with('#')) return;
    const std::size_t opening = line.find('"');
    const std::vector<std::string> words = SplitAtBlanks(line.substr(0, opening));
    // Without any quote the ends_with test fails, so the position arithmetic below runs only with
    // a real opening quote. The last test refuses a line whose single quote would serve as both
    // ends.
    Require(words.size() == 2 && line.ends_with('"') && opening + 1 < line.size(),
            "expected a number, a name and a text in double quotes");
    const std::string text = line.substr(opening + 1, line.size() - opening - 2);
    RequireFit(text, decltype(LanguageText::text)::kWidth);
    const int number = ReadNumber(words[0], 2);
    Claim(number, words[1]);
    texts_[number] = text;
  });
}

std::string MessageTable::LanguageFile() const {
  std::string file;
  // Writes a record for every number from 1, with empty text in the gaps, so that a record's
  // position follows from its number. Messages 2 and 4 alone give four records. The empty test
  // must come before rbegin.
  for (int number = 1; !texts_.empty() && number <= texts_.rbegin()->first; ++number) {
    LanguageText record{{}, {'\r', '\n'}};
    record.text = texts_.contains(number) ? texts_.at(number) : "";
    file += BytesOf(record);
  }
  return file;
}

void HelpTable::Add(std::string_view file_name, const std::string& source) {
  // Starts unset for each file, so a topic cannot run on into the next one. The pointer survives
  // later topics because a map does not move its elements.
  std::vector<std::string>* topic = nullptr;
  ForEachLine(file_name, source, [&](const std::string& line) {
    if (line.starts_with('#') || (topic == nullptr && line.empty())) return;
    if (line.starts_with("@topic")) {
      const std::vector<std::string> words = SplitAtBlanks(line);
      Require(words.size() == 3, "expected @topic, a number and a name");
      const int number = ReadNumber(words[1], 1);
      Claim(number, words[2]);
      topic = &topics_[number];
      return;
    }
    if (topic == nullptr) throw std::runtime_error("text before the first @topic");
    RequireFit(line, HelpTextLine::kWidth);
    // Blank lines at the end count here as well, since they are removed only on output.
    Require(topic->size() < kMostTopicLines, "the topic has too many lines");
    topic->push_back(line);
  });
}

std::string HelpTable::IndexFile() const {
  std::string file;
  HelpIndexRecord record{};
  for (const auto& [number, lines] : topics_) {
    record.topic = number;
    // Adds the previous topic's count before the next line replaces it. Topics of 3, 5 and 2 lines
    // get 0, 3 and 8 lines before them.
    record.lines_before += record.line_count;
    record.line_count = static_cast<std::uint8_t>(WithoutTrailingBlankLines(lines).size());
    file += BytesOf(record);
  }
  return file;
}

// Must keep the same order and trimming as IndexFile, or the counts stored there would no longer
// match these lines.
std::string HelpTable::TextFile() const {
  std::string file;
  for (const auto& [number, lines] : topics_) {
    for (const std::string& line : WithoutTrailingBlankLines(lines)) {
      file += Fit(line, HelpTextLine::kWidth);
    }
  }
  return file;
}

// Unlike the tables, keeps every line, including blank ones and those that begin with "#".
std::string CompileDocument(std::string_view file_name, const std::string& source) {
  std::string document;
  ForEachLine(file_name, source, [&document](const std::string& line) {
    RequireFit(line, HelpTextLine::kWidth);
    document += Concat(line, kCrLf);
  });
  return document;
}

}  // namespace kestov
