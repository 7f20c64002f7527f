/*
 * Turns the skins of a skeleton file into attachments, stored in each skin by slot index and name.
 * One reader serves the whole call: it picks a method by the attachment's kind, and any problem in
 * the file ends the read with an exception. Meshes, paths, clippings and outlines share one way of
 * reading their points, which may then be bound to bones by weights. That binding measures against
 * the setup pose, so bones and slots have to be in `file.data` before reading begins.
 */
#include "platform/packages/skeletal/loading/skin_reader.h"

#include <fmt/format.h>

#include "platform/packages/skeletal/attachments/clipping_attachment.h"
#include "platform/packages/skeletal/attachments/mesh_attachment.h"
#include "platform/packages/skeletal/attachments/path_attachment.h"
#include "platform/packages/skeletal/attachments/point_attachment.h"
#include "platform/packages/skeletal/attachments/region_attachment.h"
#include "platform/packages/skeletal/geometry/clip_shape.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

/// Reads the attachments of a file's skins.
class AttachmentReader {
 public:
  // The skeleton is built once here and shared by all weighted shapes. It is made from `file.data`
  // as it stands now, so bones added later would be absent from it.
  explicit AttachmentReader(const FileContext& file)
      : file_(file), setupPose_(New<Skeleton>(file.data)) {}

  // An attachment without a kind counts as a region; an unknown kind throws.
  Ref<Attachment> Read(Json json, const String& name, const SlotData& slot) const {
    const std::string_view kind = json["kind"].AsText("Region");
    if (kind == "Region") return ReadRegion(json, name);
    if (kind == "Mesh") return ReadMesh(json, name, slot);
    if (kind == "Path") return ReadPath(json, name, slot);
    if (kind == "Clipping") return ReadClipping(json, name, slot);
    if (kind == "Outline") return ReadShape<VertexAttachment>(json, name, slot);
    if (kind == "Point") return ReadPoint(json, name);
    ThrowNotFound("kind of attachment", kind);
  }

 private:
  // Atlases are searched in the order given and the first match wins, so a region of the same name
  // in a later atlas is never reached.
  Ref<AtlasRegion> FindRegion(const String& path) const {
    for (const Ref<Atlas>& atlas : file_.atlases) {
      if (Ref<AtlasRegion> region = atlas->FindRegion(path)) return region;
    }
    // Without any atlas, the skeleton is read for its motion alone.
    if (!file_.atlases.empty()) ThrowNotFound("atlas region", path);
    return nullptr;
  }

  // Fills `image` and returns where it lies on its page. The attachment's own name serves as the
  // path if the file gives none. When there are no atlases, path and tint are still set, but the
  // sizes keep their defaults and the area comes back empty.
  PageArea ReadImage(Json json, const String& name, AttachmentImage& image) const {
    image.path = json["image"].AsText(name);
    image.tint = ReadColor(json["tint"], Color::white());
    const Ref<AtlasRegion> region = FindRegion(image.path);
    if (!region) return {};
    image.rendererObject = region;
    image.offsetX = region->offsetX;
    image.offsetY = region->offsetY;
    image.width = region->width;
    image.height = region->height;
    image.untrimmedWidth = region->originalWidth;
    image.untrimmedHeight = region->originalHeight;
    return region->area;
  }

  // Falls back on the untrimmed image size, so `ReadImage` must have filled `image` first. The
  // scale applies to either source: an omitted size with a 64 by 32 image at scale 0.5 gives 32 by
  // 16.
  Vector2 ReadSize(Json json, const AttachmentImage& image) const {
    return ReadPair(json["size"], {image.untrimmedWidth, image.untrimmedHeight}) * file_.scale;
  }

  Ref<Attachment> ReadRegion(Json json, const String& name) const {
    const auto region = New<RegionAttachment>(name);
    const PageArea area = ReadImage(json, name, region->image);
    const Vector2 size = ReadSize(json, region->image);
    region->placement = file_.ReadPose(json);
    region->width = size.x;
    region->height = size.y;
    region->SetTextureCoordinates(area.u, area.v, area.u2, area.v2, area.rotated);
    region->RecomputeOffsets();
    return region;
  }

  // A mesh with a parent takes its shape from there: its own points, triangles and size are not
  // read, only its image. The texture coordinates are recomputed last, because they depend on both
  // the image area and the surface, own or inherited.
  Ref<Attachment> ReadMesh(Json json, const String& name, const SlotData& slot) const {
    const Json parent = json["parent"];
    const Ref<MeshAttachment> mesh =
        parent.isNull() ? ReadShape<MeshAttachment>(json, name, slot) : New<MeshAttachment>(name);
    mesh->area = ReadImage(json, name, mesh->image);
    if (parent.isNull()) {
      ReadSurface(json, *mesh);
    } else {
      // The parent is sought while this attachment is still being read, hence before it is stored
      // in its own skin.
      mesh->setParentMesh(file_.AttachmentNamed<MeshAttachment>(parent, "name", slot));
      mesh->inheritDeform = parent["inheritDeform"].AsBool(true);
    }
    mesh->RecomputeTextureCoordinates();
    return mesh;
  }

  void ReadSurface(Json json, MeshAttachment& mesh) const {
    mesh.regionTextureCoordinates = Array<float>::Of(ReadFloats(json["imagePoints"]));
    // Both lengths count floats, not points: a mesh of 4 points has a `worldVertexLength` of 8 and
    // needs 8 values here. The weights do not change this, since `worldVertexLength` is set from
    // the unweighted points.
    Expect(mesh.regionTextureCoordinates.length() == mesh.worldVertexLength,
           "A mesh needs one image point for each of its points.");
    mesh.triangles = ReadInts(json["triangles"]);
    Expect(mesh.triangles && mesh.triangles.length() % 3 == 0, "A triangle needs three corners.");
    // Checked once here, so that a corner beyond the last point is reported while the file is read
    // and not when the mesh is drawn.
    for (const int corner : mesh.triangles) CheckIndex(corner, mesh.vertexCount());

    const Vector2 size = ReadSize(json, mesh.image);
    mesh.width = size.x;
    mesh.height = size.y;
    mesh.hullLength = json["hullLength"].AsInt();
    mesh.edges = ReadInts(json["edges"]);
  }

