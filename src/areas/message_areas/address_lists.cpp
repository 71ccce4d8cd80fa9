/*
 * Loads the host's echo link addresses and its own addresses in stored order, and condenses a list
 * of addresses into a fixed number of short lines. Both loaders check that their file exists
 * before they read it, so that a missing file is reported as such. The summary sorts its own copy
 * of the list, so the entry numbers by which a selection refers to the caller's list stay valid.
 */
#include "areas/message_areas/address_lists.h"

#include <algorithm>

#include "records/host_messages.h"
#include "records/host_system.h"

namespace kestov {
namespace {

std::string RequireHostFile(const Suite& suite, std::string_view name, Statement when_missing) {
  const std::string path = suite.HostFile(name);
  if (!FileExists(path)) ReportFileError({DosErrorCode::kFileNotFound, path}, when_missing);
  return path;
}

// Compares from the zone down to the point and writes from the first part that differs: after
// 2:250/1, the address 2:250/3 gives " 3" and 2:251/7 gives " 251/7". A differing point is joined
// on without a blank, as in ".5", and a duplicate gives nothing.
std::string Abbreviated(const NodeAddress& address, const NodeAddress& previous) {
  if (address.zone != previous.zone) return ' ' + address.Text();
  if (address.net != previous.net) return Concat(' ', address.net, '/', address.node);
  if (address.node != previous.node) return Concat(' ', address.node);
  return address.Text() != previous.Text() ? Concat('.', address.point) : "";
}

}  // namespace

AddressList LoadEchoLinkAddresses(const Suite& suite) {
  const std::string path = RequireHostFile(suite, kEchoLinksFile, {Unit::kEcholist, 23});
  AddressList addresses;
  for (const HostEchoLink& link : Must(LoadRecords<HostEchoLink>(path), {Unit::kEcholist, 9, 14})) {
    addresses.push_back(link.address);
  }
  return addresses;
}

AddressList LoadOwnAddresses(const Suite& suite) {
  const std::string path = RequireHostFile(suite, kConstantsFile, {Unit::kSeenby, 28});
  const auto constants = Must(LoadRecord<HostConstants>(path), {Unit::kSeenby, 8, 14});
  return {constants.own_addresses.begin(), constants.own_addresses.end()};
}

std::vector<std::string> SummariseAddresses(AddressList addresses, int width, int line_count) {
  // The order is that of the text, so 2:250/10 comes before 2:250/3. Duplicates become neighbours,
  // which is what lets Abbreviated drop them.
  std::ranges::sort(addresses, {}, &NodeAddress::Text);
  std::vector<std::string> lines(line_count);
  if (addresses.empty()) return lines;

  auto line = lines.begin();
  *line = ' ' + (addresses.front().InUse() ? addresses.front().Text() : "");
  for (std::size_t index = 1; index < addresses.size(); ++index) {
    std::string piece = Abbreviated(addresses[index], addresses[index - 1]);
    // The 1 stands for the margin: with a width of 10, a line may grow to 11 columns.
    if (StrLength(*line + piece) > 1 + width) {
      if (++line == lines.end()) {
        lines.back() += " ..";
        break;
      }
      // A point that wraps starts where the addresses of the line above start.
      if (!piece.starts_with(' ')) piece.insert(0, 1, ' ');
    }
    *line += piece;
  }
  return lines;
}

}  // namespace kestov
