#pragma once

#include <sys/socket.h>

#include <string>

namespace bw {

// An address in one plain spelling: IPv4, where an IPv4 address in IPv6 form counts as itself, or IPv6. Empty for what
// is neither.
std::string AddressText(const sockaddr* address);
std::string AddressText(const std::string& address);

// The text by which a client is counted, from its address's plain spelling: an IPv4 address, or the /64 network of an
// IPv6 address, since one household is given a whole /64.
std::string ClientKey(const std::string& address);

}  // namespace bw
