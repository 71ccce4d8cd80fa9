// UPLDLIST.DAT, and the lines in which the viewer and the export show it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/suite_records.h"
#include "shared/suite.h"

namespace kestov {

struct UploadList {
  std::string user;
  std::vector<UploadListRecord> uploads;

  std::int64_t TotalBytes() const;
};

Result<UploadList> LoadUploadList(const Suite& suite);
Status SaveUploadList(const Suite& suite, const UploadList& list);

inline constexpr std::string_view kUploadListHeading =
    "Filename....  Area Name.........................  DLoads  Size.....  Date....";
std::string UploadListLine(const UploadListRecord& upload);

}  // namespace kestov
