/*
 * Adapts the many overloads of mesh drawing that scripts can call to two functions of
 * EngineExtensions, DrawMesh and DrawMeshInstanced. The templates Instanced, AtPose and AtMatrix
 * take the required arguments first and then a list of option types, one for each optional
 * parameter. RequestOf folds those options into a Request, which carries the settings to the draw.
 * The Describe functions register each combination under its label and number, and
 * AddDrawingUtilityRows adds them along with the two smaller utility types.
 */
#include <optional>
#include <span>

#include "base/array.h"
#include "base/list.h"
#include "bindings/wrap/rows.h"
#include "framework/components/extensions/debug_draw_util.h"
#include "framework/components/extensions/engine_extensions.h"
#include "framework/components/extensions/gizmos_util.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/transform.h"

namespace kr {
namespace {

using Meshes = const Array<Ref<Mesh>>&;
using Materials = const Array<Ref<Material>>&;
using Matrices = const Array<Matrix4x4>&;
using MatrixList = const ListRef<Matrix4x4>&;

/// What the optional parameters of a draw add up to.
struct Request : DrawOptions {
  // Left empty when an overload has no count parameter, which differs from a count of zero: empty
  // means all the matrices, zero means none of them.
  std::optional<int> count;
};

// The overloads differ in the optional parameters that they end with. Each of these stands for one.

template <class T, auto Field>
struct Stored {
  using Parameter = T;
  // Field is a pointer to a member, so one template serves every option that is kept. T may be a
  // reference, as it is for Viewer and Block, and the argument then arrives without a copy.
  static void Apply(Request& request, T value) { request.*Field = value; }
};

/// The pipeline has neither shadows to receive nor probes that light anything.
template <class T>
struct Ignored {
  using Parameter = T;
  // The parameter still has its place in the signature, so the overload accepts the argument, but
  // the Request is left as it was.
  static void Apply(Request& /*request*/, T /*value*/) {}
};

using Count = Stored<int, &Request::count>;
using Layer = Stored<int, &Request::layer>;
using SubMesh = Stored<int, &Request::subMesh>;
using Viewer = Stored<const Ref<Camera>&, &Request::camera>;
using Block = Stored<const Ref<MaterialPropertyBlock>&, &Request::block>;
using Shadows = Stored<ShadowCastingMode, &Request::shadowCastingMode>;
using Casts = Ignored<bool>;
using Receives = Ignored<bool>;
using UsesProbes = Ignored<bool>;
using ProbeUsage = Ignored<LightProbeUsage>;
using Anchor = Ignored<const Ref<Transform>&>;

// The two packs expand in step, so the first value goes to the first option, and so on from left
// to right. The option types must be spelled out, since they cannot be deduced from
// Options::Parameter. Instanced<Matrices, Count, Block> thus runs RequestOf<SubMesh, Count,
// Block>(subMesh, count, properties).
template <class... Options>
Request RequestOf(typename Options::Parameter... values) {
  // Options that the overload does not name keep the values of a default-constructed Request.
  Request request;
  (Options::Apply(request, values), ...);
  return request;
}

// Both SpanOf overloads return a view that owns nothing, so the matrices must outlive its use.
// Having one for arrays and one for lists lets Instanced treat the two alike.
std::span<const Matrix4x4> SpanOf(Matrices matrices) {
  return matrices.span();
}

std::span<const Matrix4x4> SpanOf(MatrixList matrices) {
  return matrices->span();
}

// Instances is given explicitly, either as Matrices or as MatrixList, and its type selects the
// SpanOf overload. The sub-mesh is a required argument here, so it is placed ahead of the optional
// ones.
template <class Instances, class... Options>
void Instanced(Meshes meshes, int meshIndex, int subMesh, Materials materials, int materialIndex,
               Instances instances, typename Options::Parameter... values) {
  const Request request = RequestOf<SubMesh, Options...>(subMesh, values...);
  const std::span<const Matrix4x4> all = SpanOf(instances);
  // With five matrices and no count this gives 5; with a count of 3 the span is cut to the first
  // three.
  const int count = request.count.value_or(all.size());
  // The check has to precede all.first, whose behaviour is undefined for a count beyond the size.
  // A negative count would turn into a huge unsigned one there.
  CheckRange(0, count, all.size());
  EngineExtensions::DrawMeshInstanced(meshes, meshIndex, materials, materialIndex, all.first(count),
                                      request);
}

// Builds the matrix from position and rotation with a scale of one, so meshes drawn this way keep
// their own size. The layer is required and therefore leads the options.
template <class... Options>
void AtPose(Meshes meshes, int meshIndex, Vector3 position, Quaternion rotation,
            Materials materials, int materialIndex, int layer,
            typename Options::Parameter... values) {
  EngineExtensions::DrawMesh(meshes, meshIndex, materials, materialIndex,
                             Matrix4x4::TRS(position, rotation, Vector3::one()),
                             RequestOf<Layer, Options...>(layer, values...));
}

// Draws once, with the single matrix found at matrixIndex; the rest of the array is not used.
// Apart from where the matrix comes from, it matches AtPose.
template <class... Options>
void AtMatrix(Meshes meshes, int meshIndex, Matrices matrices, int matrixIndex, Materials materials,
              int materialIndex, int layer, typename Options::Parameter... values) {
  EngineExtensions::DrawMesh(meshes, meshIndex, materials, materialIndex, matrices[matrixIndex],
                             RequestOf<Layer, Options...>(layer, values...));
}

// Each form extends the one before it by one option at the end. The option types must follow the
// order of the names in the label: Count, Layer and SubMesh all take an int, so swapping two of
// them would still compile but store the values in the wrong fields.
void DescribeInstancedDraws(Wrap<EngineExtensions>& w) {
  w.Static<&Instanced<Matrices>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances)",
      1948488788);
  w.Static<&Instanced<Matrices, Count>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, count)",
      7894457);
  w.Static<&Instanced<Matrices, Count, Block>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, count, "
      "properties)",
      583907288);
  w.Static<&Instanced<Matrices, Count, Block, Shadows>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, count, "
      "properties, "
      "castShadows)",
      1715124825);
  // Receives is an ignored option, so this form draws just as the previous one does; it exists so
  // that calls with the extra argument find a match.
  w.Static<&Instanced<Matrices, Count, Block, Shadows, Receives>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, count, "
      "properties, "
      "castShadows, receiveShadows)",
      1244518050);
  w.Static<&Instanced<Matrices, Count, Block, Shadows, Receives, Layer>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, count, "
      "properties, "
      "castShadows, receiveShadows, layer)",
      1286676817);
  w.Static<&Instanced<Matrices, Count, Block, Shadows, Receives, Layer, Viewer>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, count, "
      "properties, "
      "castShadows, receiveShadows, layer, camera)",
      3606817749);
  w.Static<&Instanced<Matrices, Count, Block, Shadows, Receives, Layer, Viewer, ProbeUsage>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, count, "
      "properties, "
      "castShadows, receiveShadows, layer, camera, lightProbeUsage)",
      415342278);
  // Shares its label with the first array form; the parameter type and the number differ. None of
  // the list forms has a count, so they always draw the whole list.
  w.Static<&Instanced<MatrixList>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances)",
      2230644931);
  w.Static<&Instanced<MatrixList, Block>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, "
      "properties)",
      2169321541);
  w.Static<&Instanced<MatrixList, Block, Shadows>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, "
      "properties, "
      "castShadows)",
      2309296503);
  w.Static<&Instanced<MatrixList, Block, Shadows, Receives>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, "
      "properties, "
      "castShadows, receiveShadows)",
      3981194741);
  w.Static<&Instanced<MatrixList, Block, Shadows, Receives, Layer>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, "
      "properties, "
      "castShadows, receiveShadows, layer)",
      1866419125);
  w.Static<&Instanced<MatrixList, Block, Shadows, Receives, Layer, Viewer>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, "
      "properties, "
      "castShadows, receiveShadows, layer, camera)",
      2711364621);
  w.Static<&Instanced<MatrixList, Block, Shadows, Receives, Layer, Viewer, ProbeUsage>>(
      "DrawMeshInstanced(meshes, meshIndex, subMesh, materials, materialIndex, instances, "
      "properties, "
      "castShadows, receiveShadows, layer, camera, lightProbeUsage)",
      2339742363);
}

