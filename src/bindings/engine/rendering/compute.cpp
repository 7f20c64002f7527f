#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/compute/compute_shader.h"
#include "platform/engine/rendering/compute/ray_tracing.h"
#include "platform/engine/rendering/compute/readback_request.h"

namespace kr {
namespace {

void Describe(Wrap<GraphicsBuffer>& w) {
  w.Constructor<int, int>();
  w.Method<&GraphicsBuffer::Dispose>("Dispose");
  w.Method<&GraphicsBuffer::IsValid>("IsValid");
  w.Method<&GraphicsBuffer::SetData>("SetData");
  w.Method<&GraphicsBuffer::GetData>("GetData");
  w.Property<&GraphicsBuffer::count>("count");
  w.Property<&GraphicsBuffer::stride>("stride");
}

void Describe(Wrap<ComputeBuffer>& w) {
  w.Constructor<int, int>();
}

template <class Key, class T>
void DescribeInputs(Wrap<T>& w) {
  DescribePropertySetters<Key>(w);
  w.Method("SetFloatArray", [](T& self, Key key, const std::vector<float>& values) {
    self.SetFloatArray(key, values);
  });
  w.Method("SetIntArray",
           [](T& self, Key key, const std::vector<int>& values) { self.SetIntArray(key, values); });
}

void Describe(Wrap<ComputeShader>& w) {
  w.Constructor<std::string_view>();
  w.Method<&ComputeShader::HasKernel>("HasKernel");
  w.Method<&ComputeShader::FindKernel>("FindKernel");
  w.Method<&ComputeShader::GetGroupSize>("GetGroupSize");
  w.Method<&ComputeShader::Dispatch>("Dispatch");
  DescribeInputs<String>(w);
  DescribeInputs<int>(w);
}

void Describe(Wrap<ReadbackRequest>& w) {
  w.Static("Start",
           [](const Ref<GraphicsBuffer>& buffer) { return ReadbackRequest::Start(buffer); });
  w.Static<&ReadbackRequest::Start>("Start");
  w.Method<&ReadbackRequest::WaitForCompletion>("WaitForCompletion");
  w.Method<&ReadbackRequest::GetData>("GetData");
  w.Property<&ReadbackRequest::done>("done");
  w.Property<&ReadbackRequest::hasError>("hasError");
  w.HiddenFields<&ReadbackRequest::id>();
}

void Describe(Wrap<GraphicsFence>& w) {
  w.Static<&GraphicsFence::Insert>("Insert");
  w.Property<&GraphicsFence::passed>("passed");
  w.HiddenFields<&GraphicsFence::id>();
}

void Describe(Wrap<RayTracingShader>& w) {
  w.Constructor<>();
  w.Method<&RayTracingShader::Dispatch>("Dispatch");
  DescribeInputs<String>(w);
  DescribeInputs<int>(w);
}

void Describe(Wrap<RayTracingSettings>& w) {
  w.Field<&RayTracingSettings::layerMask>("layerMask");
}

void Describe(Wrap<AccelerationStructure>& w) {
  w.Constructor<>();
  w.Constructor<RayTracingSettings>();
  w.Method<&AccelerationStructure::AddInstance>("AddInstance");
  w.Method<&AccelerationStructure::Clear>("Clear");
  w.Property<&AccelerationStructure::instanceCount>("instanceCount");
}

}  // namespace

void AddComputeRows(Rows& rows) {
  rows.Add<GraphicsBuffer>(Describe);
  rows.Add<ComputeBuffer>(Describe);
  rows.Add<ComputeShader>(Describe);
  rows.Add<ReadbackRequest>(Describe);
  rows.Add<GraphicsFence>(Describe);
  rows.Add<RayTracingShader>(Describe);
  rows.Add<RayTracingSettings>(Describe);
  rows.Add<AccelerationStructure>(Describe);
}

}  // namespace kr
