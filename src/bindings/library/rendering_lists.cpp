/*
 * Registers the collections, the optional and the delegate types that rendering code shares with
 * scripts. Lists come first, then one dictionary and one optional, then the delegates that no list
 * here brings along.
 */
#include "bindings/library/list_family.h"
#include "bindings/library/optional_family.h"
#include "bindings/library/table_families.h"
#include "platform/engine/rendering/commands/draw_settings.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/compute/readback_request.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"
#include "platform/engine/rendering/lighting/spherical_harmonics.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/textures/sprite.h"

namespace kr {

void AddRenderingListRows(Rows& rows) {
  AddList<Ref<Camera>>(rows);
  AddList<Ref<Material>>(rows);
  AddList<Ref<Mesh>>(rows);
  AddList<Ref<Renderer>>(rows);
  AddList<Ref<Shader>>(rows);
  AddList<Ref<Sprite>>(rows);
  // From here on the elements are held directly, not through a Ref.
  AddList<BoneWeight>(rows);
  AddList<ReflectionProbeBlendInfo>(rows);
  AddList<SphericalHarmonics>(rows);
  AddList<VertexAttributeDescriptor>(rows);
  // Unlike AddList, this adds a single row and no delegate types.
  AddDictionary<Ref<Material>, Ref<Material>>(rows);
  AddOptional<RenderQueueRange>(rows);

  // A list of T would have added Action<T>, but there is none here for CubeMap or ReadbackRequest,
  // so their actions get rows of their own.
  AddDelegate<Action<Ref<CubeMap>>>(rows, "(cubemap)");
  AddDelegate<Action<ReadbackRequest>>(rows, "(request)");
  // The text names both parameters in order, because the row expects one name for each parameter
  // of the delegate.
  AddDelegate<Action<Ref<ReflectionProbe>, ReflectionProbeEvent>>(rows, "(probe, probeEvent)");
  AddDelegate<CameraCapture::CaptureAction>(rows, "(target, commands)");
  AddDelegate<PipelineEvents::CameraEvent>(rows, "(context, camera)");
  AddDelegate<PipelineEvents::FrameEvent>(rows, "(context, cameras)");
}

}  // namespace kr