void Describe(Wrap<EngineExtensions>& w) {
  DescribeInstancedDraws(w);
  // With an empty option list only the layer is set in the Request.
  w.Static<&AtPose<>>(
      "DrawMesh(meshes, meshIndex, position, rotation, materials, materialIndex, layer)",
      3345562048);
  w.Static<&AtPose<Viewer>>(
      "DrawMesh(meshes, meshIndex, position, rotation, materials, materialIndex, layer, camera)",
      1414778029);
  w.Static<&AtPose<Viewer, SubMesh>>(
      "DrawMesh(meshes, meshIndex, position, rotation, materials, materialIndex, layer, camera, "
      "subMesh)",
      2455955101);
  w.Static<&AtPose<Viewer, SubMesh, Block>>(
      "DrawMesh(meshes, meshIndex, position, rotation, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties)",
      3259824123);
  // The castShadows of this form is a bool, which Casts ignores. The form further down with the
  // same label takes a ShadowCastingMode, which Shadows stores, so the two are not
  // interchangeable.
  w.Static<&AtPose<Viewer, SubMesh, Block, Casts>>(
      "DrawMesh(meshes, meshIndex, position, rotation, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows)",
      43297012);
  w.Static<&AtPose<Viewer, SubMesh, Block, Casts, Receives>>(
      "DrawMesh(meshes, meshIndex, position, rotation, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows, receiveShadows)",
      804926454);
  w.Static<&AtPose<Viewer, SubMesh, Block, Shadows>>(
      "DrawMesh(meshes, meshIndex, position, rotation, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows)",
      3310860060);
  w.Static<&AtPose<Viewer, SubMesh, Block, Shadows, Receives>>(
      "DrawMesh(meshes, meshIndex, position, rotation, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows, receiveShadows)",
      2927273990);
  w.Static<&AtPose<Viewer, SubMesh, Block, Shadows, Receives, Anchor>>(
      "DrawMesh(meshes, meshIndex, position, rotation, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows, receiveShadows, probeAnchor)",
      3088375745);
  // From here the AtPose series is repeated with AtMatrix, where matrices and matrixIndex replace
  // position and rotation. Three more forms with light probe arguments come at the end.
  w.Static<&AtMatrix<>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer)",
      4157715135);
  w.Static<&AtMatrix<Viewer>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer, camera)",
      1601247934);
  w.Static<&AtMatrix<Viewer, SubMesh>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer, camera, "
      "subMesh)",
      1130895785);
  w.Static<&AtMatrix<Viewer, SubMesh, Block>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties)",
      160104612);
  w.Static<&AtMatrix<Viewer, SubMesh, Block, Casts>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows)",
      2717263838);
  w.Static<&AtMatrix<Viewer, SubMesh, Block, Casts, Receives>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows, receiveShadows)",
      3131923230);
  w.Static<&AtMatrix<Viewer, SubMesh, Block, Shadows>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows)",
      3386889429);
  w.Static<&AtMatrix<Viewer, SubMesh, Block, Shadows, Receives>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows, receiveShadows)",
      1902317605);
  w.Static<&AtMatrix<Viewer, SubMesh, Block, Shadows, Receives, Anchor>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows, receiveShadows, probeAnchor)",
      3392348048);
  // This form and the next differ only in the type of their last argument, a bool or a
  // LightProbeUsage. Both are ignored, as is the anchor, so either yields the same Request as the
  // form that ends with castShadows as a mode.
  w.Static<&AtMatrix<Viewer, SubMesh, Block, Shadows, Receives, Anchor, UsesProbes>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows, receiveShadows, probeAnchor, useLightProbes)",
      2683241665);
  w.Static<&AtMatrix<Viewer, SubMesh, Block, Shadows, Receives, Anchor, ProbeUsage>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows, receiveShadows, probeAnchor, lightProbeUsage)",
      3614067796);
  // The bool variant of castShadows is followed directly by useLightProbes, with no anchor between
  // them. All three trailing arguments are ignored.
  w.Static<&AtMatrix<Viewer, SubMesh, Block, Casts, Receives, UsesProbes>>(
      "DrawMesh(meshes, meshIndex, matrices, matrixIndex, materials, materialIndex, layer, camera, "
      "subMesh, "
      "properties, castShadows, receiveShadows, useLightProbes)",
      1953089006);
}

// The only one of the three types here that gets a Constructor entry; its drawing functions are
// static all the same.
void Describe(Wrap<DebugDrawUtil>& w) {
  w.Constructor<>();
  w.Static<&DebugDrawUtil::DrawCircle>("DrawCircle(center, radius, color)", 3321557939);
  w.Static<&DebugDrawUtil::DrawRect>("DrawRect(center, sizeX, sizeZ, color)", 2184973004);
}

void Describe(Wrap<GizmosUtil>& w) {
  w.Static<&GizmosUtil::ShouldRenderGizmos>("ShouldRenderGizmos", 1291298178);
}

}  // namespace

// The type argument of each Add selects the Describe overload. DescribeInstancedDraws is not
// registered itself, as the overload for EngineExtensions calls it.
void AddDrawingUtilityRows(Rows& rows) {
  rows.Add<EngineExtensions>(Describe);
  rows.Add<DebugDrawUtil>(Describe);
  rows.Add<GizmosUtil>(Describe);
}

}  // namespace kr
