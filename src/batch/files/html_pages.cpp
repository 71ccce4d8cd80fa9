/*
 * Runs the job that writes the web site: a menu, the areas' pages and, when the site has a page
 * per file, an index and the files' own pages. LoadWebAreas reads the headers, FilePageStore then
 * names the pages, the old menu is copied, and only then does SiteWriter open the new one. AddArea
 * writes an area's page, adding the same rows to the index, and then its menu row. Finish
 * completes and closes the menu and the index, so it has to come after the last area. Outcomes are
 * combined, so an area whose headers cannot be opened does not stop the others.
 */
#include "batch/files/file_jobs.h"
#include "batch/files/file_page_store.h"
#include "batch/files/html_escape.h"
#include "batch/files/html_layout.h"
#include "batch/files/job_file_base.h"
#include "primitives/screen.h"
#include "primitives/text_writer.h"
#include "records/suite_records.h"

namespace kestov {
namespace {

constexpr Statement At(int number) { return {Unit::kHtml, number}; }

constexpr int kLastScrollingRow = 23;
/// What an area's page is reckoned to have besides its entries.
constexpr int kHeadAndFootLines = 20 + 12;

struct AreaRange {
  int first;
  int last;
};

AreaRange RequestedRange(const JobRequest& request) {
  const auto number_after = [&](std::string_view word, int fallback) {
    const std::string* option = request.FindOption(word);
    return option == nullptr ? fallback : WholeValue(option->substr(word.size()));
  };
  // At least 1, because std::clamp needs a lower bound that is not above the upper.
  const int highest = std::max(request.host.max_file_areas, 1);
  const int first = std::clamp(number_after("FROM", 1), 1, highest);
  // With 100 areas at most, a FROM of 50 and a TO of 20 give 50 to 50: the end is never below the
  // start.
  return {first, std::clamp(number_after("TO", highest), first, highest)};
}

/// The areas in use. Those outside the range only have a say in the pages' names.
std::vector<WebArea> LoadWebAreas(const JobRequest& request, const WebSite& site) {
  const FileBase base = LoadJobFileBase(request, {At(539), At(564)}, {At(574), At(570)});
  const auto [first, last] = RequestedRange(request);
  std::vector<WebArea> areas;
  for (const FileArea& area : base.AreasInUse(1, request.host.max_file_areas)) {
    const bool in_range = area.number >= first && area.number <= last;
    if (!in_range && !site.page_per_file) continue;
    WebArea& loaded = areas.emplace_back(WebArea{area, in_range});
    const auto headers = RecordFile<HostFileHeader>::Open(area.HeaderPath());
    if (!headers) {
      // The area stays in the list with its error, so that AddArea can show it and decide whether
      // the job fails.
      loaded.header_file = headers.error();
      continue;
    }
    for (const HostFileHeader& header : Must(headers->ReadAll(), At(276))) {
      // Hidden files are sorted out first and leave only their names, for the pages to be
      // withdrawn. A visible file without a description goes into neither list, so it gets no row
      // and is not counted.
      if (header.IsPrivate() || header.IsDeleted()) {
        loaded.hidden_names.emplace_back(header.name.text());
      } else if (header.description_length > 0) {
        loaded.files.push_back({header});
      }
    }
  }
  return areas;
}

Records<CleanupSettingRecord> LoadAreaSettings(const Suite& suite) {
  const std::string path = suite.File(kCleanupFile);
  if (FileExists(path)) return Must(LoadRecords<CleanupSettingRecord>(path), At(578));
  WriteLog(suite, "Kestov file area info file missing. Using Global path", Echo::kYes);
  return {};
}

void LogSettings(const Suite& suite, const WebSite& site, bool full) {
  if (site.page_per_file) WriteLog(suite, "Individual HTML pages per file being created");
  if (full) WriteLog(suite, "Full recreation of all pages requested");
  WriteLog(suite, "Using ftp path    : " + site.ftp_address);
  WriteLog(suite, "Web server is at  : " + site.server_address);
  WriteLog(suite, "HTML store path   : " + site.store);
  WriteLog(suite, "HTML menu file is : " + site.store + site.MenuPage());
}

/// Copied rather than renamed, so that a run that fails leaves the last menu in its place.
void KeepOldMenu(const Suite& suite, const WebSite& site) {
  // Has to run before a SiteWriter exists, since its constructor opens the menu's page.
  const std::string menu = site.store + site.MenuPage();
  const std::string old_name = site.menu_base + ".old";
  if (FileExists(site.store + old_name)) {
    WriteLog(suite, Concat(site.store, old_name, " purged successfully"));
  }
  if (FileExists(menu)) {
    Must(FileCopy(menu, site.store + old_name), At(110));
    WriteLog(suite, Concat(menu, " renamed to ", old_name, " successfully"));
  }
}

TextWriter CreatePage(const std::string& path, Statement on_failure) {
  return Must(OpenPage(path), on_failure);
}

void PrintAt(int column, Colour colour, std::string_view text) {
  PrintTab(column);
  SetTextColour(colour);
  Print(text);
  SetTextColour(colour::kGrey);
}

/// Writes the menu and the index as the areas are added, and each area's pages.
class SiteWriter {
 public:
  // Members are set up in the order of their declaration, so the menu's page is opened only after
  // the settings and counts have been loaded. Suite and site are held by reference and must
  // outlive the writer.
  SiteWriter(const JobRequest& request, const WebSite& site, const FilePageStore* file_pages)
      : suite_(request.suite),
        site_(site),
        file_pages_(file_pages),
        full_(request.HasOption("FULL")),
        layout_(suite_, site),
        settings_(LoadAreaSettings(suite_)),
        counts_(LoadJobFileCounts(request, {Unit::kHtml, 212, 217})),
        menu_(CreatePage(site.store + site.MenuPage(), At(110))) {
    // Without pages of their own the files have no index; an old one would list them wrongly.
    if (site.page_per_file) {
      index_.emplace(CreatePage(site.store + site.IndexPage(), At(123)));
    } else {
      Must(FileDeleteIfPresent(site.store + site.IndexPage()), At(123));
    }
    menu_.WriteLines(layout_.PageStart(suite_.config.web.menu_title.text()) + layout_.TableStart());
    AddToIndex(layout_.PageStart("Master list of all files at " + suite_.config.bbs_name.text()));
  }

