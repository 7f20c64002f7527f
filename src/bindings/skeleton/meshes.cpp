/*
 * Describes to scripts the mesh generator, its settings and buffers, and the instructions that
 * divide a skeleton's slots into submeshes. RendererInstruction links the steps: the planning
 * calls and the build calls both take one, and the write calls then take the mesh. The planning
 * functions and FillLocalMesh are free functions in the runtime but are listed as statics of
 * MeshGenerator. AddSkeletonMeshRows registers the five types and the listener for finished
 * buffers.
 */
#include "bindings/invokers/typed_invoker.h"
#include "bindings/skeleton/nested_members.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/packages/skeletal/mesh/attachment_meshes.h"
#include "platform/packages/skeletal/mesh/mesh_generator.h"
#include "platform/packages/skeletal/mesh/mesh_planning.h"

namespace kr::skeletal {
namespace {

using Settings = MeshGenerator::Settings;

void Describe(Wrap<MeshGenerator>& w) {
  using Target = const Ref<Mesh>&;
  using SetupPose = const Ref<SkeletonData>&;
  w.Constructor<>();
  w.Static<&PlanSingleSubmesh>("PlanSingleSubmesh(instruction, skeleton, material)");
  // The label is two adjacent literals that the compiler joins, so the space that ends the first
  // one is needed to keep the last two names apart.
  w.Static<&PlanSubmeshes>(
      "PlanSubmeshes(instruction, skeleton, slotMaterials, separators, forOverride, "
      "immutableTriangles)");
  w.Static<&ReplaceMaterials>("ReplaceMaterials(submeshes, replacements)");
  w.Method<&MeshGenerator::Begin>("Begin", 3556519338);
  w.Method<&MeshGenerator::AddSubmesh>("AddSubmesh(submesh, updateTriangles)");
  w.Method<&MeshGenerator::Build>("Build(instruction, updateTriangles)");
  // Scripts built against earlier versions call the array form by its first name, which no longer
  // says what it does: it clips like the other forms.
  w.Method<&MeshGenerator::BuildIntoArrays>("BuildUnclipped(instruction, updateTriangles)")
      .Remarks("Builds into the generator's arrays, clipping as the settings say, like Build.");
  w.Method<&MeshGenerator::ScaleVertices>("ScaleVertices(factor)");
  w.Method<&MeshGenerator::WriteVertices>("WriteVertices(mesh)");
  w.Method<&MeshGenerator::WriteLateVertices>("WriteLateVertices(mesh)");
  w.Method<&MeshGenerator::WriteTriangles>("WriteTriangles(mesh)");
  w.Method<&MeshGenerator::WriteTrianglesAsOne>("WriteTrianglesAsOne(mesh)");
  w.Method<&MeshGenerator::ReserveVertices>(
      "ReserveVertices(count, withSecondColors, withTangents, withNormals)");
  w.Method<&MeshGenerator::TrimExcess>("TrimExcess", 2207953881);
  // FillLocalMesh is overloaded on the kind of attachment, so each row spells out its parameters.
  // A region needs only the mesh and itself, while a mesh attachment also takes the skeleton data,
  // here under the alias SetupPose.
  w.Static<Overload<Target, const Ref<RegionAttachment>&>(&FillLocalMesh)>(
      "FillLocalMesh(mesh, region)", 20521361);
  w.Static<Overload<Target, const Ref<MeshAttachment>&, SetupPose>(&FillLocalMesh)>(
      "FillLocalMesh(mesh, attachment, data)", 2135336393);
  // The vertex count and the buffers are registered without setters, while settings is a field.
  w.Property<&MeshGenerator::vertexCount>("VertexCount", 1838994024);
  w.Property<&MeshGenerator::buffers>("Buffers", 2277558897);
  w.Field<&MeshGenerator::settings>("settings", 1538591584);
}

// Settings is the alias for MeshGenerator::Settings declared above. Default has no setter. The
// seven field labels also occur among the fields of SkeletonRenderer, so renaming one for scripts
// means changing two tables.
void Describe(Wrap<Settings>& w) {
  w.Property<&Settings::Default>("Default", 3064277302);
  w.Field<&Settings::useClipping>("useClipping");
  w.Field<&Settings::depthSpacing>("depthSpacing");
  w.Field<&Settings::premultiplyColors>("premultiplyColors");
  w.Field<&Settings::tintBlack>("tintBlack");
  w.Field<&Settings::calculateTangents>("calculateTangents");
  w.Field<&Settings::addNormals>("addNormals");
  w.Field<&Settings::immutableTriangles>("immutableTriangles");
}

// No constructor is listed for this type or for SubmeshInstruction, so these tables alone give
// scripts no way to create either, unlike RendererInstruction.
void Describe(Wrap<MeshBuffers>& w) {
  w.Field<&MeshBuffers::vertexCount>("vertexCount");
  w.Field<&MeshBuffers::positions>("positions");
  w.Field<&MeshBuffers::textureCoordinates>("textureCoordinates", 2650819138);
  w.Field<&MeshBuffers::colors>("colors", 4240657676);
  w.Field<&MeshBuffers::generator>("generator", 40334915);
}

void Describe(Wrap<RendererInstruction>& w) {
  w.Constructor<>();
  w.Method<&RendererInstruction::Clear>("Clear");
  w.Method<&RendererInstruction::Dispose>("Dispose");
  // CopyRange takes a start and an end besides its source, while CopyFrom takes only the other
  // instruction.
  w.Method<&RendererInstruction::CopyRange>("CopyRange(source, start, end)", 920820191);
  w.Method<&RendererInstruction::CopyFrom>("CopyFrom(other)", 1549848087);
  // The comparison is static: both instructions are arguments, and neither is the object the call
  // is made on.
  w.Static<&RendererInstruction::GeometryDiffers>("GeometryDiffers(first, second)", 1146211325);
  w.Field<&RendererInstruction::submeshes>("submeshes", 4285000304);
  w.Field<&RendererInstruction::immutableTriangles>("immutableTriangles");
  // The clipping flag has a different label on each level: hasActiveClipping for the whole
  // instruction and hasClipping for a single submesh. The label rawVertexCount is the same on
  // both, so check which object a script reads it from.
  w.Field<&RendererInstruction::hasActiveClipping>("hasActiveClipping");
  w.Field<&RendererInstruction::rawVertexCount>("rawVertexCount");
  w.Field<&RendererInstruction::attachments>("attachments", 1016217394);
}

void Describe(Wrap<SubmeshInstruction>& w) {
  DescribeText(w);
  // SlotCount is a property without a setter, whereas the two slot bounds below it are fields.
  w.Property<&SubmeshInstruction::slotCount>("SlotCount", 2135442648);
  w.Field<&SubmeshInstruction::skeleton>("skeleton", 3333104165);
  w.Field<&SubmeshInstruction::startSlot>("startSlot");
  w.Field<&SubmeshInstruction::endSlot>("endSlot");
  w.Field<&SubmeshInstruction::material>("material");
  w.Field<&SubmeshInstruction::forceSeparate>("forceSeparate");
  w.Field<&SubmeshInstruction::earlierClippingSlot>("earlierClippingSlot");
  w.Field<&SubmeshInstruction::rawTriangleCount>("rawTriangleCount");
  w.Field<&SubmeshInstruction::rawVertexCount>("rawVertexCount");
  w.Field<&SubmeshInstruction::rawFirstVertexIndex>("rawFirstVertexIndex");
  w.Field<&SubmeshInstruction::hasClipping>("hasClipping");
}

}  // namespace

// Each Add picks its Describe overload by the type argument. Settings goes in as a type of its
// own, so its table is separate from that of the generator that contains it.
void AddSkeletonMeshRows(Rows& rows) {
  rows.Add<MeshGenerator>(Describe);
  rows.Add<Settings>(Describe);
  rows.Add<MeshBuffers>(Describe);
  rows.Add<RendererInstruction>(Describe);
  rows.Add<SubmeshInstruction>(Describe);
  // The listener is a delegate and has no Describe overload; its label gives only the parameter of
  // the call.
  AddDelegate<MeshBuffersListener>(rows, "(buffers)", 384301120);
}

}  // namespace kr::skeletal
