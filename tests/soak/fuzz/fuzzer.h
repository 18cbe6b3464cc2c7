#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "soak/trials.h"

namespace bw::soak {

struct FuzzTarget {
  std::vector<std::string> samples;
  // Fails by throwing or by reporting a problem.
  std::function<void(const std::string& input)> run;
  std::function<void(std::string& input, std::mt19937& dice)> mutate;
};

// Hands the process to libFuzzer. An input that fails is kept in the working directory.
[[noreturn]] void Fuzz(const FuzzTarget& target, const Batch& batch);

// libFuzzer's own changes, which are blind to the text's form.
void MutateBytes(std::string& text, std::mt19937& dice);
// Mostly leaves JSON well formed: an extreme number, a flipped flag, another text, an element less or more.
void MutateJson(std::string& text, std::mt19937& dice);

}  // namespace bw::soak