  // An area ends in one of three ways: without opened headers it gets neither page nor menu row,
  // without its text file it gets a row but no page, and otherwise it gets both.
  Outcome AddArea(const WebArea& web_area) {
    const FileArea& area = web_area.area;
    PrintAt(1, colour::kWhite, StrFormatNumber(area.number, "#####"));
    PrintAt(7, colour::kYellow, area.record.name.text());
    if (!web_area.header_file) {
      PrintLine();
      // A header file that does not exist is no failure; one that exists but could not be opened
      // is.
      return FileExists(area.HeaderPath()) ? LogFailure(suite_, web_area.header_file.error())
                                           : Outcome::kDone;
    }
    // This figure comes from the stored counts, while the menu and the log give the number of
    // files listed, so the two can differ.
    if (counts_) {
      PrintAt(41, colour::kMagenta, StrFormatNumber(counts_->OrEmpty(area.number), "Files: #####"));
    }
    if (!FileExists(area.TextPath())) {
      menu_.WriteLines(layout_.MenuRowWithoutPage(area));
      PrintLine();
      return Outcome::kDone;
    }
    const std::int64_t files = std::ssize(web_area.files);
    const std::int64_t lines = WriteAreaPage(web_area);
    menu_.WriteLines(layout_.MenuRow(area, files));
    PrintAt(55, colour::kLightRed, StrFormatNumber(lines, "Lines: #####"));
    PrintLine();
    WriteLog(suite_, Concat("Area: ", SignedText(area.number), ", ", SignedText(files),
                            " files written with", SignedText(lines), " lines"));
    return Outcome::kDone;
  }

  void Finish() {
    // The menu is one table for all areas and is still open here; the index ended its table after
    // each area and needs only the page's end.
    menu_.WriteLines(layout_.TableEnd() + layout_.PageEnd());
    AddToIndex(layout_.PageEnd());
    Must(menu_.Close(), At(112));
    if (index_) Must(index_->Close(), At(124));
  }

 private:
  void AddToIndex(std::string_view lines) {
    if (index_) index_->WriteLines(lines);
  }

