/*
 * Upgrades two files in turn: the configuration record gets its web settings overwritten in place,
 * then the clean-up settings, if there are any, lose their FTP paths through a replacement file.
 * Each step returns a Status, and the first error ends the work with a message.
 */
#include "companions/upgrade/config_upgrade.h"

#include <span>
#include <utility>

#include "records/config.h"
#include "records/record_file.h"
#include "records/suite_records.h"
#include "shared/fatal.h"

namespace kestov {
namespace {

void SetWebDefaults(KestovConfig& config) {
  WebPageSettings& web = config.web;
  web.link_colour = 0;
  web.text_colour = 0;
  web.background_colour = 15;
  web.description_limit = 60;
  web.table_border = 0;
  web.alignment = 1;
  web.ftp_address = "ftp://ftp.example.org/pub/";
  web.menu_title = "Ftp Archive";
  // Taken from the record itself, so this needs a configuration that has already been read.
  web.store_directory = config.suite_directory;
  web.logo_image = "tolklogo.jpg";
  web.contact_address = "sysop@example.org";
}

Status PatchConfig() {
  auto file = RecordFile<KestovConfig>::Open(kConfigFile, OpenMode::kUpdate);
  if (!file) return file.error();
  Result<KestovConfig> config = file->Read(1, kOldConfigLength);
  if (!config) return config.error();
  SetWebDefaults(*config);
  return file->Write(1, *config, kOldConfigLength);
}

/// The sysop's settings cannot be made again, so they are written whole beside the old ones.
Status ClearFtpPaths() {
  if (!FileExists(kCleanupFile)) return {};
  // Held before the records are read, so that no other writer can come in between.
  Result<File> replacement = FileOpenPatiently(kCleanupFile, OpenMode::kReplace);
  if (!replacement) return replacement.error();
  auto records = LoadRecords<CleanupSettingRecord>(kCleanupFile);
  if (!records) return records.error();
  for (CleanupSettingRecord& record : *records) {
    record.ftp_path = "";
    record.reserved_51 = 0;
  }
  const Status written = replacement->Write(0, BytesOf(std::span(std::as_const(*records))));
  // Only a complete write reaches Close, and a failure of Close is passed on too.
  return written ? replacement->Close() : written;
}

}  // namespace

Outcome UpgradeConfig() {
  Status status = PatchConfig();
  // If this second step fails, the configuration is already patched; another run sets the same
  // defaults again.
  if (status) status = ClearFtpPaths();
  if (!status) Refuse("Cannot upgrade " + Describe(status.error()));
  return Outcome::kDone;
}

}  // namespace kestov
