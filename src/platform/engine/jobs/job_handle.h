#pragma once

#include <span>

#include "base/function_ref.h"
#include "base/primitives.h"

namespace kr {

/// The token of a background job. The engine has no worker threads: a job runs as it is scheduled,
/// after all that were scheduled before it, so every token stands for a job that has run.
struct JobHandle {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Jobs.JobHandle", Module::Engine);

  static JobHandle Schedule(FunctionRef<void()> job);
  /// The token of the last of these jobs.
  static JobHandle Combine(std::span<const JobHandle> jobs);

  /// Leaves the token that stands for no job.
  void Complete() { *this = {}; }

  bool operator==(const JobHandle&) const = default;

  IntPtr group{};  ///< The job's place in the order of scheduling; 0 for no job.
  int version = 0;
};

}  // namespace kr
