/*
 * Makes the baked animation types and their members available to scripts under the names written
 * here. A Describe overload fills the Wrap of one type with its constructor, fields, properties
 * and methods. The overloads share one name and differ in their parameter, so the type given to
 * Add decides which of them is passed on. They sit in an unnamed namespace, which leaves
 * AddBakedAnimationRows as the way in from outside.
 */
#include "bindings/wrap/rows.h"
#include "framework/components/baked/baked_animation_clip.h"
#include "framework/components/baked/baked_animation_model.h"
#include "framework/components/baked/baked_animation_player.h"
#include "framework/components/baked/baked_animation_update_facade.h"
#include "framework/components/baked/baked_frame_info.h"
#include "framework/components/baked/sequence_play_animation_component.h"
#include "framework/components/baked/sub_mesh_triangle.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {
namespace {

void Describe(Wrap<SubMeshTriangle>& w) {
  w.Constructor<>();
  // BakedAnimationModel::triangles carries the same name and the same number, so a number is not
  // unique across types.
  w.Field<&SubMeshTriangle::triangles>("triangles", 3895408993);
}

void Describe(Wrap<BakedAnimationClip>& w) {
  w.Constructor<>();
  // A property with one accessor has no setter, so scripts can read length here but not assign it.
  // The members below are bound as fields instead.
  w.Property<&BakedAnimationClip::length>("length", 2037588116);
  w.Field<&BakedAnimationClip::clipName>("clipName");
  w.Field<&BakedAnimationClip::frames>("frames", 2524745044);
  w.Field<&BakedAnimationClip::fps>("fps");
  w.Field<&BakedAnimationClip::speed>("speed");
  w.Field<&BakedAnimationClip::loop>("loop");
}

void Describe(Wrap<BakedFrameInfo>& w) {
  w.Constructor<>();
  w.Field<&BakedFrameInfo::vertices>("vertices");
  w.Field<&BakedFrameInfo::mesh>("mesh", 2420697311);
}

void Describe(Wrap<BakedAnimationModel>& w) {
  w.Constructor<>();
  w.Field<&BakedAnimationModel::uv>("uv", 2650819138);
  w.Field<&BakedAnimationModel::triangles>("triangles", 3895408993);
  w.Field<&BakedAnimationModel::subMeshTriangles>("subMeshTriangles", 2227730441);
}

void Describe(Wrap<BakedAnimationPlayer>& w) {
  w.Constructor<>();
  // The brackets in a label hold the parameter names in call order. A method that takes nothing is
  // written without brackets, as Stop is below.
  w.Method<&BakedAnimationPlayer::GetClip>("GetClip(clipName)", 3946951116);
  w.Method<&BakedAnimationPlayer::SetRuntimeClipSpeed>("SetRuntimeClipSpeed(clipName, factor)",
                                                       3947553791);
  w.Method<&BakedAnimationPlayer::GetRuntimeClipSpeed>("GetRuntimeClipSpeed(clipName)", 2260046804);
  w.Method<&BakedAnimationPlayer::GetRuntimeClipLength>("GetRuntimeClipLength(clipName)",
                                                        1136904044);
  w.Method<&BakedAnimationPlayer::Play>("Play(clipName, time)", 2625180543);
  w.Method<&BakedAnimationPlayer::Stop>("Stop", 4290620447);
  w.Method<&BakedAnimationPlayer::Pause>("Pause", 2385854841);
  w.Method<&BakedAnimationPlayer::Resume>("Resume", 1966638793);
  // Neither of these two has a setter here; a script influences playback by calling methods such
  // as Play or Pause.
  w.Property<&BakedAnimationPlayer::currentClip>("currentClip", 3447828467);
  w.Property<&BakedAnimationPlayer::currentFrame>("currentFrame", 3247483805);
  w.Field<&BakedAnimationPlayer::defaultClip>("defaultClip");
  w.Field<&BakedAnimationPlayer::clips>("clips", 3755167242);
  w.Field<&BakedAnimationPlayer::model>("model", 3158066589);
}

void Describe(Wrap<BakedAnimationUpdateFacade>& w) {
  w.Constructor<>();
  // Bound with Static because the function is called without a receiver; Method would expect an
  // instance as its first argument.
  w.Static<&BakedAnimationUpdateFacade::ClearAllMesh>("ClearAllMesh", 2407920813);
  w.Field<&BakedAnimationUpdateFacade::allMeshes>("allMeshes", 2358255630);
  w.Field<&BakedAnimationUpdateFacade::updateEvent>("updateEvent", 3918351462);
}

void Describe(Wrap<SequencePlayAnimationComponent>& w) {
  w.Constructor<>();
  w.Field<&SequencePlayAnimationComponent::player>("player", 1434748534);
  w.Field<&SequencePlayAnimationComponent::animationQueue>("animationQueue", 1508424589);
  w.Field<&SequencePlayAnimationComponent::cyclePerAction>("cyclePerAction");
}

}  // namespace

// A new type needs two things: a Describe overload above and a line here. An overload without a
// line is never used, and a line that passes Describe for a type without an overload does not
// compile.
void AddBakedAnimationRows(Rows& rows) {
  rows.Add<SubMeshTriangle>(Describe);
  rows.Add<BakedAnimationClip>(Describe);
  rows.Add<BakedFrameInfo>(Describe);
  rows.Add<BakedAnimationModel>(Describe);
  rows.Add<BakedAnimationPlayer>(Describe);
  rows.Add<BakedAnimationUpdateFacade>(Describe);
  rows.Add<SequencePlayAnimationComponent>(Describe);
}

}  // namespace kr
