/*
 * Gives each listed file a page name that no other file shares, and keeps it stable from run to
 * run. The memory lies in the pages themselves: the last line of each names the page and the file
 * it shows. NamePages has to run first, as it sets the identities, the page names and the taken
 * names on which IsDue, Write and WithdrawHidden rely. What the disk holds is read once, in the
 * constructor.
 */
#include "batch/files/file_page_store.h"

#include <cctype>
#include <unordered_map>

#include "batch/files/html_escape.h"

namespace kestov {
namespace {

constexpr std::string_view kMarkStart = "<!-- Page ";

// The upper case makes spellings of a name that differ only in case one identity.
std::string Identity(int area, std::string_view file_name) {
  return Concat(UrlEscaped(StrUpperCase(file_name)), " of area ", area);
}

/// DOS takes these for devices, whatever the extension.
bool IsDeviceName(std::string_view base) {
  static constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL", "CLOCK$"};
  const std::string name = StrUpperCase(base);
  // COM1 and LPT9 are ports, COM0 and COM10 are not.
  const bool numbered_port = name.size() == 4 &&
                             (name.starts_with("COM") || name.starts_with("LPT")) &&
                             name[3] >= '1' && name[3] <= '9';
  return numbered_port || std::ranges::find(kDevices, name) != std::end(kDevices);
}

std::string OwnerMark(std::string_view page, std::string_view identity) {
  return Concat(kMarkStart, UrlEscaped(page), " shows ", identity, " -->");
}

/// FNV-1a. Unlike std::hash it is the same in every build.
std::string Digest(std::string_view text) {
  std::uint32_t hash = 2166136261U;
  // The unsigned product wraps at 32 bits, as the algorithm requires. Reading unsigned characters
  // keeps bytes above 127 from being extended with their sign.
  for (const unsigned char c : text) hash = (hash ^ c) * 16777619U;
  std::string digits;
  // Eight digits, the highest four bits first, with leading zeros kept so that the length is
  // fixed.
  for (int shift = 28; shift >= 0; shift -= 4) digits += "0123456789abcdef"[(hash >> shift) % 16];
  return digits;
}

void IdentifyFiles(WebArea& area) {
  std::unordered_map<std::string, int> entries;
  for (WebFile& file : area.files) {
    file.identity = Identity(area.area.number, file.header.name.text());
    // A name listed twice in an area needs two identities: the first keeps the plain one, the
    // second gets ", entry 2". Which is which depends on the order of the files.
    const int entry = ++entries[file.identity];
    if (entry > 1) file.identity += Concat(", entry ", entry);
  }
}

}  // namespace

FilePageStore::FilePageStore(const WebSite& site) : site_(site) {
  for (std::string& name : DirNames(site.store, "*.HTM")) on_disk_.insert(std::move(name));
  for (std::string& name : DirNames(site.store, WorkFileNameOf("*"))) left_over_.insert(name);
}

/// Empty when the file's name yields none that it may have.
std::string FilePageStore::PlainName(std::string_view file_name) const {
  const std::string base = BaseName(file_name);
  const std::string page = site_.PageName(base);
  return IsPlainFileName(base) && !IsDeviceName(base) && !site_.IsReserved(page) ? page : "";
}

/// Its digest makes it unlike any plain name, and it still fits into the longest path.
std::string FilePageStore::OwnName(std::string_view file_name, std::string_view identity) const {
  // Five characters, a dash and eight digits. Blanks that pad a short name turn into "_" below, so
  // "AB" starts as "AB___-".
  std::string start = Fit(BaseName(file_name), 5);
  std::ranges::replace_if(
      start, [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
  return site_.PageName(Concat(start, '-', Digest(identity)));
}

std::string FilePageStore::LastLineOf(const std::string& page) const {
  if (!Exists(page)) return "";
  std::string content = FileReadAll(site_.store + page).ValueOr("");
  // Cuts the line ends at the close, so that the last line with text is found. For a page with
  // nothing but line ends, npos + 1 is 0 and the result is empty; without any line break the whole
  // content is the last line.
  content.resize(content.find_last_not_of(kCrLf) + 1);
  return content.substr(content.rfind('\n') + 1);
}

bool FilePageStore::BelongsTo(const std::string& page, std::string_view identity) const {
  return EqualNoCase(LastLineOf(page), OwnerMark(page, identity));
}

void FilePageStore::LetOwnersKeepContestedPages(const std::vector<WebFile*>& files) {
  std::unordered_map<std::string, std::vector<WebFile*>> claimants;
  for (WebFile* file : files) claimants[PlainName(file->header.name.text())].push_back(file);
  for (const auto& [page, rivals] : claimants) {
    // A page that only one file claims needs no reading from the disk.
    if (rivals.size() < 2) continue;
    const std::string mark = LastLineOf(page);
    for (WebFile* file : rivals) {
      if (EqualNoCase(mark, OwnerMark(page, file->identity)))
        file->page = *taken_.insert(page).first;
    }
  }
}

std::string FilePageStore::TakeFreeName(const WebFile& file) {
  const std::string_view name = file.header.name.text();
  std::string own = OwnName(name, file.identity);
  std::string plain = PlainName(name);
  // A file that already has a page under its own name stays there, even if the plain name has
  // become free. The insertion both tests and claims the plain name.
  if (!plain.empty() && !Exists(own) && taken_.insert(plain).second) return plain;
  // Two identities with the same start and digest would share a name, so the digest is taken again
  // with "#2", "#3" and so on until one is free.
  for (int attempt = 2; !taken_.insert(own).second; ++attempt) {
    own = OwnName(name, Concat(file.identity, '#', attempt));
  }
  return own;
}

void FilePageStore::NamePages(std::vector<WebArea>& areas) {
  // These point into the areas' vectors, which must not grow or move while the names are given
  // out.
  std::vector<WebFile*> files;
  for (WebArea& area : areas) {
    IdentifyFiles(area);
    for (WebFile& file : area.files) {
      if (file.HasValidName()) files.push_back(&file);
    }
  }
  // Has to come before the loop: otherwise a new file earlier in the list could take the plain
  // name from the file whose page already bears it.
  LetOwnersKeepContestedPages(files);
  for (WebFile* file : files) {
    if (file->page.empty()) file->page = TakeFreeName(*file);
  }
}

bool FilePageStore::IsDue(const WebFile& file) const {
  // A replacement that a kill cut short is finished, and its work file taken over, by the next run.
  if (!left_over_.empty() && left_over_.contains(StrUpperCase(WorkFileNameOf(file.page)))) {
    return true;
  }
  // Empty for a page that does not exist, which is therefore due. A page with a mark is due when
  // that names another page or file.
  const std::string mark = LastLineOf(file.page);
  // A page without a mark has been edited by the sysop, and stays.
  return mark.empty() ||
         (mark.starts_with(kMarkStart) && mark != OwnerMark(file.page, file.identity));
}

Status FilePageStore::Write(const WebFile& file, const std::string& content) const {
  const std::string path = site_.store + file.page;
  // A page that is not there yet needs no look-up of another spelling.
  Result<TextWriter> page = Exists(file.page) ? OpenPage(path) : TextWriter::Open(path);
  if (!page) return page.error();
  // The mark must be the last line, as LastLineOf looks for it there, and content must end with a
  // line break for the mark to stand alone.
  page->WriteLines(Concat(content, OwnerMark(file.page, file.identity), kCrLf));
  return page->Close();
}

Status FilePageStore::WithdrawHidden(const WebArea& area) const {
  for (const std::string& name : area.hidden_names) {
    const std::string identity = Identity(area.area.number, name);
    // An earlier run may have used either name, so both are tried.
    for (const std::string& page : {PlainName(name), OwnName(name, identity)}) {
      // A page now given to a listed file stays, and so does one whose mark does not name the
      // hidden file.
      if (taken_.contains(page) || !BelongsTo(page, identity)) continue;
      if (Status deleted = FileDelete(site_.store + page); !deleted) return deleted;
    }
  }
  return {};
}

}  // namespace kestov
