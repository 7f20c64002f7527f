/*
 * Runs compute kernels and moves data through graphics buffers, then compares the floats or counts
 * that come back. Floats reads a device buffer directly, while FloatArray and FloatsIn wrap and
 * unwrap the untyped arrays that SetData and GetData take. Ranges are given in elements for those
 * two calls and in bytes for indirect arguments, counter copies and readbacks, so the same number
 * means different places. Acceleration structures are checked as plain bookkeeping, since
 * dispatching rays is refused.
 */
#include "platform/engine/rendering/compute/compute_shader.h"
#include "platform/engine/rendering/compute/ray_tracing.h"
#include "platform/engine/rendering/compute/readback_request.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

using testing::ElementsAre;
using ComputeTest = RenderTest;

// Reads from the start of the buffer, which must hold at least N floats.
template <size_t N>
std::array<float, N> Floats(const GraphicsBuffer& buffer) {
  std::array<float, N> values;
  buffer.Read(std::as_writable_bytes(std::span(values)));
  return values;
}

/// The buffer's members take arrays of any element type.
Ref<ArrayObject> FloatArray(std::initializer_list<float> values) {
  return &Array<float>::Of(std::vector<float>(values)).untyped();
}

// The span does not own its memory, so the array must outlive it. The cast is unchecked: the array
// has to hold floats.
std::span<const float> FloatsIn(const Ref<ArrayObject>& array) {
  return {static_cast<const float*>(array->data()), static_cast<size_t>(array->length())};
}

// A kernel of two invocations that writes what its keyword and its constants say.
constexpr std::string_view kWriter = R"(@shader Writer
    @keywords _DOUBLE
    @kernel Main
    layout(local_size_x = 2) in;
    layout(std430, binding = 0) buffer Output { float values[]; };
    layout(std430, binding = 1) buffer Constants { float base; };
    void main() {
      uint i = gl_GlobalInvocationID.x;
    #ifdef _DOUBLE
      values[i] = base * 2.0 + float(i);
    #else
      values[i] = base + float(i);
    #endif
    })";

TEST_F(ComputeTest, KeywordsChooseTheKernelsCodeAndIndirectDispatchesTakeTheirCountsFromABuffer) {
  const auto shader = New<ComputeShader>(kWriter);
  const auto output = New<ComputeBuffer>(4, 4);
  const auto constants = New<GraphicsBuffer>(GraphicsBufferTarget::Constant, 1, 4);
  constants->SetData(FloatArray({10}));
  const int kernel = shader->FindKernel("Main");
  shader->SetBuffer(kernel, "Output", output);
  shader->SetConstantBuffer("Constants", constants, 0, 4);
  // One group of two invocations writes 10 + 0 and 10 + 1; the last two elements keep their
  // initial zeros.
  shader->Dispatch(kernel, 1, 1, 1);
  EXPECT_THAT(Floats<4>(*output), ElementsAre(10, 11, 0, 0));

  shader->EnableKeyword("_DOUBLE");
  const auto arguments = New<GraphicsBuffer>(GraphicsBufferTarget::IndirectArguments, 4, 4);
  const std::array<uint32_t, 4> counts = {9, 2, 1, 1};
  arguments->Write(std::as_bytes(std::span(counts)));
  // Byte offset 4 skips the 9 and reads 2, 1, 1: two groups, four invocations, each writing 10 * 2
  // + i. The bindings made before the keyword changed must still hold. Offset 8 fails because 12
  // bytes of counts would end at 20 of 16.
  shader->DispatchIndirect(kernel, arguments, 4);
  EXPECT_THAT(Floats<4>(*output), ElementsAre(20, 21, 22, 23));
  EXPECT_THROW(shader->DispatchIndirect(kernel, arguments, 8), ArgumentException);
  EXPECT_THROW(shader->SetBuffer(1, "Output", output), IndexOutOfRangeException);
  EXPECT_TRUE(shader->IsSupported(kernel));
}

