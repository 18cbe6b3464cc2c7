#pragma once

#include <sys/socket.h>

#include <string>

namespace bw {

// The text by which a client is counted: an IPv4 address, or the /64 network of an IPv6 address, since one household
// is given a whole /64. An IPv4 address in IPv6 form counts as itself. Empty for what is neither.
std::string ClientKey(const sockaddr* address);
std::string ClientKey(const std::string& address);

}  // namespace bw
