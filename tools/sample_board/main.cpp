// make_sample_board DIRECTORY [size options]: makes DIRECTORY drive C: of a sample board.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "primitives/files.h"
#include "primitives/text.h"
#include "sample_board/sample_board.h"

namespace kestov {
namespace {

constexpr char kUsage[] =
    "usage: make_sample_board DIRECTORY [--file-areas N] [--files N] [--message-areas N] "
    "[--users N] [--history-days N]";

struct SizeOption {
  std::string_view name;
  // A pointer to member, so that ParseSize can set whichever field the name selects without a
  // branch for each option.
  int BoardSize::*field;
};

constexpr SizeOption kSizeOptions[] = {{"--file-areas", &BoardSize::file_areas},
                                       {"--files", &BoardSize::files},
                                       {"--message-areas", &BoardSize::message_areas},
                                       {"--users", &BoardSize::users},
                                       {"--history-days", &BoardSize::history_days}};

// The number must fill the whole text: "12x" stops early, while an empty text or one too large for
// an int sets the error. Zero is accepted here.
int ParseCount(std::string_view text) {
  int count = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, count);
  if (error != std::errc{} || stop != end || count < 0) throw std::runtime_error(kUsage);
  return count;
}

BoardSize ParseSize(std::span<const std::string_view> options) {
  // With names and values in pairs, options[i + 1] below always exists.
  if (options.size() % 2 != 0) throw std::runtime_error(kUsage);
  // Options not given keep the defaults of BoardSize. If one is repeated, the last value wins.
  BoardSize size;
  for (std::size_t i = 0; i < options.size(); i += 2) {
    const auto* option = std::ranges::find(kSizeOptions, options[i], &SizeOption::name);
    if (option == std::end(kSizeOptions)) throw std::runtime_error(kUsage);
    size.*option->field = ParseCount(options[i + 1]);
  }
  return size;
}

void MountAsDriveC(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  // canonical() needs an existing path, so the directory is created first. The final 1 replaces a
  // value already in the environment.
  setenv(Concat(kDriveVariablePrefix, 'C').c_str(), std::filesystem::canonical(directory).c_str(),
         1);
  MountDrives();
}

void Run(const std::vector<std::string_view>& arguments) {
  // A leading dash means the directory was left out; otherwise "--files" would become its name.
  if (arguments.empty() || arguments.front().starts_with('-')) throw std::runtime_error(kUsage);
  // Parsed before mounting, so that a mistake in the options leaves no new directory behind.
  const BoardSize size = ParseSize(std::span(arguments).subspan(1));
  MountAsDriveC(arguments.front());
  if (const Status made = MakeSampleBoard(size); !made) {
    throw std::runtime_error(
        Concat("cannot write ", made.error().path, ": ", DosErrorText(made.code())));
  }
}

}  // namespace
}  // namespace kestov

int main(int argc, char** argv) {
  try {
    kestov::Run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
