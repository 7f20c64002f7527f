/*
 * Exposes GPU buffers, compute shaders, readbacks, fences and ray tracing types to scripts.
 * AddComputeRows adds one row per type, and each row leads to the Describe overload that fills a
 * Wrap with that type's constructors, methods and properties under the signature strings scripts
 * see. Members that fit as they are get bound by pointer, while lambdas adapt the rest, such as
 * list arguments, omitted arguments and unsigned outputs. Templates over the key type register the
 * same shader setters once for String keys and once for int keys, and compute and ray tracing
 * shaders share one such set.
 */
#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/jobs/unmanaged_array.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/compute/compute_shader.h"
#include "platform/engine/rendering/compute/ray_tracing.h"
#include "platform/engine/rendering/compute/readback_request.h"

namespace kr {
namespace {

/// A list's elements go to and from a buffer as an array of the same elements.
template <class T>
void DescribeListData(Wrap<GraphicsBuffer>& w) {
  // The null check has to come before the dereference, so a null list raises an argument error
  // naming "data". Being static, the helper can be used in the lambdas below without a capture.
  static constexpr auto kArrayOf = [](const ListRef<T>& list) -> Ref<ArrayObject> {
    if (!list) ThrowArgumentNull("data");
    return list->ToUntypedArray();
  };
  w.Method("SetData(data)",
           [](GraphicsBuffer& self, const ListRef<T>& data) { self.SetData(kArrayOf(data)); });
  // The whole list becomes an array whatever count is, so listStart indexes that array just as it
  // would the list.
  w.Method("SetData(data, listStart, bufferStart, count)",
           [](GraphicsBuffer& self, const ListRef<T>& data, int listStart, int bufferStart,
              int count) { self.SetData(kArrayOf(data), listStart, bufferStart, count); });
}

void Describe(Wrap<GraphicsBuffer>& w) {
  using B = GraphicsBuffer;
  using Data = const Ref<ArrayObject>&;
  w.Constructor<int, int>("(count, stride)");
  w.Constructor<GraphicsBufferTarget, int, int>("(target, count, stride)");
  // Both names bind the same function, so a script may use either one with the same effect.
  w.Method<&B::Dispose>("Dispose");
  w.Method<&B::Dispose>("Release");
  w.Method<&B::IsValid>("IsValid");
  // SetData and GetData each have a short and a ranged form, so a bare member pointer would be
  // ambiguous; Overload picks one by its parameter types.
  w.Method<Overload<Data>(&B::SetData)>("SetData(data)");
  w.Method<Overload<Data>(&B::GetData)>("GetData(data)");
  w.Method<Overload<Data, int, int, int>(&B::SetData)>(
      "SetData(data, arrayStart, bufferStart, count)");
  w.Method<Overload<Data, int, int, int>(&B::GetData)>(
      "GetData(data, arrayStart, bufferStart, count)");
  // These reuse the signature strings of the array forms above and differ from them in the type of
  // data. A list of another element type needs its own line here.
  DescribeListData<float>(w);
  DescribeListData<int>(w);
  DescribeListData<Vector4>(w);
  w.Method<&B::SetCounterValue>("SetCounterValue(value)");
  w.Static<&B::CopyCount>("CopyCount(source, destination, destinationOffset)");
  // The script fills an array of its own, which the end of the write reads.
  w.Method("BeginWrite(start, count)", [](GraphicsBuffer& self, int start, int count) {
    // The check counts in elements, not bytes, and must precede the casts below, where a negative
    // int would turn into a huge size_t.
    CheckRange(start, count, static_cast<size_t>(self.count()));
    // Sizes and offsets are in bytes from here on: with a stride of 16, start 2 and count 4 give
    // 64 bytes read from offset 32.
    std::vector<uint8_t> bytes(static_cast<size_t>(count) * self.stride());
    // The staging bytes start out as the buffer's present contents, so elements the script leaves
    // alone keep their values when the range is written back.
    self.Read(static_cast<size_t>(start) * self.stride(), std::as_writable_bytes(std::span(bytes)));
    // Persistent because the array must outlive this call and last until the write ends.
    const UnmanagedArray<uint8_t> staged(bytes, AllocatorKind::Persistent);
    // The callback holds its own copy of the handle and asks for the span only when it is run, so
    // it sees what the script has filled in by then. This relies on copies of the handle sharing
    // one storage.
    self.BeginWrite(start, count, [staged] { return std::as_bytes(staged.span()); });
    return staged;
  });
  w.Method<&B::EndWrite>("EndWrite(countWritten)");
  w.Property<&B::count>("count");
  w.Property<&B::stride>("stride");
  w.Property<&B::target>("target");
}

void Describe(Wrap<ComputeBuffer>& w) {
  w.Constructor<int, int>("(count, stride)");
  w.Constructor<int, int, ComputeBufferType>("(count, stride, type)");
}

// Key is given by the caller and T is deduced from the wrap. T must offer setters that accept both
// key types, since each shader type is described with String and with int.
template <class Key, class T>
void DescribeInputs(Wrap<T>& w) {
  DescribePropertySetters<Key>(w);
  w.Method("SetFloatArray(key, values)", [](T& self, Key key, const std::vector<float>& values) {
    self.SetFloatArray(key, values);
  });
  w.Method("SetIntArray(key, values)",
           [](T& self, Key key, const std::vector<int>& values) { self.SetIntArray(key, values); });
  // SetFloats and SetInts are second names for the array setters above and forward to the same
  // functions.
  w.Method("SetFloats(key, values)", [](T& self, Key key, const std::vector<float>& values) {
    self.SetFloatArray(key, values);
  });
  w.Method("SetInts(key, values)",
           [](T& self, Key key, const std::vector<int>& values) { self.SetIntArray(key, values); });
  // A bool travels as an integer: true is set as 1 and false as 0.
  w.Method("SetBool(key, value)",
           [](T& self, Key key, bool value) { self.SetInteger(key, value ? 1 : 0); });
  w.Method("SetConstantBuffer(key, buffer, offset, size)",
           [](T& self, Key key, const Ref<GraphicsBuffer>& buffer, int offset, int size) {
             self.SetConstantBuffer(key, buffer, offset, size);
           });
}

// Unlike the setters in DescribeInputs, these take a kernel index first, so a script makes the
// call for each kernel that needs the resource.
template <class Key>
void DescribeKernelInputs(Wrap<ComputeShader>& w) {
  using S = ComputeShader;
  w.Method("SetTexture(kernel, key, texture)",
           [](S& self, int kernel, Key key, const Ref<Texture>& texture) {
             self.SetTexture(kernel, key, texture);
           });
  w.Method("SetBuffer(kernel, key, buffer)",
           [](S& self, int kernel, Key key, const Ref<GraphicsBuffer>& buffer) {
             self.SetBuffer(kernel, key, buffer);
           });
  // Both keys share one type, so a script passes two names or two ints, never a mix.
  w.Method("SetTextureFromGlobal(kernel, key, global)",
           [](S& self, int kernel, Key key, Key global) {
             self.SetTextureFromGlobal(kernel, key, global);
           });
}

void Describe(Wrap<ComputeShader>& w) {
  using S = ComputeShader;
  w.Constructor<std::string_view>("(text)");
  w.Method<&S::HasKernel>("HasKernel(name)");
  w.Method<&S::FindKernel>("FindKernel(name)");
  w.Method<&S::GetGroupSize>("GetGroupSize(kernel, x, y, z)");
  // GetGroupSize fills ints while this form hands out unsigned values, so the sizes pass through a
  // local array. It starts at zero, so no output is ever read uninitialized.
  w.Method("GetKernelThreadGroupSizes(kernel, x, y, z)",
           [](S& self, int kernel, Out<uint32_t> x, Out<uint32_t> y, Out<uint32_t> z) {
             int sizes[3] = {};
             self.GetGroupSize(kernel, sizes[0], sizes[1], sizes[2]);
             x = static_cast<uint32_t>(sizes[0]);
             y = static_cast<uint32_t>(sizes[1]);
             z = static_cast<uint32_t>(sizes[2]);
           });
  w.Method<&S::IsSupported>("IsSupported(kernel)");
  w.Method<&S::Dispatch>("Dispatch(kernel, groupsX, groupsY, groupsZ)");
  w.Method<&S::DispatchIndirect>("DispatchIndirect(kernel, arguments, offset)");
  // Leaving out the offset means the arguments are read from offset 0.
  w.Method("DispatchIndirect(kernel, arguments)",
           [](S& self, int kernel, const Ref<GraphicsBuffer>& arguments) {
             self.DispatchIndirect(kernel, arguments, 0);
           });
  DescribeInputs<String>(w);
  DescribeInputs<int>(w);
  DescribeKernelInputs<String>(w);
  DescribeKernelInputs<int>(w);
  w.Method("SetKeyword(keyword, on)",
           [](S& self, String keyword, bool on) { self.SetKeyword(keyword, on); });
  w.Method("EnableKeyword(keyword)", [](S& self, String keyword) { self.EnableKeyword(keyword); });
  w.Method("DisableKeyword(keyword)",
           [](S& self, String keyword) { self.DisableKeyword(keyword); });
  w.Method("IsKeywordEnabled(keyword)",
           [](S& self, String keyword) { return self.IsKeywordEnabled(keyword); });
  w.Property(
      "shaderKeywords", [](S& self) { return Array<String>::Of(self.shaderKeywords()); },
      [](S& self, const Array<String>& names) {
        // A null array is passed on as an empty keyword list instead of being dereferenced.
        self.setShaderKeywords(names ? names.ToVector() : std::vector<String>());
      });
}

void Describe(Wrap<ReadbackRequest>& w) {
  using R = ReadbackRequest;
  using Done = const Action<ReadbackRequest>&;
  w.Static("Start(buffer)",
           [](const Ref<GraphicsBuffer>& buffer) { return ReadbackRequest::Start(buffer); });
  // Start has several forms, so Overload names the exact one that takes a callback; the forms
  // without one go through lambdas.
  w.Static<Overload<const Ref<GraphicsBuffer>&, Done>(&R::Start)>("Start(buffer, onDone)");
  w.Static("Start(buffer, size, offset)",
           [](const Ref<GraphicsBuffer>& buffer, int size, int offset) {
             return ReadbackRequest::Start(buffer, size, offset);
           });
  w.Static<Overload<const Ref<GraphicsBuffer>&, int, int, Done>(&R::Start)>(
      "Start(buffer, size, offset, onDone)");
  w.Method<&R::WaitForCompletion>("WaitForCompletion");
  w.Method<&R::Update>("Update");
  w.Method<&R::GetData>("GetData(data)");
  w.Property<&R::done>("done");
  w.Property<&R::hasError>("hasError");
  w.Property<&R::width>("width");
  w.Property<&R::height>("height");
  w.Property<&R::depth>("depth");
  w.Property<&R::layerCount>("layerCount");
  w.Property<&R::layerDataSize>("layerDataSize");
  // The id gets no script-facing name here, unlike the properties above.
  w.HiddenFields<&R::id>();
}

void Describe(Wrap<GraphicsFence>& w) {
  w.Static<&GraphicsFence::Insert>("Insert");
  w.Property<&GraphicsFence::passed>("passed");
  w.HiddenFields<&GraphicsFence::id>();
}

template <class Key>
void DescribeStructures(Wrap<RayTracingShader>& w) {
  w.Method("SetAccelerationStructure(key, structure)",
           [](RayTracingShader& self, Key key, const Ref<AccelerationStructure>& structure) {
             self.SetAccelerationStructure(key, structure);
           });
  w.Method("SetTextureFromGlobal(key, global)", [](RayTracingShader& self, Key key, Key global) {
    // The global is looked up during the call and the shader receives the texture found, not the
    // global's key. If the global is later given another texture, the script must call this again.
    // The compute shader version instead passes both keys on.
    self.SetTexture(key, Shader::globals().GetTexture(global));
  });
}

void Describe(Wrap<RayTracingShader>& w) {
  using S = RayTracingShader;
  w.Constructor<>();
  w.Method<Overload<int, int>(&S::Dispatch)>("Dispatch(width, height)");
  w.Method<Overload<const String&, int, int, int, const Ref<Camera>&>(&S::Dispatch)>(
      "Dispatch(rayGeneration, width, height, depth, camera)");
  DescribeInputs<String>(w);
  DescribeInputs<int>(w);
  DescribeStructures<String>(w);
  DescribeStructures<int>(w);
  w.Method<&S::SetShaderPass>("SetShaderPass(pass)");
  w.Property<&S::maxRecursionDepth, &S::setMaxRecursionDepth>("maxRecursionDepth");
}

void Describe(Wrap<RayTracingSettings>& w) {
  w.Field<&RayTracingSettings::layerMask>("layerMask");
}

void Describe(Wrap<AccelerationStructure>& w) {
  using A = AccelerationStructure;
  w.Constructor<>();
  w.Constructor<RayTracingSettings>("(settings)");
  w.Method<&A::AddInstance>("AddInstance(renderer)");
  w.Method<&A::RemoveInstance>("RemoveInstance(renderer)");
  w.Method<&A::Clear>("Clear");
  // A member pointer carries no default arguments, so the form without an origin needs a lambda in
  // which C++ supplies the default. Update below is split the same way.
  w.Method("Build", [](A& self) { self.Build(); });
  w.Method<&A::Build>("Build(relativeOrigin)");
  w.Method("Update", [](A& self) { self.Update(); });
  w.Method<&A::Update>("Update(relativeOrigin)");
  w.Method<&A::UpdateInstanceTransform>("UpdateInstanceTransform(renderer)");
  w.Method<&A::GetSize>("GetSize");
  // The same getter is offered as a method here and as a property below.
  w.Method<&A::instanceCount>("GetInstanceCount");
  w.Method<&A::Release>("Release");
  w.Method<&A::Release>("Dispose");
  w.Property<&A::instanceCount>("instanceCount");
}

}  // namespace

// Describe names a set of overloads, and the type given to each Add selects the one taking that
// type's Wrap. The overloads are local to this source file, so a new type needs both a Describe
// and a row here to reach scripts.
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
