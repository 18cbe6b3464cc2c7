#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace bw {

class Driver;

// Carries out one line of `./dev drive`, and answers {"ok":true,...} or {"ok":false,"error":"..."} on one line.
std::string RunCommand(Driver& driver, const std::string& line);

// The running heist as `state` shows it; null outside the heist scene.
nlohmann::ordered_json HeistState();

}  // namespace bw
