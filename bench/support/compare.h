#pragma once

#include <string_view>

#include "base/function_ref.h"

// Each benchmark program prints rows of "name, ours, reference, ratio", separated by tabs.

namespace kr {

/// One timed run. It returns how many operations it did, so that rows show the time for one.
using Workload = FunctionRef<double()>;

/// Times both workloads in turn, `rounds` times, and prints their best runs. The best run is the
/// one that the rest of the machine disturbed least.
void Compare(std::string_view name, Workload ours, Workload reference, int rounds = 25);

/// Prints a row for something measured in another way, such as memory.
void Report(std::string_view name, double ours, double reference, std::string_view unit);

/// The process's resident memory, now and at its highest.
double ResidentMegabytes();
double PeakResidentMegabytes();

/// Keeps the compiler from optimising a value away.
template <class T>
void Keep(const T& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

}  // namespace kr
