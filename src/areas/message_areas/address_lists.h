// The numbered addresses among which a message area selects, and the summary of a selection.
#pragma once

#include <string>
#include <vector>

#include "records/node_address.h"
#include "shared/suite.h"

namespace kestov {

/// An entry beyond the end of a list counts as unused.
using AddressList = Records<NodeAddress>;

// The addresses of ECHOMGR.HRB, and the host's own in CONSTANT.HRB. Any failure is fatal.
AddressList LoadEchoLinkAddresses(const Suite& suite);
AddressList LoadOwnAddresses(const Suite& suite);

template <std::size_t N>
AddressList SelectedAddresses(const AddressList& list, const AddressBitmap<N>& selection) {
  AddressList selected;
  for (int entry = 1; entry <= selection.kEntries; ++entry) {
    if (selection.Has(entry)) selected.push_back(list.OrEmpty(entry));
  }
  return selected;
}

/// Exactly `line_count` lines such as " 2:250/1 3 251/7", in which an address leaves out what it
/// shares with the one before. A line has a margin of one column and up to `width` more; " .."
/// follows the last when addresses are left over.
std::vector<std::string> SummariseAddresses(AddressList addresses, int width, int line_count);

}  // namespace kestov