  Ref<Attachment> ReadPath(Json json, const String& name, const SlotData& slot) const {
    const auto path = ReadShape<PathAttachment>(json, name, slot);
    path->closed = json["closed"].AsBool();
    // A closed path returns to its first knot, which counts once more. Two knots make 4 points
    // when open (knot, handle, handle, knot) and 6 when closed, where 6 + 1 = 7; both leave 1 when
    // divided by 3.
    const int points = path->vertexCount() + path->closed;
    Expect(points >= 4 && points % 3 == 1, "A path needs two handles between each two knots.");
    return path;
  }

  Ref<Attachment> ReadPoint(Json json, const String& name) const {
    const auto point = New<PointAttachment>(name);
    const LocalPose pose = file_.ReadPose(json);
    point->x = pose.x;
    point->y = pose.y;
    point->rotation = pose.rotation;
    return point;
  }

  Ref<Attachment> ReadClipping(Json json, const String& name, const SlotData& slot) const {
    const auto clipping = ReadShape<ClippingAttachment>(json, name, slot);
    ClipShape::CheckCorners(clipping->vertexCount());
    // `ClippingSpan` ends a clipping after the slot named here.
    if (!json["lastSlot"].isNull()) clipping->lastSlot = file_.SlotNamed(json, "lastSlot");
    return clipping;
  }

  // Reads what all point-based kinds share. The points are scaled before they are bound, because
  // the setup pose that `BindToBones` measures against is in scaled lengths too.
  template <class Kind>
  Ref<Kind> ReadShape(Json json, const String& name, const SlotData& slot) const {
    std::vector<float> values = ReadFloats(json["points"]);
    Expect(values.size() >= 6 && values.size() % 2 == 0, "It needs x and y of three points.");
    for (float& value : values) value *= file_.scale;

    const Ref<Kind> shape = New<Kind>(name);
    shape->worldVertexLength = static_cast<int>(values.size());
    shape->vertexValues = Array<float>::Of(values);
    if (!json["weights"].isNull()) BindToBones(json["weights"].items(), slot, *shape);
    return shape;
  }

  /// Restates each point in the spaces of the bones that pull on it, as they lie in the setup pose.
  void BindToBones(const std::vector<Json>& weights, const SlotData& slot,
                   VertexAttachment& shape) const {
    Expect(std::ssize(weights) == shape.vertexCount(), "Each point needs its weights.");
    size_t influences = 0;
    // Each point gets a run of the same length, that of the point with the most bones. A point
    // with fewer leaves the end of its run as `OfLength` made it.
    for (const Json each : weights) influences = std::max(influences, each.members().size());

    // Holds on to the plain points, since `shape.vertexValues` is replaced below by x, y and
    // weight for each influence.
    const Array<float> points = shape.vertexValues;
    const Affine& slotWorld = setupPose_->bones[slot.bone()->index()]->world();
    const auto indices = Array<int>::OfLength(weights.size() * influences);
    shape.setBoneIndices(indices, static_cast<int>(influences));
    shape.vertexValues = Array<float>::OfLength(int64_t{3} * indices.length());
    for (size_t i = 0; i < weights.size(); ++i) {
      // The file gives points in the space of the slot's bone. Going through world space lets the
      // same point be restated for each bone that pulls on it.
      const Vector2 point = slotWorld.MapPoint({points[2 * i], points[2 * i + 1]});
      const auto pulls = weights[i].members();
      float total = 0;
      for (const auto& [boneName, weight] : pulls) total += weight.AsFloat();
      // Also catches a point with no bones at all, whose total stays 0, and keeps the division
      // below from dividing by 0.
      Expect(total > 0, "The weights of a point must add up to more than 0.");

      // With 3 influences, point 2 starts at index 6, and its values start at 18.
      size_t influence = i * influences;
      for (const auto& [boneName, weight] : pulls) {
        const Ref<Bone> bone = setupPose_->bones[file_.boneNames.Get(boneName, "bone")->index()];
        const Vector2 local = bone->world().Inverse().MapPoint(point);
        indices[influence] = bone->data()->index();
        shape.vertexValues[3 * influence] = local.x;
        shape.vertexValues[3 * influence + 1] = local.y;
        // Weights are shares of their sum, so the file may use any unit: 1 and 3 become 0.25 and
        // 0.75.
        shape.vertexValues[3 * influence + 2] = weight.AsFloat() / total;
        ++influence;
      }
    }
  }

  // Held by reference, so the context must outlive the reader.
  const FileContext& file_;
  Ref<Skeleton> setupPose_;
};

}  // namespace

void ReadSkins(Json skins, const FileContext& file) {
  const AttachmentReader reader(file);
  ReadNamed(skins, "skin", [&](Json skinJson, const String& skinName) {
    const Ref<Skin> skin = New<Skin>(skinName);
    file.data->skins->Add(skin);
    if (skinName == kDefaultSkin) file.data->defaultSkin = skin;

    for (const Json json : skinJson["attachments"].items()) {
      const String name = ReadRequiredText(json, "name");
      Reading("attachment", name, [&] {
        const Ref<SlotData> slot = file.SlotNamed(json, "slot");
        skin->Store(slot->index(), name, reader.Read(json, name, *slot));
      });
    }
  });
}

}  // namespace kr::skeletal
