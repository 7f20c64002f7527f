#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace kr {

/// The seeds that a test of random sequences runs: 1 to `count` by default, 1 to N when the
/// environment has KR_SEQUENCES=N (`./dev sequences N` sets it), and only S when it has KR_SEED=S,
/// which replays the sequence that a failure printed.
inline std::vector<std::uint64_t> SequenceSeeds(int count) {
  if (const char* seed = std::getenv("KR_SEED")) return {std::strtoull(seed, nullptr, 10)};
  if (const char* wanted = std::getenv("KR_SEQUENCES")) count = std::atoi(wanted);
  std::vector<std::uint64_t> seeds;
  for (int seed = 1; seed <= count; ++seed) seeds.push_back(seed);
  return seeds;
}

/// One random sequence: its generator, and the steps taken so far, for the failure message.
class RandomSequence {
 public:
  explicit RandomSequence(std::uint64_t seed) : seed_(seed), random_(seed) {}

  std::mt19937_64& random() { return random_; }

  /// A whole number from `low` to `high`, both included.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

  /// Records the step about to be taken.
  void Step(std::string description) { steps_.push_back(std::move(description)); }
  /// Adds what came of the last step to its description.
  void Note(std::string_view outcome) { steps_.back() += outcome; }

  /// The seed, how to replay it, and every step so far: what a failed check prints.
  std::string Replay() const {
    std::string text =
        fmt::format("seed {} (KR_SEED={} replays it), after these steps:", seed_, seed_);
    for (std::size_t step = 0; step < steps_.size(); ++step) {
      text += fmt::format("\n  {}. {}", step + 1, steps_[step]);
    }
    return text;
  }

 private:
  std::uint64_t seed_;
  std::mt19937_64 random_;
  std::vector<std::string> steps_;
};

}  // namespace kr
