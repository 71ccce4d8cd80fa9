// The grids in which the sysop sees or selects an area's export links and seen-by addresses.
#pragma once

#include "areas/message_areas/address_lists.h"

namespace kestov {

enum class AddressPicking { kView, kSelect };

// Each is true when an entry was switched, even if it was switched back.
bool PickEchoLinks(const Suite& suite, const AddressList& links, AddressBitmap<32>& selection,
                   AddressPicking mode);
bool PickSeenByAddresses(const Suite& suite, const AddressList& own_addresses,
                         AddressBitmap<4>& selection, AddressPicking mode);

}  // namespace kestov
