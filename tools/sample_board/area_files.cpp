// The files of each area: headers, descriptions, the downloads themselves and their counts.
#include "records/area_paths.h"
#include "sample_board/pieces.h"
#include "sample_board/words.h"

namespace kestov::sample {
namespace {

constexpr int kRecentDays = 29;
constexpr int kOldestUploadDays = 3 * 365;
constexpr int kRecentDownloads = 30;

/// Uneven shares that add up to the board's number of files.
std::vector<int> FilesPerArea(Board& board, const FileBase& base) {
  // Each area in use enters its index one to six times, and each file then draws one entry, so an
  // area with six entries can expect six times the files of an area with one. Free areas have no
  // entry and keep a count of zero.
  std::vector<int> lots;
  for (int index = 0; index < std::ssize(base.areas); ++index) {
    if (base.areas[index].InUse()) lots.insert(lots.end(), board.random.Between(1, 6), index);
  }
  std::vector<int> counts(base.areas.size());
  for (int file = 0; file < board.size.files; ++file) ++counts[board.random.Pick(lots)];
  return counts;
}

// All draws come from the board's one generator, so adding, dropping or reordering one here
// changes everything invented after it.
HostFileHeader Header(Board& board, std::string_view name, int area, const Users& users) {
  Random& random = board.random;
  HostFileHeader header{};
  header.name = name;
  header.area = area;
  header.size = 900 + random.Skewed(1400000);
  header.marks.Set(FileMark::kDeleted, random.Percent(2));
  header.marks.Set(FileMark::kPrivate, random.Percent(2));
  header.marks.Set(FileMark::kOffline, random.Percent(3));
  // The inner draw picks the range: 15 percent of files are at most 29 days old by design, the
  // rest anything up to 1095 days.
  const int age = random.Between(0, random.Percent(15) ? kRecentDays : kOldestUploadDays);
  header.uploaded = board.DaysAgo(age);
  header.file_date = board.DaysAgo(age + random.Skewed(200));
  header.downloads = random.Skewed(10 + age / 2);
  if (header.downloads > 0) header.last_download = board.DaysAgo(random.Skewed(age));
  header.uploader = (random.Percent(25) ? users.front() : random.Pick(users)).record.name.text();
  return header;
}

// Kilobytes are rounded up, so 1025 bytes count as 2. The cost is rounded down: 49 kilobytes cost
// 0 and 120 cost 2.
HostDownloadRecord Download(const HostFileHeader& header) {
  HostDownloadRecord download{};
  download.name = header.name.text();
  download.kilobytes = (header.size + 1023) / 1024;
  download.cost = download.kilobytes / 50;
  return download;
}

/// The content of an area's two files in the file base, and of its FILES.BBS.
struct AreaContent {
  // One header and one list line are added per file, in the same order. The headers point into the
  // descriptions by offset.
  std::vector<HostFileHeader> headers;
  std::string descriptions;
  std::vector<std::string> list;

  void Add(HostFileHeader header, std::string_view description) {
    // The offset must be taken before the text is appended. The length includes the closing NUL:
    // "abc" and then "de" get offsets 0 and 4, lengths 4 and 3.
    header.description_offset = StrLength(descriptions);
    header.description_length = StrLength(description) + 1;
    descriptions.append(description).push_back('\0');
    // A description without a carriage return is taken whole, since find then gives npos.
    const std::string_view first_line = description.substr(0, description.find('\r'));
    list.push_back(TrimRight(Concat(PadRight(header.name.text(), 13), Left(first_line, 65))));
    headers.push_back(header);
  }
};

AreaContent InventContent(Board& board, int area, int first_serial, int count, const Users& users) {
  AreaContent content;
  for (int serial = first_serial; serial < first_serial + count; ++serial) {
    const Program program = InventProgram(board.random, serial);
    const HostFileHeader header = Header(board, program.file_name, area, users);
    content.Add(header, Description(board.random, program.title));
  }
  return content;
}

// Each directory is made before the files that go into it.
void WriteArea(Board& board, int area, std::string_view short_name, const AreaContent& content) {
  board.MakeDirectory(AreaDirectory(kFileBaseDirectory, area));
  board.WriteRecords(BuildAreaHeaderPath(kFileBaseDirectory, area), content.headers);
  board.Write(BuildAreaTextPath(kFileBaseDirectory, area), content.descriptions);

  // Deleted and offline files are on disk too, because the count check takes in every record.
  const std::string directory = Concat(kDownloadDirectory, short_name, '\\');
  board.MakeDirectory(directory);
  board.WriteLines(directory + "FILES.BBS", content.list);
  for (const HostFileHeader& header : content.headers) {
    // The download is created empty, whatever size its header gives.
    board.Write(Concat(directory, header.name.text()), "");
  }
}

}  // namespace

// Serial numbers run on from area to area, so no two files share one: areas with 3 and 2 files
// take 1 to 3 and 4 to 5. The area number is always the index plus one.
void WriteFiles(Board& board, const FileBase& file_base, const Users& users) {
  const std::vector<int> shares = FilesPerArea(board, file_base);
  std::vector<HostAreaFileCounts> counts(shares.size());
  std::vector<HostDownloadRecord> downloads;
  int serial = 1;
  for (int index = 0; index < std::ssize(shares); ++index) {
    // A free area is skipped but keeps its zero entry in the counts, so that later entries stay at
    // their area's place.
    if (!file_base.areas[index].InUse()) continue;
    const AreaContent content = InventContent(board, index + 1, serial, shares[index], users);
    WriteArea(board, index + 1, file_base.short_names[index], content);
    counts[index] = shares[index];
    serial += shares[index];
    // At most one download is listed per area, until there are thirty. An area without files has
    // no header to pick from.
    if (shares[index] > 0 && std::ssize(downloads) < kRecentDownloads) {
      downloads.push_back(Download(board.random.Pick(content.headers)));
    }
  }
  board.WriteRecords(Concat(kFileBaseDirectory, kFileCountsFile), counts);
  board.WriteRecords(InHost(kDownloadsFile), downloads);
}

}  // namespace kestov::sample