  /// Gives the page's number of lines.
  std::int64_t WriteAreaPage(const WebArea& web_area) {
    const FileArea& area = web_area.area;
    HostFileText texts = Must(area.Descriptions(), At(241));
    const std::string directory =
        site_.DownloadAddress(area, settings_.OrEmpty(area.number).ftp_path.text());
    TextWriter page = CreatePage(site_.store + site_.AreaPage(area.number), At(247));
    page.WriteLines(layout_.PageStart(area.record.name.text()) + layout_.TableStart());
    AddToIndex(layout_.TableStart());

    // Counts the description lines plus one per file: two files with 3 and 1 lines give 32 + 4 + 2
    // = 38.
    std::int64_t lines = kHeadAndFootLines;
    for (const WebFile& file : web_area.files) {
      const std::string_view text = Must(texts.Description(file.header), {Unit::kHtml, 283, 285});
      const HtmlEntry entry{
          file.header, layout_.DescriptionLines(text),
          file.HasValidName() ? directory + UrlEscaped(site_.Cased(file.header.name.text())) : ""};
      // Publish runs before FileRow, so a file's own page is written before the row that links to
      // it. The area's page and the index share the one row.
      const std::string row = layout_.FileRow(entry, Publish(area, file, entry));
      page.WriteLines(row);
      AddToIndex(row);
      lines += 1 + std::ssize(entry.description);
    }
    page.WriteLines(layout_.TableEnd() + layout_.AreaFoot() + layout_.PageEnd());
    AddToIndex(layout_.TableEnd() + layout_.IndexAreaFoot());
    Must(page.Close(), At(249));
    if (file_pages_ != nullptr) Must(file_pages_->WithdrawHidden(web_area), At(379));
    return lines;
  }

  /// Writes the file's own page where one is due, and gives the address that its entry links to.
  std::string Publish(const FileArea& area, const WebFile& file, const HtmlEntry& entry) const {
    // Tested first, so that such a file gets no page even in a full run.
    if (!file.HasValidName()) {
      WriteLog(suite_, Concat("Area: ", SignedText(area.number), ", file ", file.header.name.text(),
                              " listed without a link: not a valid file name"));
      return "";
    }
    if (file_pages_ == nullptr) return entry.download_address;
    // A page that is not due is left as it is, and its address is given all the same.
    if (full_ || file_pages_->IsDue(file)) {
      Must(file_pages_->Write(file, layout_.FilePage(area, entry)), At(379));
    }
    return site_.server_address + UrlEscaped(file.page);
  }

  const Suite& suite_;
  const WebSite& site_;
  const FilePageStore* file_pages_;  ///< Null when the files have no pages of their own.
  bool full_;
  HtmlLayout layout_;
  Records<CleanupSettingRecord> settings_;
  std::optional<Records<HostAreaFileCounts>> counts_;
  TextWriter menu_;
  std::optional<TextWriter> index_;  ///< Only when the files have pages of their own.
};

}  // namespace

Outcome MakeHtmlPages(const JobRequest& request) {
  const Suite& suite = request.suite;
  // Elsewhere the pages would land beside the programs, and the site would keep its old ones.
  if (OnUnsetDrive(suite, suite.config.web.store_directory.text())) return Outcome::kFailed;
  const WebSite site(suite);
  LogSettings(suite, site, request.HasOption("FULL"));
  ScreenClear();
  PrintLine("Generate filebase HTML web pages.");
  SetViewport(2, kLastScrollingRow);

  std::vector<WebArea> areas = LoadWebAreas(request, site);
  std::optional<FilePageStore> file_pages;
  // Must see all the loaded areas before the first page is written, because Publish uses the names
  // set here both to write the pages and to link to them.
  if (site.page_per_file) file_pages.emplace(site).NamePages(areas);
  KeepOldMenu(suite, site);
  SiteWriter writer(request, site, file_pages ? &*file_pages : nullptr);
  Outcome outcome = Outcome::kDone;
  for (const WebArea& area : areas) {
    if (area.in_range) outcome |= writer.AddArea(area);
  }
  writer.Finish();

  SetViewport(1, kStatusRow);
  Locate({kLastScrollingRow, 1});
  WriteLog(suite, StatusText("Finished creating HTML web pages."));
  return outcome;
}

}  // namespace kestov
