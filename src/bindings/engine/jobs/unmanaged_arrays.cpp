#include "bindings/wrap/rows.h"
#include "bindings/wrap/value_equality.h"
#include "platform/engine/jobs/job_handle.h"
#include "platform/engine/jobs/unmanaged_array.h"
#include "platform/engine/particles/particle_values.h"
#include "platform/engine/rendering/commands/render_context.h"
#include "platform/engine/rendering/meshes/mesh_records.h"

namespace kr {

namespace {

template <class To, class From>
void CopyFrom(const To& to, const From& from) {
  CopyAll(from, to);
}

template <class From, class To>
void CopyFirst(const From& from, const To& to, int length) {
  CopyRange(from, 0, to, 0, length);
}

/// What arrays and slices have in common, in the order that both have it.
template <class T, class View>
void DescribeReading(Wrap<View>& w) {
  w.Method("ToArray", [](const View& self) { return Array<T>::Of(self.span()); });
  DescribeEquality(w);
  w.Property("Length", kMember<&View::length>);
  w.Indexer("[index]", kMember<&View::Get>, kMember<&View::Set>);
}

template <class T>
void DescribeArray(Wrap<UnmanagedArray<T>>& w) {
  using U = UnmanagedArray<T>;
  using A = Array<T>;
  w.template Constructor<int, AllocatorKind, ArrayOptions>("(length, kind, options)", 3634204658);
  w.Constructor("(items, kind)",
                [](const A& items, AllocatorKind kind) { return U(items.span(), kind); });
  w.Constructor(
      "(items, kind)", [](const U& items, AllocatorKind kind) { return U(items.span(), kind); },
      3481945420);
  w.Method("Dispose", kMember<&U::Dispose>);
  w.Method("Dispose(dependsOn)",
           [](U& self, JobHandle) { return JobHandle::Schedule([&] { self.Dispose(); }); });
  w.Method("CopyFrom(from)", kMember<&CopyFrom<U, A>>);
  w.Method("CopyFrom(from)", kMember<&CopyFrom<U, U>>);
  w.Method("CopyTo(to)", kMember<&CopyAll<U, A>>);
  w.Method("CopyTo(to)", kMember<&CopyAll<U, U>>);
  DescribeReading<T>(w);
  w.Static("Copy(from, to)", kMember<&CopyAll<U, U>>);
  w.Static("Copy(from, to)", kMember<&CopyAll<A, U>>);
  w.Static("Copy(from, to)", kMember<&CopyAll<U, A>>);
  w.Static("Copy(from, to, length)", kMember<&CopyFirst<U, U>>);
  w.Static("Copy(from, to, length)", kMember<&CopyFirst<A, U>>);
  w.Static("Copy(from, to, length)", kMember<&CopyFirst<U, A>>);
  w.Static("Copy(from, fromStart, to, toStart, length)", kMember<&CopyRange<U, U>>);
  w.Static("Copy(from, fromStart, to, toStart, length)", kMember<&CopyRange<A, U>>);
  w.Static("Copy(from, fromStart, to, toStart, length)", kMember<&CopyRange<U, A>>);
  w.Method("GetSubArray(start, length)", kMember<&U::GetSubArray>);
  w.Property("IsCreated", kMember<&U::isCreated>);
}

template <class... T>
void AddArrays(Rows& rows) {
  (rows.Add<UnmanagedArray<T>>(DescribeArray<T>), ...);
}

using Jobs = UnmanagedArray<JobHandle>;
using JobSlice = UnmanagedSlice<JobHandle>;

void Describe(Wrap<JobSlice>& w) {
  w.Constructor<const JobSlice&, int>("(source, start)");
  w.Constructor<const JobSlice&, int, int>("(source, start, length)");
  w.Constructor<const Jobs&>("(array)");
  w.Constructor<const Jobs&, int>("(source, start)");
  w.Constructor<const Jobs&, int, int>("(source, start, length)");
  w.Method<&CopyFrom<JobSlice, JobSlice>>("CopyFrom(from)");
  w.Method<&CopyFrom<JobSlice, Array<JobHandle>>>("CopyFrom(from)");
  w.Method<&CopyAll<JobSlice, Jobs>>("CopyTo(to)");
  w.Method<&CopyAll<JobSlice, Array<JobHandle>>>("CopyTo(to)");
  w.Operator("op_Implicit(jobs)", [](const Jobs& jobs) { return JobSlice(jobs); });
  w.Property<&JobSlice::stride>("Stride");
  DescribeReading<JobHandle>(w);
}

template <class... Handles>
void CompleteAll(Handles&... jobs) {
  (jobs.Complete(), ...);
}

template <class... Handles>
JobHandle Combine(Handles... jobs) {
  return JobHandle::Combine(std::array{jobs...});
}

void Describe(Wrap<JobHandle>& w) {
  using J = JobHandle;
  w.HiddenFields<&J::group, &J::version>();
  w.Method<&J::Complete>("Complete");
  w.Static<&CompleteAll<J, J>>("CompleteAll(first, second)");
  w.Static<&CompleteAll<J, J, J>>("CompleteAll(first, second, third)");
  w.Static("CompleteAll(jobs)",
           [](const Jobs& jobs) { std::ranges::for_each(jobs.span(), &J::Complete); });
  w.Static("StartBatch", [] {});  // No job ever waits in a batch.
  w.Static<&Combine<J, J>>("Combine(first, second)");
  w.Static<&Combine<J, J, J>>("Combine(first, second, third)");
  w.Static("Combine(jobs)", [](const Jobs& jobs) { return J::Combine(jobs.span()); });
  w.Static("Combine(jobs)", [](const JobSlice& jobs) { return J::Combine(jobs.span()); });
  w.Static("IsFenced(first, second)", [](J, J) { return true; });
  w.Property("IsCompleted", [](J) { return true; });
}

}  // namespace

void AddUnmanagedArrayRows(Rows& rows) {
  AddArrays<ShaderTagId, VisibleLight, VisibleReflectionProbe, JobHandle, uint8_t, int,
            BoneInfluence, Particle, AttachmentDescriptor, RenderStateBlock>(rows);
  rows.Add<JobSlice>(Describe);
  rows.Add<JobHandle>(Describe);
}

}  // namespace kr
