#include "platform/engine/jobs/job_handle.h"

#include <algorithm>

namespace kr {

JobHandle JobHandle::Schedule(FunctionRef<void()> job) {
  static intptr_t scheduled = 0;
  job();
  return {IntPtr(++scheduled), 1};
}

JobHandle JobHandle::Combine(std::span<const JobHandle> jobs) {
  return jobs.empty() ? JobHandle() : std::ranges::max(jobs, {}, &JobHandle::group);
}

}  // namespace kr
