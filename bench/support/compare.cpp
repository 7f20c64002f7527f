/*
 * Times pairs of workloads and prints each result as a row, and reads the process's memory from
 * Linux's `/proc`. The two sides alternate within each round, so a slow spell of the machine is
 * likely to touch both, and the least time per operation of each is kept.
 */
#include "support/compare.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>

namespace kr {
namespace {

double NanosecondsPerOperation(Workload workload) {
  const auto start = std::chrono::steady_clock::now();
  const double operations = workload();
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / operations;
}

double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // `VmRSS:   20480 kB` gives 20: stod skips the blanks, stops at the unit, and 1024 turns kB
    // into MB.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

}  // namespace

void Compare(std::string_view name, Workload ours, Workload reference, int rounds) {
  double bestOurs = std::numeric_limits<double>::infinity();
  double bestReference = bestOurs;
  for (int round = 0; round < rounds; ++round) {
    bestOurs = std::min(bestOurs, NanosecondsPerOperation(ours));
    bestReference = std::min(bestReference, NanosecondsPerOperation(reference));
  }
  // The reference alone picks the unit for both columns: 25,000 ns prints as 25.0 us.
  if (bestReference < 1e4) {
    Report(name, bestOurs, bestReference, "ns");
  } else if (bestReference < 1e7) {
    Report(name, bestOurs / 1e3, bestReference / 1e3, "us");
  } else {
    Report(name, bestOurs / 1e6, bestReference / 1e6, "ms");
  }
}

void Report(std::string_view name, double ours, double reference, std::string_view unit) {
  fmt::print("{}\t{:.1f} {}\t{:.1f} {}\t{:.2f}\n", name, ours, unit, reference, unit,
             ours / reference);
  std::fflush(stdout);
}

double ResidentMegabytes() {
  return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
  return StatusMegabytes("VmHWM:");
}

}  // namespace kr
