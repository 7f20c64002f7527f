/*
 * Gives region and mesh attachments one common form for drawing. Of tells the kinds apart and
 * picks the image, coordinates and triangles; the other methods work from the references it
 * stored. CollectWorldVertices has to ask for the kind again, since the two place their vertices
 * differently.
 */
#include "platform/packages/skeletal/mesh/slot_image.h"

#include "platform/engine/rendering/materials/material.h"
#include "platform/packages/skeletal/atlas/atlas_region.h"
#include "platform/packages/skeletal/atlas/page_sampling.h"
#include "platform/packages/skeletal/attachments/mesh_attachment.h"
#include "platform/packages/skeletal/attachments/region_attachment.h"

namespace kr::skeletal {

std::optional<SlotImage> SlotImage::Of(const Attachment* attachment) {
  if (const auto* region = Cast<RegionAttachment>(attachment)) {
    return SlotImage{*region, region->image, PointArray(region->textureCoordinates),
                     RegionAttachment::kTriangles};
  }
  if (const auto* mesh = Cast<MeshAttachment>(attachment)) {
    const std::span<const int> corners = mesh->triangles.span();
    // Drops an incomplete last triangle: 8 indices give 8 / 3 * 3 = 6.
    return SlotImage{*mesh, mesh->image, PointArray(mesh->textureCoordinates, mesh->vertexCount()),
                     corners.first(corners.size() / 3 * 3)};
  }
  return std::nullopt;
}

Ref<Material> SlotImage::material() const {
  const auto* region = Cast<AtlasRegion>(image.rendererObject.get());
  // Without an atlas region the image's object is itself taken as the material; with one, the
  // material comes from the region's page.
  if (!region) return Cast<Material>(image.rendererObject);
  const AtlasPage& page = *region->page;
  Ref<Material> material = Cast<Material>(page.rendererObject);
  // Read at every draw, so that a page changed by a script samples its way from the next frame.
  if (const Ref<Texture> texture = material ? material->mainTexture() : nullptr)
    ApplySampling(page, *texture);
  return material;
}

void SlotImage::CollectWorldVertices(const Slot& slot, std::vector<Vector2>& output) const {
  if (const auto* mesh = Cast<MeshAttachment>(&attachment)) {
    return mesh->CollectWorldVertices(slot, output);
  }
  // Of accepts only two kinds, so what is not a mesh is a region, whose corners follow the slot's
  // bone.
  const PointArray corners(static_cast<const RegionAttachment&>(attachment).offsets);
  output.resize(corners.count());
  for (int i = 0; i < corners.count(); ++i) output[i] = slot.bone()->world().MapPoint(corners[i]);
}

}  // namespace kr::skeletal
