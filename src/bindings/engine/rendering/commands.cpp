/*
 * Registers the script-facing members of three render target types and of CommandBuffer and
 * Drawing, pairing a signature text with a C++ callable. Control enters at AddCommandRows, which
 * gives Rows one Describe overload per type; the two large overloads pass their Wrap on to helpers
 * that add further rows to it. Rows are plain member pointers or small lambdas that regroup script
 * arguments into option structs, fill in what a shorter overload leaves out, or turn script arrays
 * into spans. CommandBuffer rows act on the instance passed as self, while Drawing rows are static
 * calls. SetupOf and FirstOf are shared by several rows.
 */
#include "bindings/engine/rendering/member_groups.h"
#include "bindings/wrap/trailing_defaults.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/commands/texture_copy.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/compute/compute_shader.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/compute/ray_tracing.h"
#include "platform/engine/rendering/compute/readback_request.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {
namespace {

using Block = const Ref<MaterialPropertyBlock>&;
using MaterialRef = const Ref<Material>&;
using MeshRef = const Ref<Mesh>&;
using Source = const Ref<Texture>&;
using Target = const Ref<RenderTexture>&;

// Lets a script pass a kind, a name, a numeric name id, a texture or a buffer where a
// RenderTargetId is expected. The op_Implicit rows differ in parameter type alone, so a further
// source type needs a row of its own here, while the command rows that take a RenderTargetId can
// stay as they are.
void Describe(Wrap<RenderTargetId>& w) {
  w.Static("Named(name)", [](String name) { return RenderTargetId::Named(name); });
  DescribeEquality(w);
  w.Operator("op_Implicit(kind)", [](RenderTargetKind kind) { return RenderTargetId(kind); });
  // Has the same body as the Named static above, so converting a string and calling Named with it
  // lead to the same id.
  w.Operator("op_Implicit(name)", [](String name) { return RenderTargetId::Named(name); });
  w.Operator("op_Implicit(nameId)", [](int nameId) { return RenderTargetId::Named(nameId); });
  w.Operator("op_Implicit(texture)", [](Source texture) { return RenderTargetId::Of(texture); });
  // The id is built from the texture that the buffer belongs to, as the setup constructor of
  // RenderTargetBinding does as well.
  w.Operator("op_Implicit(buffer)",
             [](RenderBuffer buffer) { return RenderTargetId(buffer.GetTexture()); });
  w.Method<&RenderTargetId::FindTexture>("FindTexture");
  w.Property<&RenderTargetId::kind>("kind");
  w.Property<&RenderTargetId::isNone>("isNone");
  w.HiddenFields<&RenderTargetId::id>();
}

// Bindings are filled by position in this order: colour id, depth id, colour load, colour store,
// depth load, depth store. The setup constructor below and the braced bindings in
// DescribeTargetCommands rely on it. Swapping the colour and depth members of one type would still
// compile there and would silently exchange their values.
void Describe(Wrap<RenderTargetBinding>& w) {
  using Binding = RenderTargetBinding;
  // Takes the two ids; the four load and store actions keep the defaults declared with the type.
  w.Constructor<RenderTargetId, RenderTargetId>("(color, depth)");
  w.Constructor<RenderTargetId, RenderTargetId, TargetLoadAction, TargetStoreAction,
                TargetLoadAction, TargetStoreAction>(
      "(color, colorLoad, colorStore, depth, depthLoad, depthStore)");
  // Narrows a setup, which can hold a list of colour buffers, to a binding, which holds one colour
  // id.
  w.Constructor("(setup)", [](const RenderTargetSetup& setup) {
    // An empty list is refused as well as one with two or more entries. The reads of
    // setup.color[0] below depend on this check coming first.
    if (setup.color.size() != 1) throw ArgumentException("A binding takes one colour buffer.");
    // The action lists may be empty although there is a colour buffer, so index 0 is read after a
    // test for that. A setup with one colour buffer and no actions gives Keep for both load and
    // store.
    const auto load = setup.colorLoad.empty() ? TargetLoadAction::Keep : setup.colorLoad[0];
    const auto store = setup.colorStore.empty() ? TargetStoreAction::Keep : setup.colorStore[0];
    // A depth buffer whose texture id is zero counts as no depth: it becomes a default
    // RenderTargetId and GetTexture is not called on it. Mip level, face and slice have no place
    // in a binding; SetRenderTarget(binding, mipLevel, face, depthSlice) takes them as separate
    // arguments.
    return Binding{
        RenderTargetId(setup.color[0].GetTexture()),
        setup.depth.textureId ? RenderTargetId(setup.depth.GetTexture()) : RenderTargetId(),
        load,
        store,
        setup.depthLoad,
        setup.depthStore};
  });
  w.Method<&Binding::Bind>("Bind");
  w.Field<&Binding::color>("color");
  w.Field<&Binding::depth>("depth");
  w.Field<&Binding::colorLoad>("colorLoad");
  w.Field<&Binding::colorStore>("colorStore");
  w.Field<&Binding::depthLoad>("depthLoad");
  w.Field<&Binding::depthStore>("depthStore");
}

// Used by the constructors of RenderTargetSetup and by the SetRenderTarget rows of Drawing, so
// that the members are filled in one place. The load and store members are not named in the
// initializer and keep the defaults declared with the type. The colour list comes by value and is
// moved in, so a caller that gives up its vector pays for no copy of the elements.
RenderTargetSetup SetupOf(std::vector<RenderBuffer> color, RenderBuffer depth, int mipLevel = 0,
                          CubeFace face = CubeFace::PositiveX, int depthSlice = 0) {
  return {.color = std::move(color),
          .depth = depth,
          .mipLevel = mipLevel,
          .cubeFace = face,
          .depthSlice = depthSlice};
}

void Describe(Wrap<RenderTargetSetup>& w) {
  using Buffers = std::vector<RenderBuffer>;
  // Used as a template argument below, so it has to be a constant expression.
  constexpr auto kFace = CubeFace::PositiveX;
  // The template values belong to the last three parameters in order: mipLevel 0, face kFace,
  // depthSlice 0. A script can leave them off from the right, so (color, depth, 2) means mip 2,
  // face PositiveX and slice 0.
  ConstructorWithDefaults<0, kFace, 0>(
      w, "(color, depth, mipLevel, face, depthSlice)",
      [](RenderBuffer color, RenderBuffer depth, int mipLevel, CubeFace face, int depthSlice) {
        // The braces make a vector of one buffer, so a single target and a list of targets take
        // the same path from here on.
        return SetupOf({color}, depth, mipLevel, face, depthSlice);
      });
  // The signature text equals that of the row before. The two overloads are told apart by the type
  // of color, which here is a list of buffers.
  ConstructorWithDefaults<0, kFace, 0>(
      w, "(color, depth, mipLevel, face, depthSlice)",
      [](Buffers color, RenderBuffer depth, int mipLevel, CubeFace face, int depthSlice) {
        return SetupOf(std::move(color), depth, mipLevel, face, depthSlice);
      });
  w.Field<&RenderTargetSetup::color>("color");
  w.Field<&RenderTargetSetup::depth>("depth");
  w.Field<&RenderTargetSetup::mipLevel>("mipLevel");
  w.Field<&RenderTargetSetup::cubeFace>("cubeFace");
  w.Field<&RenderTargetSetup::depthSlice>("depthSlice");
  w.Field<&RenderTargetSetup::colorLoad>("colorLoad");
  w.Field<&RenderTargetSetup::colorStore>("colorStore");
  w.Field<&RenderTargetSetup::depthLoad>("depthLoad");
  w.Field<&RenderTargetSetup::depthStore>("depthStore");
}

/// A command that sets one global property, whatever kind of value it takes.
template <class Key, class Value, auto Setter>
void DescribeGlobal(Wrap<CommandBuffer>& w, std::string_view name) {
  // Setter is a template argument and not a captured value, so the lambda captures nothing and the
  // setter is fixed at compile time. It must be a member that takes a key and a value and that a
  // PropertySheet has, itself or through a base.
  w.Method(Named<2>("(key, value)").For(name), [](CommandBuffer& self, Key key, Value value) {
    // A fresh sheet for each call holds this one entry, so nothing set by an earlier call is
    // recorded a second time. It is moved into the command, since it is not used afterwards.
    PropertySheet values;
    (values.*Setter)(key, value);
    self.SetGlobalProperties(std::move(values));
  });
}

// The second half of the commands that name a property or temporary texture. It is called from
// DescribeNamedCommands with the same Key, so a row added here appears for both string names and
// integer ids.
template <class Key>
void DescribeNamedExtras(Wrap<CommandBuffer>& w) {
  using Self = CommandBuffer&;
  using Set = ShaderProperties;
  w.Method("GetTemporaryTexture(key, descriptor, filter)",
           [](Self self, Key key, const RenderTextureDescriptor& descriptor, FilterMode filter) {
             self.GetTemporaryTexture(key, descriptor, filter);
           });
  // The defaults fill depthBits, filter and format, the last three parameters. Their order here
  // must follow the lambda's parameter order.
  MethodWithDefaults<0, FilterMode::Bilinear, RenderTextureFormat::Default>(
      w, "GetTemporaryTexture(key, width, height, depthBits, filter, format)",
      [](Self self, Key key, int width, int height, int depthBits, FilterMode filter,
         RenderTextureFormat format) {
        // The filter stands between depthBits and format in the script signature but is not part
        // of the descriptor, so it is taken out and passed separately. A script call with width
        // 256 and height 128 alone becomes the descriptor {256, 128, 0, Default} with Bilinear
        // filtering.
        self.GetTemporaryTexture(key, {width, height, depthBits, format}, filter);
      });
  DescribeGlobal<Key, int, &Set::SetInt>(w, "SetGlobalInt");
  // The array rows build their sheet by hand instead of going through DescribeGlobal, because the
  // script array first has to be turned into its elements with ElementsOf.
  w.Method("SetGlobalFloatArray(key, values)", [](Self self, Key key, const Array<float>& values) {
    PropertySheet sheet;
    sheet.SetFloatArray(key, ElementsOf(values));
    self.SetGlobalProperties(std::move(sheet));
  });
  w.Method("SetGlobalVectorArray(key, values)",
           [](Self self, Key key, const Array<Vector4>& values) {
             PropertySheet sheet;
             sheet.SetVectorArray(key, ElementsOf(values));
             self.SetGlobalProperties(std::move(sheet));
           });
  w.Method("SetGlobalMatrixArray(key, values)",
           [](Self self, Key key, const Array<Matrix4x4>& values) {
             PropertySheet sheet;
             sheet.SetMatrixArray(key, ElementsOf(values));
             self.SetGlobalProperties(std::move(sheet));
           });
  // A buffer has a command of its own and does not travel in a property sheet, unlike the integer
  // and array values above.
  w.Method("SetGlobalBuffer(key, buffer)",
           [](Self self, Key key, const Ref<GraphicsBuffer>& buffer) {
             self.SetGlobalBuffer(key, buffer);
           });
}

// Instantiated once with String and once with int as Key, which gives scripts both ways of naming
// a property. The body must therefore compile for both types, so it just passes the key on.
template <class Key>
void DescribeNamedCommands(Wrap<CommandBuffer>& w) {
  using Self = CommandBuffer&;
  // Leaves the filter to the C++ default; the overload that names a filter is in
  // DescribeNamedExtras.
  w.Method("GetTemporaryTexture(key, descriptor)",
           [](Self self, Key key, const RenderTextureDescriptor& descriptor) {
             self.GetTemporaryTexture(key, descriptor);
           });
  w.Method("ReleaseTemporaryTexture(key)",
           [](Self self, Key key) { self.ReleaseTemporaryTexture(key); });
  w.Method("SetGlobalFloat(key, v)",
           [](Self self, Key key, float v) { self.SetGlobalFloat(key, v); });
  w.Method("SetGlobalColor(key, v)",
           [](Self self, Key key, Color v) { self.SetGlobalColor(key, v); });
  w.Method("SetGlobalVector(key, v)",
           [](Self self, Key key, Vector4 v) { self.SetGlobalVector(key, v); });
  w.Method("SetGlobalMatrix(key, m)",
           [](Self self, Key key, const Matrix4x4& m) { self.SetGlobalMatrix(key, m); });
  // The value is a RenderTargetId and not a texture reference, so through the op_Implicit rows a
  // script can give a texture, a buffer, a name or a name id here.
  w.Method("SetGlobalTexture(key, texture)",
           [](Self self, Key key, RenderTargetId texture) { self.SetGlobalTexture(key, texture); });
  DescribeNamedExtras<Key>(w);
}

/// A command that gives a compute or ray-tracing shader one property, named either way.
template <class Program, class Value, auto Setter>
void DescribeInput(Wrap<CommandBuffer>& w, std::string_view name) {
  // A generic lambda keeps the row in one place and is instantiated for each key type below. It
  // captures name by reference, which is sound because both instantiations run before this
  // function returns; the inner lambda, which outlives it, captures nothing.
  const auto bind = [&]<class Key>() {
    w.Method(Named<3>("(shader, key, value)").For(name),
             [](CommandBuffer& self, const Ref<Program>& shader, Key key, const Value& value) {
               // The sheet is local to the call and carries a single property, which SetProperties
               // then takes together with the shader it is meant for.
               PropertySheet properties;
               // std::invoke accepts a member function pointer such as &ShaderProperties::SetFloat
               // as well as a free function such as SetVectors, whose first parameter then
               // receives the sheet. With a plain .* call the free functions could not be used as
               // Setter.
               std::invoke(Setter, properties, key, value);
               self.SetProperties(shader, std::move(properties));
             });
  };
  // The word template is needed because the type of bind depends on the template parameters of
  // this function; without it the < would be parsed as a comparison.
  bind.template operator()<String>();
  bind.template operator()<int>();
}

// Script arrays here are read when the command is recorded.
void SetVectors(ShaderProperties& sheet, PropertyId id, const Array<Vector4>& values) {
  // Adapts SetVectorArray to a script array argument, so that it can serve as the Setter of
  // DescribeInput. The key arrives there as a String or an int and converts to PropertyId on the
  // way in.
  sheet.SetVectorArray(id, ElementsOf(values));
}

// Does for matrices what SetVectors does for vectors; the parameter order must stay sheet, id,
// values, because DescribeInput passes them in that order.
void SetMatrices(ShaderProperties& sheet, PropertyId id, const Array<Matrix4x4>& values) {
  sheet.SetMatrixArray(id, ElementsOf(values));
}

// Adds the four single-value setters for one kind of shader. With the prefix "SetCompute" the
// names become SetComputeFloat, SetComputeInt, SetComputeVector and SetComputeMatrix.
template <class Program>
void DescribeSingleInputs(Wrap<CommandBuffer>& w, std::string_view prefix) {
  using Set = ShaderProperties;
  // Static storage keeps the strings alive after this function returns, so a string_view of them
  // handed to DescribeInput stays valid. There is one array per Program and it is filled on the
  // first call, so a second call for the same Program with another prefix would still use the
  // first names. The array order must match the indices used below.
  static const std::string names[] = {std::string(prefix) + "Float", std::string(prefix) + "Int",
                                      std::string(prefix) + "Vector",
                                      std::string(prefix) + "Matrix"};
  DescribeInput<Program, float, &Set::SetFloat>(w, names[0]);
  DescribeInput<Program, int, &Set::SetInt>(w, names[1]);
  DescribeInput<Program, Vector4, &Set::SetVector>(w, names[2]);
  DescribeInput<Program, Matrix4x4, &Set::SetMatrix>(w, names[3]);
}

// Each DescribeInput line yields rows for both key types. Where Value is a std::vector, a setter
// of ShaderProperties is used directly; where it is a script Array, the adapters SetVectors and
// SetMatrices stand in between.
void DescribeProgramCommands(Wrap<CommandBuffer>& w) {
  using Compute = ComputeShader;
  using Rays = RayTracingShader;
  using Set = ShaderProperties;
  DescribeInput<Compute, std::vector<float>, &Set::SetFloatArray>(w, "SetComputeFloats");
  DescribeInput<Compute, std::vector<int>, &Set::SetIntArray>(w, "SetComputeInts");
  DescribeInput<Compute, Ref<Texture>, &Set::SetTexture>(w, "SetComputeTexture");
  DescribeInput<Compute, Ref<GraphicsBuffer>, &Set::SetBuffer>(w, "SetComputeBuffer");
  DescribeInput<Rays, std::vector<float>, &Set::SetFloatArray>(w, "SetRayTracingFloats");
  DescribeInput<Rays, std::vector<int>, &Set::SetIntArray>(w, "SetRayTracingInts");
  DescribeInput<Rays, std::vector<Vector4>, &Set::SetVectorArray>(w, "SetRayTracingVectors");
  DescribeInput<Rays, std::vector<Matrix4x4>, &Set::SetMatrixArray>(w, "SetRayTracingMatrices");
  // DispatchCompute is overloaded, so its bare address would be ambiguous. Overload picks one
  // version by its parameter types, which have to match the declaration exactly, const and
  // references included. This one takes the group counts as numbers, the next takes a buffer and
  // an offset.
  w.Method<Overload<const Ref<Compute>&, int, int, int, int>(&CommandBuffer::DispatchCompute)>(
      "DispatchCompute(shader, kernel, groupsX, groupsY, groupsZ)");
  w.Method<Overload<const Ref<Compute>&, int, const Ref<GraphicsBuffer>&, uint32_t>(
      &CommandBuffer::DispatchCompute)>("DispatchCompute(shader, kernel, args, argsOffset)");
  DescribeSingleInputs<Compute>(w, "SetCompute");
  DescribeInput<Compute, Array<Vector4>, &SetVectors>(w, "SetComputeVectors");
  DescribeInput<Compute, Array<Matrix4x4>, &SetMatrices>(w, "SetComputeMatrices");
  DescribeSingleInputs<Rays>(w, "SetRayTracing");
  DescribeInput<Rays, Ref<Texture>, &Set::SetTexture>(w, "SetRayTracingTexture");
  DescribeInput<Rays, Ref<GraphicsBuffer>, &Set::SetBuffer>(w, "SetRayTracingBuffer");
}

// Maps the many script overloads onto two C++ forms: one that takes a RenderTargetBinding and one
// that takes a span of colour ids with a depth id. The lambdas build the binding in braces and
// fill in whatever mip level, face or slice the script signature lacks.
void DescribeTargetCommands(Wrap<CommandBuffer>& w) {
  using Self = CommandBuffer&;
  using Id = RenderTargetId;
  using Load = TargetLoadAction;
  using Store = TargetStoreAction;
  using Ids = const Array<RenderTargetId>&;
  // The empty braces are the binding's depth member and give a default RenderTargetId. The slice
  // is missing from the signature, so 0 is passed.
  w.Method("SetRenderTarget(color, mipLevel, face)",
           [](Self self, Id color, int mip, CubeFace face) {
             self.SetRenderTarget({color, {}}, mip, face, 0);
           });
  w.Method("SetRenderTarget(color, mipLevel, face, depthSlice)",
           [](Self self, Id color, int mip, CubeFace face, int slice) {
             self.SetRenderTarget({color, {}}, mip, face, slice);
           });
  // With no face in the signature PositiveX is passed, the same default that the RenderTargetSetup
  // constructors use.
  w.Method("SetRenderTarget(color, depth, mipLevel)", [](Self self, Id color, Id depth, int mip) {
    self.SetRenderTarget({color, depth}, mip, CubeFace::PositiveX, 0);
  });
  w.Method("SetRenderTarget(color, depth, mipLevel, face)",
           [](Self self, Id color, Id depth, int mip, CubeFace face) {
             self.SetRenderTarget({color, depth}, mip, face, 0);
           });
  w.Method("SetRenderTarget(color, depth, mipLevel, face, depthSlice)",
           [](Self self, Id color, Id depth, int mip, CubeFace face, int slice) {
             self.SetRenderTarget({color, depth}, mip, face, slice);
           });
  // The load and store given here are those of the colour target. The depth actions are left out
  // of the braces and keep the defaults of the binding.
  w.Method("SetRenderTarget(color, load, store)", [](Self self, Id color, Load load, Store store) {
    self.SetRenderTarget({color, {}, load, store});
  });
  // Depth actions are given without a depth target, so the depth id in second position must still
  // be filled, here with a default one, to reach the actions after it.
  w.Method(
      "SetRenderTarget(color, colorLoad, colorStore, depthLoad, depthStore)",
      [](Self self, Id color, Load colorLoad, Store colorStore, Load depthLoad, Store depthStore) {
        self.SetRenderTarget({color, {}, colorLoad, colorStore, depthLoad, depthStore});
      });
  // The script lists colour with its actions and then depth with its actions, whereas the binding
  // wants both ids first. Passing the arguments through in script order would not fit the members.
  w.Method("SetRenderTarget(color, colorLoad, colorStore, depth, depthLoad, depthStore)",
           [](Self self, Id color, Load colorLoad, Store colorStore, Id depth, Load depthLoad,
              Store depthStore) {
             self.SetRenderTarget({color, depth, colorLoad, colorStore, depthLoad, depthStore});
           });
  // The span refers to the script array's own storage and copies nothing.
  w.Method("SetRenderTarget(colors, depth)",
           [](Self self, Ids colors, Id depth) { self.SetRenderTarget(colors.span(), depth); });
  w.Method("SetRenderTarget(colors, depth, mipLevel, face, depthSlice)",
           [](Self self, Ids colors, Id depth, int mip, CubeFace face, int slice) {
             self.SetRenderTarget(colors.span(), depth, mip, face, slice);
           });
  w.Method("ClearRenderTarget(clearDepth, clearColor, color, depth)",
           [](Self self, bool clearDepth, bool clearColor, Color color, float depth) {
             self.ClearRenderTarget(clearDepth, clearColor, color, depth);
           });
  // Selects the overload that takes flags and a stencil value; the two-bool form in the row above
  // takes neither.
  w.Method<Overload<TargetClearFlags, Color, float, uint32_t>(&CommandBuffer::ClearRenderTarget)>(
      "ClearRenderTarget(flags, color, depth, stencil)");
  w.Method("SetRenderTarget(binding, mipLevel, face, depthSlice)",
           [](Self self, const RenderTargetBinding& binding, int mip, CubeFace face, int slice) {
             self.SetRenderTarget(binding, mip, face, slice);
           });
}

void DescribeDrawCommands(Wrap<CommandBuffer>& w) {
  using Self = CommandBuffer&;
  using Matrices = const Array<Matrix4x4>&;
  // Names the submesh but no pass, which is left to the C++ default. The forms with neither and
  // with both are in Describe for CommandBuffer.
  w.Method("DrawRenderer(renderer, material, subMesh)",
           [](Self self, const Ref<Renderer>& renderer, MaterialRef material, int subMesh) {
             self.DrawRenderer(renderer, material, subMesh);
           });
  // Without a count the span covers the whole array of matrices.
  w.Method(
      "DrawMeshInstanced(mesh, subMesh, material, pass, matrices)",
      [](Self self, MeshRef mesh, int subMesh, MaterialRef material, int pass, Matrices matrices) {
        self.DrawMeshInstanced(mesh, subMesh, material, pass, matrices.span());
      });
  // The count is passed on beside the full span. The Drawing rows with a count work differently:
  // they shorten the span with FirstOf first.
  w.Method("DrawMeshInstanced(mesh, subMesh, material, pass, matrices, count)",
           [](Self self, MeshRef mesh, int subMesh, MaterialRef material, int pass,
              Matrices matrices, int count) {
             self.DrawMeshInstanced(mesh, subMesh, material, pass, matrices.span(), count);
           });
  w.Method("DrawMeshInstanced(mesh, subMesh, material, pass, matrices, count, block)",
           [](Self self, MeshRef mesh, int subMesh, MaterialRef material, int pass,
              Matrices matrices, int count, Block block) {
             self.DrawMeshInstanced(mesh, subMesh, material, pass, matrices.span(), count, block);
           });
}

// The indirect rows take an args buffer and a byte or element offset parameter named argsOffset,
// which defaults to 0, where the direct rows take an instance count.
void DescribeProceduralCommands(Wrap<CommandBuffer>& w) {
  using Self = CommandBuffer&;
  // kMember turns the member function into a callable that MethodWithDefaults can take. The values
  // are for the last two parameters, so a script that stops after vertexCount gets an
  // instanceCount of 1 and a null block.
  MethodWithDefaults<1, nullptr>(
      w, "DrawProcedural(matrix, material, pass, topology, vertexCount, instanceCount, block)",
      kMember<&CommandBuffer::DrawProcedural>);
  MethodWithDefaults<0, nullptr>(
      w, "DrawProceduralIndirect(matrix, material, pass, topology, args, argsOffset, block)",
      kMember<&CommandBuffer::DrawProceduralIndirect>);
  MethodWithDefaults<nullptr>(
      w, "DrawMeshInstancedProcedural(mesh, subMesh, material, pass, instanceCount, block)",
      kMember<&CommandBuffer::DrawMeshInstancedProcedural>);
  MethodWithDefaults<0, nullptr>(
      w, "DrawMeshInstancedIndirect(mesh, subMesh, material, pass, args, argsOffset, block)",
      kMember<&CommandBuffer::DrawMeshInstancedIndirect>);
  w.Method("SetBufferData(buffer, data)",
           [](Self self, const Ref<GraphicsBuffer>& buffer, const Ref<ArrayObject>& data) {
             // The reference is dereferenced on the next line, so null has to be turned into an
             // argument error before that.
             if (!data) ThrowArgumentNull("data");
             self.SetBufferData(buffer, GraphicsBuffer::BytesOf(*data));
           });
  // dataStart, bufferStart and count are in elements of the script array, while SetBufferData
  // works on bytes. For 8 floats, which are 32 bytes, an element is 4 bytes; dataStart 2,
  // bufferStart 5 and count 3 then take bytes 8 to 19 and write them from byte offset 20.
  w.Method("SetBufferData(buffer, data, dataStart, bufferStart, count)",
           [](Self self, const Ref<GraphicsBuffer>& buffer, const Ref<ArrayObject>& data,
              int dataStart, int bufferStart, int count) {
             if (!data) ThrowArgumentNull("data");
             const std::span<const std::byte> bytes = GraphicsBuffer::BytesOf(*data);
             // An empty array would lead to a division by zero. With 0 as the element size the
             // byte offsets below come out as 0 too.
             const size_t element = data->length() == 0 ? 0 : bytes.size() / data->length();
             // Must come before subspan, whose behaviour is undefined outside the span. It also
             // keeps negative values from turning into huge sizes in the multiplications below.
             CheckRange(dataStart, count, static_cast<size_t>(data->length()));
             // With a length of 0 and the largest int as the limit, this serves to refuse a
             // negative bufferStart. It does not compare the position with the size of the target
             // buffer.
             CheckRange(bufferStart, 0, static_cast<size_t>(INT32_MAX));
             self.SetBufferData(buffer, bytes.subspan(dataStart * element, count * element),
                                bufferStart * element);
           });
  w.Method<&CommandBuffer::IncrementUpdateCount>("IncrementUpdateCount(texture)");
  w.Method<&CommandBuffer::CopyBuffer>("CopyBuffer(source, destination)");
}

// Blit options are, in order, scale, offset, source slice and destination slice. Rows that set
// some of them name the members and leave the rest at their defaults; the row that has all four
// fills them by position.
void DescribeTextureCommands(Wrap<CommandBuffer>& w) {
  using Self = CommandBuffer&;
  using Id = RenderTargetId;
  w.Method("Blit(source, destination, material)",
           [](Self self, Id from, Id to, MaterialRef material) { self.Blit(from, to, material); });
  w.Method("Blit(source, destination, scale, offset)",
           [](Self self, Id from, Id to, Vector2 scale, Vector2 offset) {
             self.Blit(from, to, {.scale = scale, .offset = offset});
           });
  w.Method("Blit(source, destination, sourceSlice, destinationSlice)",
           [](Self self, Id from, Id to, int sourceSlice, int destinationSlice) {
             self.Blit(from, to,
                       {.sourceSlice = sourceSlice, .destinationSlice = destinationSlice});
           });
  // The slice moves into the options, which stand before the material and pass in the C++ call
  // although the script gives it last.
  w.Method("Blit(source, destination, material, pass, destinationSlice)",
           [](Self self, Id from, Id to, MaterialRef material, int pass, int destinationSlice) {
             self.Blit(from, to, {.destinationSlice = destinationSlice}, material, pass);
           });
  w.Method("Blit(source, destination, scale, offset, sourceSlice, destinationSlice)",
           [](Self self, Id from, Id to, Vector2 scale, Vector2 offset, int sourceSlice,
              int destinationSlice) {
             self.Blit(from, to, {scale, offset, sourceSlice, destinationSlice});
           });
  // Converts element 0 into element 0. The row after it exposes both element numbers.
  w.Method("ConvertTexture(source, destination)",
           [](Self self, Id from, Id to) { self.ConvertTexture(from, 0, to, 0); });
  w.Method<&CommandBuffer::ConvertTexture>(
      "ConvertTexture(source, sourceElement, destination, destinationElement)");
  // CopyTexture takes element, mip and region for the source, then element, mip and position for
  // the destination. This row passes 0 for the elements and mips and leaves region and position at
  // their defaults; the rows after it expose more of these step by step.
  w.Method("CopyTexture(source, destination)",
           [](Self self, Id from, Id to) { self.CopyTexture(from, 0, 0, {}, to, 0, 0, {}); });
  w.Method("CopyTexture(source, sourceElement, destination, destinationElement)",
           [](Self self, Id from, int fromElement, Id to, int toElement) {
             self.CopyTexture(from, fromElement, 0, {}, to, toElement, 0, {});
           });
  w.Method(
      "CopyTexture(source, sourceElement, sourceMip, destination, destinationElement, "
      "destinationMip)",
      [](Self self, Id from, int fromElement, int fromMip, Id to, int toElement, int toMip) {
        self.CopyTexture(from, fromElement, fromMip, {}, to, toElement, toMip, {});
      });
  // Four of the integers become the source rectangle and the last two the destination corner. With
  // x 8, y 16, width 32, height 32, destinationX 0 and destinationY 64, the call gets RectInt{8,
  // 16, 32, 32} and {0, 64}. The destination has no size of its own in the signature.
  w.Method(
      "CopyTexture(source, sourceElement, sourceMip, x, y, width, height, destination, "
      "destinationElement, destinationMip, destinationX, "
      "destinationY)",
      [](Self self, Id from, int fromElement, int fromMip, int x, int y, int width, int height,
         Id to, int toElement, int toMip, int toX, int toY) {
        self.CopyTexture(from, fromElement, fromMip, RectInt{x, y, width, height}, to, toElement,
                         toMip, {toX, toY});
      });
  w.Method<&CommandBuffer::GenerateMips>("GenerateMips(texture)");
  // Passes a null target, since the member function pointed to in the next row takes both a source
  // and a target.
  w.Method("ResolveAntiAliasedSurface(source)",
           [](Self self, Target source) { self.ResolveAntiAliasedSurface(source, nullptr); });
  w.Method<&CommandBuffer::ResolveAntiAliasedSurface>("ResolveAntiAliasedSurface(source, target)");
}

// Adds the common commands itself and the rest through helpers. The same member name may get rows
// in several places, SetRenderTarget and Blit for example, so look through the helpers before
// adding an overload here.
void Describe(Wrap<CommandBuffer>& w) {
  using Self = CommandBuffer&;
  w.Constructor<>();
  w.Method<&CommandBuffer::Clear>("Clear");
  w.Method("SetRenderTarget(color)",
           [](Self self, RenderTargetId color) { self.SetRenderTarget(color); });
  w.Method("SetRenderTarget(binding)",
           [](Self self, const RenderTargetBinding& binding) { self.SetRenderTarget(binding); });
  // The exact parameter list tells this overload from the one with a mip level in the next row;
  // both start with a colour id.
  w.Method<Overload<RenderTargetId, RenderTargetId>(&CommandBuffer::SetRenderTarget)>(
      "SetRenderTarget(color, depth)");
  w.Method<Overload<RenderTargetId, int>(&CommandBuffer::SetRenderTarget)>(
      "SetRenderTarget(color, mipLevel)");
  // Leaves the depth value to the C++ default. The form that names it is in
  // DescribeTargetCommands.
  w.Method("ClearRenderTarget(clearDepth, clearColor, color)",
           [](Self self, bool clearDepth, bool clearColor, Color color) {
             self.ClearRenderTarget(clearDepth, clearColor, color);
           });
  w.Method<&CommandBuffer::SetViewport>("SetViewport(pixels)");
  w.Method<&CommandBuffer::EnableScissor>("EnableScissor(pixels)");
  w.Method<&CommandBuffer::DisableScissor>("DisableScissor");
  w.Method<&CommandBuffer::SetViewProjection>("SetViewProjection(view, projection)");
  w.Method<&CommandBuffer::SetViewMatrix>("SetViewMatrix(view)");
  w.Method<&CommandBuffer::SetProjectionMatrix>("SetProjectionMatrix(projection)");
  w.Method("Blit(source, destination)",
           [](Self self, RenderTargetId from, RenderTargetId to) { self.Blit(from, to); });
  w.Method<Overload<RenderTargetId, RenderTargetId, MaterialRef, int>(&CommandBuffer::Blit)>(
      "Blit(source, destination, material, pass)");
  // A pointer to a member function carries no default arguments, so each shorter form of DrawMesh
  // needs a lambda that makes the call and lets the compiler add them. The full form, a few rows
  // down, can be a plain member pointer.
  w.Method("DrawMesh(mesh, matrix, material)",
           [](Self self, MeshRef mesh, const Matrix4x4& matrix, MaterialRef material) {
             self.DrawMesh(mesh, matrix, material);
           });
  w.Method("DrawMesh(mesh, matrix, material, subMesh)",
           [](Self self, MeshRef mesh, const Matrix4x4& matrix, MaterialRef material, int subMesh) {
             self.DrawMesh(mesh, matrix, material, subMesh);
           });
  w.Method("DrawMesh(mesh, matrix, material, subMesh, pass)",
           [](Self self, MeshRef mesh, const Matrix4x4& matrix, MaterialRef material, int subMesh,
              int pass) { self.DrawMesh(mesh, matrix, material, subMesh, pass); });
  w.Method<&CommandBuffer::DrawMesh>("DrawMesh(mesh, matrix, material, subMesh, pass, block)");
  w.Method("DrawRenderer(renderer, material)",
           [](Self self, const Ref<Renderer>& renderer, MaterialRef material) {
             self.DrawRenderer(renderer, material);
           });
  w.Method<&CommandBuffer::DrawRenderer>("DrawRenderer(renderer, material, subMesh, pass)");
  DescribeTargetCommands(w);
  DescribeDrawCommands(w);
  DescribeTextureCommands(w);
  DescribeProceduralCommands(w);
  // Without a material this calls the two-argument SetKeyword; the next row adds a material and
  // reaches another overload. The enable and disable rows below use the same two functions with a
  // fixed true or false.
  w.Method("SetKeyword(keyword, on)",
           [](Self self, String keyword, bool on) { self.SetKeyword(keyword, on); });
  w.Method("SetKeyword(material, keyword, on)",
           [](Self self, MaterialRef material, String keyword, bool on) {
             self.SetKeyword(material, keyword, on);
           });
  w.Method("EnableKeyword(material, keyword)", [](Self self, MaterialRef material, String keyword) {
    self.SetKeyword(material, keyword, true);
  });
  w.Method("DisableKeyword(material, keyword)",
           [](Self self, MaterialRef material, String keyword) {
             self.SetKeyword(material, keyword, false);
           });
  w.Method<&CommandBuffer::SetInvertCulling>("SetInvertCulling(invert)");
  w.Method<&CommandBuffer::SetGlobalDepthBias>("SetGlobalDepthBias(bias, slopeBias)");
  w.Method<&CommandBuffer::WaitOnGraphicsFence>("WaitOnGraphicsFence(fence)");
  w.Method<&CommandBuffer::RequestAsyncReadback>("RequestAsyncReadback(buffer, onDone)");
  // Samples are for a profiler, which this build leaves out.
  w.Method("BeginSample(name)", [](Self, String) {});
  w.Method("EndSample(name)", [](Self, String) {});
  // Does the same as SetKeyword(keyword, true); the material form is EnableKeyword above.
  w.Method("EnableShaderKeyword(keyword)",
           [](Self self, String keyword) { self.SetKeyword(keyword, true); });
  w.Method("DisableShaderKeyword(keyword)",
           [](Self self, String keyword) { self.SetKeyword(keyword, false); });
  // Both key types are needed: dropping one would remove the property commands of that kind,
  // including those in DescribeNamedExtras.
  DescribeNamedCommands<String>(w);
  DescribeNamedCommands<int>(w);
  DescribeProgramCommands(w);
  w.Property<&CommandBuffer::commandCount>("commandCount");
  w.Property<&CommandBuffer::sizeInBytes>("sizeInBytes");
  w.AutoProperty<&CommandBuffer::name>("name");
}

/// The first `count` of the matrices; throws unless there are that many.
std::span<const Matrix4x4> FirstOf(const Array<Matrix4x4>& matrices, int count) {
  // A view of the script array, not a copy, so the result must not outlive the array. The callers
  // use it within a single draw call.
  const std::span<const Matrix4x4> all = matrices.span();
  // Has to run before the cast and before first: a negative count would become a huge size, and
  // asking a span for more than it holds is undefined behaviour. Of 10 matrices, a count of 4
  // gives those at index 0 to 3, and a count of 11 throws.
  CheckRange(0, count, all.size());
  return all.first(static_cast<size_t>(count));
}

// The draw options are filled by position as layer, camera, submesh and block, with the shadow
// mode as a fifth member that these rows leave at its default.
void DescribeMeshDraws(Wrap<Drawing>& w) {
  w.Static("DrawMesh(mesh, matrix, material)",
           [](MeshRef mesh, const Matrix4x4& matrix, MaterialRef material) {
             Drawing::DrawMesh(mesh, matrix, material);
           });
  w.Static("DrawMesh(mesh, matrix, material, layer, camera, subMesh, block)",
           [](MeshRef mesh, const Matrix4x4& matrix, MaterialRef material, int layer,
              const Ref<Camera>& camera, int subMesh, Block block) {
             Drawing::DrawMesh(mesh, matrix, material, {layer, camera, subMesh, block});
           });
  w.Static("DrawMeshInstanced(mesh, matrices, material)",
           [](MeshRef mesh, const Array<Matrix4x4>& matrices, MaterialRef material) {
             Drawing::DrawMeshInstanced(mesh, matrices.span(), material);
           });
  w.Static("DrawMeshInstanced(mesh, matrices, material, layer, camera, subMesh, block)",
           [](MeshRef mesh, const Array<Matrix4x4>& matrices, MaterialRef material, int layer,
              const Ref<Camera>& camera, int subMesh, Block block) {
             Drawing::DrawMeshInstanced(mesh, matrices.span(), material,
                                        {layer, camera, subMesh, block});
           });
}

void DescribeMoreMeshDraws(Wrap<Drawing>& w) {
  using CameraRef = const Ref<Camera>&;
  using Matrices = const Array<Matrix4x4>&;
  using Shadows = ShadowCastingMode;
  // The defaults are a null camera and submesh 0, so a script may stop after layer.
  StaticWithDefaults<nullptr, 0>(
      w, "DrawMesh(mesh, matrix, material, layer, camera, subMesh)",
      [](MeshRef mesh, const Matrix4x4& matrix, MaterialRef material, int layer, CameraRef camera,
         int subMesh) {
        Drawing::DrawMesh(mesh, matrix, material, {layer, camera, subMesh});
      });
  // Nothing here draws shadows, so whether a mesh receives them changes nothing.
  StaticWithDefaults<true>(
      w,
      "DrawMesh(mesh, matrix, material, layer, camera, subMesh, block, castShadows, "
      "receiveShadows)",
      [](MeshRef mesh, const Matrix4x4& matrix, MaterialRef material, int layer, CameraRef camera,
         int subMesh, Block block, bool castShadows, bool /*receiveShadows*/) {
        // The bool covers just On and Off. A script that wants another shadow mode uses the
        // overload below, which takes the mode itself and has the same signature text.
        Drawing::DrawMesh(
            mesh, matrix, material,
            {layer, camera, subMesh, block, castShadows ? Shadows::On : Shadows::Off});
      });
  w.Static(
      "DrawMesh(mesh, matrix, material, layer, camera, subMesh, block, castShadows, "
      "receiveShadows)",
      [](MeshRef mesh, const Matrix4x4& matrix, MaterialRef material, int layer, CameraRef camera,
         int subMesh, Block block, Shadows castShadows, bool /*receiveShadows*/) {
        Drawing::DrawMesh(mesh, matrix, material, {layer, camera, subMesh, block, castShadows});
      });
  // Position and rotation are turned into a matrix with a scale of one, since the C++ draw call
  // takes a matrix. The layer is set by name and the other options keep their defaults.
  w.Static(
      "DrawMesh(mesh, position, rotation, material, layer)",
      [](MeshRef mesh, Vector3 position, Quaternion rotation, MaterialRef material, int layer) {
        Drawing::DrawMesh(mesh, Matrix4x4::TRS(position, rotation, Vector3::one()), material,
                          {.layer = layer});
      });
  w.Static("DrawMesh(mesh, position, rotation, material, layer, camera, subMesh, block)",
           [](MeshRef mesh, Vector3 position, Quaternion rotation, MaterialRef material, int layer,
              CameraRef camera, int subMesh, Block block) {
             Drawing::DrawMesh(mesh, Matrix4x4::TRS(position, rotation, Vector3::one()), material,
                               {layer, camera, subMesh, block});
           });
  // The script order is submesh, material, matrices, while the C++ call takes matrices, material,
  // options. Naming subMesh in the options keeps it from being read as the layer, which is the
  // first member.
  w.Static("DrawMeshInstanced(mesh, subMesh, material, matrices)",
           [](MeshRef mesh, int subMesh, MaterialRef material, Matrices matrices) {
             Drawing::DrawMeshInstanced(mesh, matrices.span(), material, {.subMesh = subMesh});
           });
  // FirstOf throws when count is negative or larger than the array, so a bad count does not reach
  // the draw call.
  w.Static("DrawMeshInstanced(mesh, subMesh, material, matrices, count)",
           [](MeshRef mesh, int subMesh, MaterialRef material, Matrices matrices, int count) {
             Drawing::DrawMeshInstanced(mesh, FirstOf(matrices, count), material,
                                        {.subMesh = subMesh});
           });
  w.Static("DrawMeshInstanced(mesh, subMesh, material, matrices, count, block)",
           [](MeshRef mesh, int subMesh, MaterialRef material, Matrices matrices, int count,
              Block block) {
             Drawing::DrawMeshInstanced(mesh, FirstOf(matrices, count), material,
                                        {.subMesh = subMesh, .block = block});
           });
  // Layer and camera come last in the script signature but first in the options, and the submesh
  // comes second in the signature but third in the options. The braces put them in order.
  w.Static(
      "DrawMeshInstanced(mesh, subMesh, material, matrices, count, block, castShadows, "
      "receiveShadows, layer, camera)",
      [](MeshRef mesh, int subMesh, MaterialRef material, Matrices matrices, int count, Block block,
         Shadows castShadows, bool /*receiveShadows*/, int layer, CameraRef camera) {
        Drawing::DrawMeshInstanced(mesh, FirstOf(matrices, count), material,
                                   {layer, camera, subMesh, block, castShadows});
      });
  // The submesh is left to the C++ default; the next row exposes the function with its full
  // parameter list.
  w.Static("DrawMeshNow(mesh, matrix, material, pass)",
           [](MeshRef mesh, const Matrix4x4& matrix, MaterialRef material, int pass) {
             Drawing::DrawMeshNow(mesh, matrix, material, pass);
           });
  w.Static<&Drawing::DrawMeshNow>("DrawMeshNow(mesh, matrix, material, pass, subMesh)");
  w.Static("DrawMeshNow(mesh, position, rotation, material, pass)",
           [](MeshRef mesh, Vector3 position, Quaternion rotation, MaterialRef material, int pass) {
             Drawing::DrawMeshNow(mesh, Matrix4x4::TRS(position, rotation, Vector3::one()),
                                  material, pass);
           });
}

// TextureDrawing is filled in the order source rect, left, right, top, bottom, colour, material,
// pass. Rows that set a few members name them, and the longer ones go by position, so a change in
// member order has to be followed through this function.
void DescribeTextureDraws(Wrap<Drawing>& w) {
  using Draw = TextureDrawing;
  w.Static("DrawTexture(rect, texture)",
           [](Rect rect, Source texture) { Drawing::DrawTexture(rect, texture); });
  w.Static("DrawTexture(rect, texture, material)",
           [](Rect rect, Source texture, MaterialRef material) {
             Drawing::DrawTexture(rect, texture, {.material = material});
           });
  w.Static("DrawTexture(rect, texture, material, pass)",
           [](Rect rect, Source texture, MaterialRef material, int pass) {
             Drawing::DrawTexture(rect, texture, {.material = material, .pass = pass});
           });
  w.Static("DrawTexture(rect, texture, left, right, top, bottom)",
           [](Rect rect, Source texture, int left, int right, int top, int bottom) {
             Drawing::DrawTexture(rect, texture,
                                  Draw{.left = left, .right = right, .top = top, .bottom = bottom});
           });
  // Positional braces must fill the members before the ones of interest. The rect {0, 0, 1, 1} and
  // white stand in for the source and colour that this signature lacks, so that the material lands
  // in its own place.
  w.Static("DrawTexture(rect, texture, left, right, top, bottom, material)",
           [](Rect rect, Source texture, int left, int right, int top, int bottom,
              MaterialRef material) {
             Drawing::DrawTexture(
                 rect, texture, {{0, 0, 1, 1}, left, right, top, bottom, Color::white(), material});
           });
  w.Static("DrawTexture(rect, texture, left, right, top, bottom, material, pass)",
           [](Rect rect, Source texture, int left, int right, int top, int bottom,
              MaterialRef material, int pass) {
             Drawing::DrawTexture(
                 rect, texture,
                 {{0, 0, 1, 1}, left, right, top, bottom, Color::white(), material, pass});
           });
  w.Static("DrawTexture(rect, texture, source, left, right, top, bottom)",
           [](Rect rect, Source texture, Rect source, int left, int right, int top, int bottom) {
             Drawing::DrawTexture(rect, texture, {source, left, right, top, bottom});
           });
  // The source rect comes from the script here, but the colour is still missing and is passed as
  // white to reach the material after it.
  w.Static("DrawTexture(rect, texture, source, left, right, top, bottom, material)",
           [](Rect rect, Source texture, Rect source, int left, int right, int top, int bottom,
              MaterialRef material) {
             Drawing::DrawTexture(rect, texture,
                                  {source, left, right, top, bottom, Color::white(), material});
           });
  w.Static("DrawTexture(rect, texture, source, left, right, top, bottom, material, pass)",
           [](Rect rect, Source texture, Rect source, int left, int right, int top, int bottom,
              MaterialRef material, int pass) {
             Drawing::DrawTexture(
                 rect, texture, {source, left, right, top, bottom, Color::white(), material, pass});
           });
  // Differs from the material overload by the type of its last argument, a Color, and leaves
  // material and pass at their defaults.
  w.Static("DrawTexture(rect, texture, source, left, right, top, bottom, color)",
           [](Rect rect, Source texture, Rect source, int left, int right, int top, int bottom,
              Color color) {
             Drawing::DrawTexture(rect, texture, {source, left, right, top, bottom, color});
           });
  w.Static(
      "DrawTexture(rect, texture, source, left, right, top, bottom, color, material)",
      [](Rect rect, Source texture, Rect source, int left, int right, int top, int bottom,
         Color color, MaterialRef material) {
        Drawing::DrawTexture(rect, texture, {source, left, right, top, bottom, color, material});
      });
  w.Static("DrawTexture(rect, texture, source, left, right, top, bottom, color, material, pass)",
           [](Rect rect, Source texture, Rect source, int left, int right, int top, int bottom,
              Color color, MaterialRef material, int pass) {
             Drawing::DrawTexture(rect, texture,
                                  {source, left, right, top, bottom, color, material, pass});
           });
}

// These rows mirror DescribeTextureCommands with texture references in place of render target ids.
// Copies go to TextureCopy, while blits and conversions go to Drawing.
void DescribeTextureCopies(Wrap<Drawing>& w) {
  w.Static("Blit(source, destination, scale, offset)",
           [](Source from, Target to, Vector2 scale, Vector2 offset) {
             Drawing::Blit(from, to, {.scale = scale, .offset = offset});
           });
  w.Static("Blit(source, destination, sourceSlice, destinationSlice)",
           [](Source from, Target to, int sourceSlice, int destinationSlice) {
             Drawing::Blit(from, to,
                           {.sourceSlice = sourceSlice, .destinationSlice = destinationSlice});
           });
  w.Static("Blit(source, destination, material, pass, destinationSlice)",
           [](Source from, Target to, MaterialRef material, int pass, int destinationSlice) {
             Drawing::Blit(from, to, {.destinationSlice = destinationSlice}, material, pass);
           });
  w.Static("Blit(source, destination, scale, offset, sourceSlice, destinationSlice)",
           [](Source from, Target to, Vector2 scale, Vector2 offset, int sourceSlice,
              int destinationSlice) {
             Drawing::Blit(from, to, {scale, offset, sourceSlice, destinationSlice});
           });
  w.Static("CopyTexture(source, destination)",
           [](Source from, Source to) { TextureCopy::CopyAll(from, to); });
  // The braces describe the source as element, mip and region, with the last two left at their
  // defaults. The destination is given as separate arguments, here with mip 0 and a default
  // position.
  w.Static("CopyTexture(source, sourceElement, destination, destinationElement)",
           [](Source from, int fromElement, Source to, int toElement) {
             TextureCopy::Copy(from, {fromElement}, to, toElement, 0, {});
           });
  w.Static(
      "CopyTexture(source, sourceElement, sourceMip, destination, destinationElement, "
      "destinationMip)",
      [](Source from, int fromElement, int fromMip, Source to, int toElement, int toMip) {
        TextureCopy::Copy(from, {fromElement, fromMip}, to, toElement, toMip, {});
      });
  // Groups the integers as the CommandBuffer overload does: four for the source rectangle, two for
  // the destination corner. The source element and mip share the braces with the rectangle.
  w.Static(
      "CopyTexture(source, sourceElement, sourceMip, x, y, width, height, destination, "
      "destinationElement, destinationMip, destinationX, "
      "destinationY)",
      [](Source from, int fromElement, int fromMip, int x, int y, int width, int height, Source to,
         int toElement, int toMip, int toX, int toY) {
        TextureCopy::Copy(from, {fromElement, fromMip, RectInt{x, y, width, height}}, to, toElement,
                          toMip, {toX, toY});
      });
  // Returns the result of the conversion to the script, unlike the CommandBuffer rows of this
  // name, whose short form returns nothing.
  w.Static("ConvertTexture(source, destination)",
           [](Source from, Source to) { return Drawing::ConvertTexture(from, 0, to, 0); });
  w.Static<&Drawing::ConvertTexture>(
      "ConvertTexture(source, sourceElement, destination, destinationElement)");
}

// The C++ functions take a DrawItem where the script gives a bare material, so the lambdas wrap it
// in an item with the other members at their defaults. Instance count and args offset are left to
// the C++ defaults in the shorter forms.
void DescribeProceduralDraws(Wrap<Drawing>& w) {
  using Args = const Ref<GraphicsBuffer>&;
  w.Static("DrawProceduralNow(material, pass, topology, vertexCount)",
           [](MaterialRef material, int pass, MeshTopology topology, int vertexCount) {
             Drawing::DrawProceduralNow(DrawItem{.material = material}, pass, topology,
                                        vertexCount);
           });
  w.Static("DrawProceduralNow(material, pass, topology, vertexCount, instanceCount)",
           [](MaterialRef material, int pass, MeshTopology topology, int vertexCount,
              int instanceCount) {
             Drawing::DrawProceduralNow(DrawItem{.material = material}, pass, topology, vertexCount,
                                        instanceCount);
           });
  w.Static("DrawProceduralIndirectNow(material, pass, topology, args)",
           [](MaterialRef material, int pass, MeshTopology topology, Args args) {
             Drawing::DrawProceduralIndirectNow(DrawItem{.material = material}, pass, topology,
                                                args);
           });
  w.Static("DrawProceduralIndirectNow(material, pass, topology, args, argsOffset)",
           [](MaterialRef material, int pass, MeshTopology topology, Args args, int argsOffset) {
             Drawing::DrawProceduralIndirectNow(DrawItem{.material = material}, pass, topology,
                                                args, argsOffset);
           });
  w.Static<&Drawing::CopyBuffer>("CopyBuffer(source, destination)");
}

void DescribeMoreTargets(Wrap<Drawing>& w) {
  using Buffer = RenderBuffer;
  StaticWithDefaults<0>(w, "SetRenderTarget(color, mipLevel, face, depthSlice)",
                        [](Target color, int mip, CubeFace face, int slice) {
                          // A null texture is accepted here and becomes a default RenderBuffer;
                          // the test keeps buffer() from being called through null. The depth
                          // buffer passed on the next line is a default one too.
                          const Buffer buffer = color ? color->buffer() : Buffer();
                          Drawing::SetRenderTarget(SetupOf({buffer}, {}, mip, face, slice));
                        });
  // Takes buffers instead of a texture, so there is no null to test for. The colour goes into the
  // setup as a list of one.
  StaticWithDefaults<0, CubeFace::PositiveX, 0>(
      w, "SetRenderTarget(color, depth, mipLevel, face, depthSlice)",
      [](Buffer color, Buffer depth, int mip, CubeFace face, int slice) {
        Drawing::SetRenderTarget(SetupOf({color}, depth, mip, face, slice));
      });
  w.Static("SetRenderTarget(colors, depth)", [](const Array<Buffer>& colors, Buffer depth) {
    const std::span<const Buffer> buffers = ElementsOf(colors);
    // The inner braces call the range constructor of std::vector, which copies the buffers out of
    // the script array; the setup thus owns its list. Mip level, face and slice come from the
    // defaults of SetupOf.
    Drawing::SetRenderTarget(SetupOf({buffers.begin(), buffers.end()}, depth));
  });
  w.Property<&Drawing::activeColorBuffer>("activeColorBuffer");
  w.Property<&Drawing::activeDepthBuffer>("activeDepthBuffer");
  w.Static<&Drawing::CreateGraphicsFence>("CreateGraphicsFence");
  w.Static<&Drawing::WaitOnGraphicsFence>("WaitOnGraphicsFence(fence)");
}

void Describe(Wrap<Drawing>& w) {
  using Offsets = const std::vector<Vector2>&;
  DescribeMeshDraws(w);
  DescribeMoreMeshDraws(w);
  DescribeTextureDraws(w);
  DescribeTextureCopies(w);
  DescribeMoreTargets(w);
  DescribeProceduralDraws(w);
  // These draw into the active render texture, or the screen.
  w.Static("Blit(source, material)", [](Source from, MaterialRef material) {
    // The active texture is looked up at each call and not when the row is added, so the blit
    // follows whatever is active at that moment.
    Drawing::Blit(from, RenderTexture::active(), material);
  });
  w.Static("Blit(source, material, pass)", [](Source from, MaterialRef material, int pass) {
    Drawing::Blit(from, RenderTexture::active(), material, pass);
  });
  w.Static<Overload<TargetClearFlags, Color, float, uint32_t>(&Drawing::ClearRenderTarget)>(
      "ClearRenderTarget(flags, color, depth, stencil)");
  w.Static("Blit(source, destination)", [](Source from, Target to) { Drawing::Blit(from, to); });
  w.Static("Blit(source, destination, material)",
           [](Source from, Target to, MaterialRef material) { Drawing::Blit(from, to, material); });
  w.Static<Overload<Source, Target, MaterialRef, int>(&Drawing::Blit)>(
      "Blit(source, destination, material, pass)");
  w.Static("BlitMultiTap(source, destination, material, offsets)",
           [](Source from, Target to, MaterialRef material, Offsets offsets) {
             Drawing::BlitMultiTap(from, to, material, offsets);
           });
  // The script gives the pass before the offsets, the C++ function after them, so the last two
  // arguments change places. The row above omits the pass and relies on its C++ default.
  w.Static("BlitMultiTap(source, destination, material, pass, offsets)",
           [](Source from, Target to, MaterialRef material, int pass, Offsets offsets) {
             Drawing::BlitMultiTap(from, to, material, offsets, pass);
           });
  // The setup and binding forms are separate overloads of one name, so both rows state the
  // parameter type to choose between them.
  w.Static<Overload<const RenderTargetSetup&>(&Drawing::SetRenderTarget)>("SetRenderTarget(setup)");
  w.Static<Overload<const RenderTargetBinding&>(&Drawing::SetRenderTarget)>(
      "SetRenderTarget(binding)");
  w.Static("SetRenderTarget(color)", [](Target color) { Drawing::SetRenderTarget(color); });
  w.Static<Overload<Target, int>(&Drawing::SetRenderTarget)>("SetRenderTarget(color, mipLevel)");
  w.Static("ClearRenderTarget(clearDepth, clearColor, color)",
           [](bool clearDepth, bool clearColor, Color color) {
             Drawing::ClearRenderTarget(clearDepth, clearColor, color);
           });
  w.Static<Overload<bool, bool, Color, float>(&Drawing::ClearRenderTarget)>(
      "ClearRenderTarget(clearDepth, clearColor, color, depth)");
  w.Static<&Drawing::ExecuteCommandBuffer>("ExecuteCommandBuffer(buffer)");
  w.Static<&Drawing::CaptureScreen>("CaptureScreen");
  w.Static<&Drawing::SaveScreenshot>("SaveScreenshot(path)");
}

}  // namespace

// The one function here with external linkage, since the rest sits in an unnamed namespace.
// Describe names several overloads, and the type given to Add selects the one whose parameter is
// the matching Wrap. A new type needs both a Describe overload above and a line here.
void AddCommandRows(Rows& rows) {
  rows.Add<RenderTargetId>(Describe);
  rows.Add<RenderTargetBinding>(Describe);
  rows.Add<RenderTargetSetup>(Describe);
  rows.Add<CommandBuffer>(Describe);
  rows.Add<Drawing>(Describe);
}

}  // namespace kr