TEST_F(ComputeTest, RangesCountersAndStagedWritesLandWhereTheySay) {
  const auto buffer = New<GraphicsBuffer>(4, 4);
  // The arguments are first array element, first buffer element and count: 2 and 3 go to elements
  // 2 and 3. GetData orders them the same way.
  buffer->SetData(FloatArray({1, 2, 3}), 1, 2, 2);
  EXPECT_THAT(Floats<4>(*buffer), ElementsAre(0, 0, 2, 3));
  const auto back = FloatArray({0, 0, 0});
  buffer->GetData(back, 0, 1, 3);
  EXPECT_THAT(FloatsIn(back), ElementsAre(0, 2, 3));
  EXPECT_THROW(buffer->SetData(FloatArray({1, 2}), 0, 3, 2), ArgumentOutOfRangeException);
  EXPECT_THROW(buffer->GetData(back, 2, 0, 2), ArgumentOutOfRangeException);

  buffer->SetCounterValue(7);
  // The counter is kept apart from the contents until it is copied, here to byte 4, which is
  // element 1.
  GraphicsBuffer::CopyCount(buffer, buffer, 4);
  uint32_t copied = 0;
  buffer->Read(4, std::as_writable_bytes(std::span(&copied, 1)));
  EXPECT_EQ(copied, 7u);

  std::array<float, 2> staged = {5, 6};
  // Opens elements 2 and 3 for writing. The bytes are fetched through the callback at EndWrite, so
  // the later change to 8 counts, and committing one element leaves the 3 in place. Only one write
  // may be open at a time.
  buffer->BeginWrite(2, 2, [&] { return std::as_bytes(std::span(staged)); });
  EXPECT_THROW(buffer->BeginWrite(0, 1, nullptr), InvalidOperationException);
  staged[0] = 8;
  buffer->EndWrite(1);
  EXPECT_EQ(Floats<4>(*buffer)[2], 8);
  EXPECT_EQ(Floats<4>(*buffer)[3], 3) << "only what was written goes to the device";
  EXPECT_THROW(buffer->EndWrite(1), InvalidOperationException);
}

TEST_F(ComputeTest, AReadBackOfARangeHoldsThoseBytesAsOneRow) {
  const auto buffer = New<GraphicsBuffer>(4, 4);
  buffer->SetData(FloatArray({1, 2, 3, 4}));
  // Size comes before offset: 8 bytes from byte 4 are elements 1 and 2. Below, 8 bytes from 12
  // would end at 20 of 16.
  const ReadbackRequest request = ReadbackRequest::Start(buffer, 8, 4);
  EXPECT_EQ(request.layerDataSize(), 8);
  EXPECT_EQ(request.width(), 8);
  EXPECT_EQ(request.layerCount(), 1);
  ASSERT_TRUE(StepUntil([&] {
    request.Update();
    return request.done();
  }));
  std::array<float, 2> values;
  request.Read(std::as_writable_bytes(std::span(values)));
  EXPECT_THAT(values, ElementsAre(2, 3));
  EXPECT_THROW(ReadbackRequest::Start(buffer, 8, 12), ArgumentOutOfRangeException);
  EXPECT_EQ(ReadbackRequest{}.height(), 0);
}

TEST_F(ComputeTest, AStructureKeepsItsInstancesAsTheyWereBuiltAndRaysAreRefused) {
  const Ref<MeshRenderer> quad = AddQuad(Solid(Color::red()), {1, 0, 0});
  const auto structure = New<AccelerationStructure>();
  ASSERT_TRUE(structure->AddInstance(quad));
  EXPECT_EQ(structure->GetSize(), 0u);
  // Centres are stored relative to the given origin: 1 - 1 = 0. Moving the quad to 3 changes
  // nothing until its transform is updated, and then gives 3 - 1 = 2.
  structure->Build({1, 0, 0});
  ASSERT_EQ(structure->built().size(), 1u);
  EXPECT_EQ(structure->built().begin()->second.bounds.center, Vector3(0, 0, 0));

  quad->transform()->setPosition({3, 0, 0});
  EXPECT_EQ(structure->built().begin()->second.bounds.center, Vector3(0, 0, 0));
  structure->UpdateInstanceTransform(quad);
  EXPECT_EQ(structure->built().begin()->second.bounds.center, Vector3(2, 0, 0));
  EXPECT_GT(structure->GetSize(), 0u);
  EXPECT_TRUE(structure->RemoveInstance(quad));
  EXPECT_FALSE(structure->RemoveInstance(quad));
  EXPECT_EQ(structure->GetSize(), 0u);

  const auto shader = New<RayTracingShader>();
  shader->SetAccelerationStructure("_Scene", structure);
  EXPECT_EQ(shader->GetAccelerationStructure("_Scene"), structure);
  EXPECT_THROW(shader->Dispatch("Main", 8, 8, 1, camera), NotSupportedException);
  EXPECT_THROW(shader->setMaxRecursionDepth(32), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace kr
