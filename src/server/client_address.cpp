/*
 * Brings socket addresses and text to one spelling by parsing them to bytes and printing those
 * again, so that two spellings of an address compare equal; ClientKey then cuts IPv6 down to its
 * network.
 */
#include "server/client_address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <array>
#include <cstring>

#include "engine/core/strings.h"

namespace bw {
namespace {

std::string IPv4Text(const in_addr& address) {
  std::array<char, INET_ADDRSTRLEN> text{};
  return inet_ntop(AF_INET, &address, text.data(), text.size()) ? text.data() : "";
}

std::string IPv6Text(const in6_addr& address) {
  if (IN6_IS_ADDR_V4MAPPED(&address)) {
    in_addr inner;
    // An IPv4-mapped address holds the IPv4 one in the last 4 of its 16 bytes.
    std::memcpy(&inner, address.s6_addr + 12, sizeof inner);
    return IPv4Text(inner);
  }
  std::array<char, INET6_ADDRSTRLEN> text{};
  return inet_ntop(AF_INET6, &address, text.data(), text.size()) ? text.data() : "";
}

}  // namespace

std::string AddressText(const sockaddr* address) {
  if (address == nullptr) return "";
  if (address->sa_family == AF_INET) return IPv4Text(reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
  if (address->sa_family == AF_INET6) return IPv6Text(reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
  return "";
}

std::string AddressText(const std::string& address) {
  // Brackets go first, since inet_pton refuses them.
  const std::string plain = Replace(Replace(address, "[", ""), "]", "");
  in_addr v4;
  if (inet_pton(AF_INET, plain.c_str(), &v4) == 1) return IPv4Text(v4);
  in6_addr v6;
  if (inet_pton(AF_INET6, plain.c_str(), &v6) == 1) return IPv6Text(v6);
  return "";
}

std::string ClientKey(const std::string& address) {
  in6_addr v6;
  // IPv4 and empty text stay as they are.
  if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return address;
  // Clears the lower 64 bits, so that all hosts of one network share a key.
  std::memset(v6.s6_addr + 8, 0, 8);
  return IPv6Text(v6) + "/64";
}

}  // namespace bw
