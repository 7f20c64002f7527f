/*
 * Collects the visible slots of posed skeletons into shared vertex arrays and one triangle list
 * per submesh, then copies them into meshes. A mesh starts with `Begin`, or with `Build`, which
 * calls it; each submesh then appends its vertices after those before it, and the write methods
 * come last. Slots under a clipping are cut triangle by triangle, others are copied whole. Buffers
 * keep their capacity between meshes, so the counts, not the array lengths, say what is valid.
 */
#include "platform/packages/skeletal/mesh/mesh_generator.h"

#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/packages/skeletal/mesh/clipping_span.h"
#include "platform/packages/skeletal/mesh/slot_image.h"

namespace kr::skeletal {
namespace {

constexpr Vector3 kFacingTheCamera = {0, 0, -1};

// Swaps in a new array that holds the first `kept` elements; `capacity` must not be less than
// `kept`.
template <class T>
void Reallocate(Array<T>& array, int capacity, int kept) {
  const Array<T> resized = Array<T>::OfLength(capacity);
  std::ranges::copy(array.span().first(kept), resized.span().begin());
  array = resized;
}

/// The direction in which u grows across a triangle, with the handedness of its image in w.
Vector4 TangentOf(const std::array<Vector3, 3>& at, const std::array<Vector2, 3>& uv) {
  // Only x and y count, as slots lie flat. If u grows along x and v along y, the map from image to
  // plane has determinant 1, giving the tangent (1, 0, 0, -1); a mirrored image gives w = 1.
  const auto flat = [](Vector3 v) { return Vector2{v.x, v.y}; };
  const Affine toPlane = Affine::FromAxes(flat(at[1] - at[0]), flat(at[2] - at[0]));
  const Affine uvToPlane = toPlane * Affine::FromAxes(uv[1] - uv[0], uv[2] - uv[0]).Inverse();
  const Vector2 along = uvToPlane.xAxis().normalized();
  return {along.x, along.y, 0, -Math::Sign(uvToPlane.determinant())};
}

}  // namespace

// The triangle lists are left alone on purpose: `Add` reuses them when told not to update
// triangles.
void MeshGenerator::Begin() {
  vertexCount_ = 0;
  submeshCount_ = 0;
}

void MeshGenerator::AddSubmesh(const SubmeshInstruction& submesh, bool updateTriangles) {
  Add(submesh, updateTriangles, settings.useClipping);
}

void MeshGenerator::Build(const Ref<RendererInstruction>& instruction, bool updateTriangles) {
  const RendererInstruction& plan = *Required(instruction, "instruction");
  Begin();
  const bool clips = settings.useClipping;
  // Clipping one submesh shifts the vertices of all that follow.
  updateTriangles |= clips && plan.hasActiveClipping;
  for (const SubmeshInstruction& submesh : plan.submeshes->view()) {
    Add(submesh, updateTriangles, clips);
  }
}

void MeshGenerator::BuildIntoArrays(const Ref<RendererInstruction>& instruction,
                                    bool updateTriangles) {
  Build(instruction, updateTriangles);
}

void MeshGenerator::Add(const SubmeshInstruction& submesh, bool updateTriangles, bool clips) {
  const Skeleton& skeleton = *submesh.skeleton;
  const GrowableList<Ref<Slot>>& drawOrder = *skeleton.drawOrder;
  // The subtraction is done in 64 bits so that extreme slot numbers cannot overflow before the
  // check sees them.
  CheckRange(submesh.startSlot, int64_t{submesh.endSlot} - submesh.startSlot, drawOrder.count());
  clips &= submesh.hasClipping;
  // Cutting changes the number of vertices and triangles with the pose, so triangles from last
  // time cannot be kept.
  updateTriangles |= clips;

  // The lists only grow here, so a mesh with fewer submeshes leaves the later lists in place for
  // reuse.
  if (++submeshCount_ > triangles_.size()) triangles_.resize(submeshCount_);
  std::vector<int>& triangles = triangles_[submeshCount_ - 1];
  if (updateTriangles) triangles.clear();

  ClippingSpan clipping;
  const auto enter = [&](const Slot& slot) {
    if (!clips || !clipping.Enter(slot)) return;
    clipping.active()->CollectWorldVertices(slot, worldPoints_);
    clipShape_.SetOutline(worldPoints_);
  };
  // A clipping that began in an earlier submesh still holds at the start of this one, so it is
  // entered again from its own slot.
  if (clips && submesh.earlierClippingSlot >= 0) enter(*drawOrder[submesh.earlierClippingSlot]);

  for (int place = submesh.startSlot; place < submesh.endSlot; ++place) {
    const Slot& slot = *drawOrder[place];
    enter(slot);
    if (const std::optional<SlotImage> image = SlotImage::Of(slot.attachment().get())) {
      const Paint paint = PaintOf(slot, *image, skeleton.tint, place);
      image->CollectWorldVertices(slot, worldPoints_);
      if (clipping.active()) {
        AddClipped(*image, paint, triangles);
      } else {
        AddWhole(*image, paint, updateTriangles ? &triangles : nullptr);
      }
    }
    // Comes after the slot is added, so the last slot of a clipping is itself still clipped.
    clipping.Leave(slot);
  }
}

MeshGenerator::Paint MeshGenerator::PaintOf(const Slot& slot, const SlotImage& image, Color tint,
                                            int place) const {
  Color color = tint * slot.tint * image.image.tint;
  Color second = slot.hasSecondColor() ? slot.secondColor : Color::black();
  // Alpha is clamped first, so a tint above 1 cannot brighten the colours it multiplies.
  if (settings.premultiplyColors) {
    const float alpha = Math::Clamp01(color.a);
    second = second * alpha;
    // Under premultiplied blending, a colour that hides nothing is simply added.
    color = (color * alpha).WithAlpha(slot.data()->blendMode == BlendMode::Additive ? 0 : alpha);
  }
  // `place` counts through the whole draw order, not within a submesh, so depth runs on across
  // submeshes: at a spacing of 0.1, place 3 lies at 0.3.
  return {place * settings.depthSpacing, Color32::From(color), second.WithAlpha(1).ToVector4()};
}

void MeshGenerator::AddWhole(const SlotImage& image, const Paint& paint,
                             std::vector<int>* triangles) {
  const int count = image.vertexCount();
  // Must run before `AddVertices` moves `vertexCount_` on: with 8 vertices present, corner 2 of
  // the image becomes index 10. A null list means that the triangles of last time stay.
  if (triangles) {
    for (const int corner : image.triangles) {
      triangles->push_back(vertexCount_ + static_cast<int>(CheckIndex(corner, count)));
    }
  }
  corners_.resize(count);
  for (int i = 0; i < count; ++i) corners_[i] = {worldPoints_[i], image.textureCoordinates[i]};
  AddVertices(corners_, paint);
}

// Each triangle is cut by itself and its pieces bring their own vertices, so corners that
// triangles shared in the image are repeated.
void MeshGenerator::AddClipped(const SlotImage& image, const Paint& paint,
                               std::vector<int>& triangles) {
  const auto corner = [&](size_t at) {
    const int vertex = image.triangles[at];
    const Vector2 uv = image.textureCoordinates[vertex];
    return ClipShape::Corner{worldPoints_[vertex], uv};
  };
  const auto addFan = [&](std::span<const ClipShape::Corner> piece) {
    // Fans out from the first corner: a piece of 5 corners gives the triangles 0-1-2, 0-2-3 and
    // 0-3-4, offset by `vertexCount_`.
    for (int i = 1; i + 1 < std::ssize(piece); ++i) {
      triangles.insert(triangles.end(), {vertexCount_, vertexCount_ + i, vertexCount_ + i + 1});
    }
    AddVertices(piece, paint);
  };
  for (size_t i = 0; i < image.triangles.size(); i += 3) {
    clipShape_.Cut({corner(i), corner(i + 1), corner(i + 2)}, addFan);
  }
}

void MeshGenerator::AddVertices(std::span<const ClipShape::Corner> corners, const Paint& paint) {
  const int needed = vertexCount_ + static_cast<int>(corners.size());
  // At least doubling keeps the copying rare: when 100 are full and 101 are needed, the arrays
  // grow to 200.
  if (needed > positions_.length()) SetCapacity(std::max(needed, 2 * positions_.length()));

  // Taken only after any growth, which replaces the arrays and would leave earlier spans on the
  // old ones.
  const std::span<Vector3> positions = positions_.span();
  const std::span<Vector2> uvs = uvs_.span();
  const std::span<Color32> colors = colors_.span();
  if (settings.tintBlack) {
    // The first resize drops what an earlier mesh left beyond this point; without it, the second
    // would keep those old colours instead of filling in this paint's.
    secondColors_.resize(vertexCount_);
    secondColors_.resize(needed, paint.secondColor);
  }
  for (const auto& [position, uv] : corners) {
    positions[vertexCount_] = {position.x, position.y, paint.z};
    uvs[vertexCount_] = uv;
    colors[vertexCount_] = paint.color;
    ++vertexCount_;
  }
}

void MeshGenerator::ScaleVertices(float factor) {
  // Scales z as well, and with it the spacing between slots.
  for (Vector3& position : positions_.span().first(vertexCount_)) position *= factor;
}

void MeshGenerator::WriteVertices(const Ref<Mesh>& mesh) {
  Required(mesh, "mesh")->SetVertices(positions_.span().first(vertexCount_));
  mesh->SetUvs(0, std::span<const Vector2>(uvs_.span().first(vertexCount_)));
  mesh->SetColors(std::span<const Color32>(colors_.span().first(vertexCount_)));
  // All normals are alike, so resizing fills in just the added ones. When a setting is off, its
  // list is emptied and the mesh is given an empty one.
  normals_.resize(settings.addNormals ? vertexCount_ : 0, kFacingTheCamera);
  mesh->SetNormals(normals_);
  secondColors_.resize(settings.tintBlack ? vertexCount_ : 0);
  mesh->SetUvs(1, secondColors_);
}

// A vertex shared by several triangles keeps the tangent of the last one. Call this after
// `ScaleVertices` and once the triangles are complete.
void MeshGenerator::WriteLateVertices(const Ref<Mesh>& mesh) {
  tangents_.assign(settings.calculateTangents ? vertexCount_ : 0, {});
  for (const std::vector<int>& triangles : submeshes()) {
    for (size_t i = 0; settings.calculateTangents && i + 2 < triangles.size(); i += 3) {
      const auto vertex = [&](size_t corner) {
        return CheckIndex(triangles[i + corner], vertexCount_);
      };
      const size_t a = vertex(0), b = vertex(1), c = vertex(2);
      tangents_[a] = tangents_[b] = tangents_[c] =
          TangentOf({positions_[a], positions_[b], positions_[c]}, {uvs_[a], uvs_[b], uvs_[c]});
    }
  }
  Required(mesh, "mesh")->SetTangents(tangents_);
}

void MeshGenerator::WriteTriangles(const Ref<Mesh>& mesh) const {
  // Emptied first, so a build without submeshes leaves no old triangles behind.
  Required(mesh, "mesh")->SetTriangles({});
  if (submeshCount_ == 0) return;
  mesh->setSubMeshCount(static_cast<int>(submeshCount_));
  for (int i = 0; i < mesh->subMeshCount(); ++i) mesh->SetTriangles(triangles_[i], i);
}

void MeshGenerator::WriteTrianglesAsOne(const Ref<Mesh>& mesh) const {
  std::vector<int> all;
  for (const std::vector<int>& each : submeshes()) all.insert(all.end(), each.begin(), each.end());
  Required(mesh, "mesh")->SetTriangles(all);
}

// Only ever enlarges; a count below the present capacity changes nothing in the main arrays.
void MeshGenerator::ReserveVertices(int count, bool withSecondColors, bool withTangents,
                                    bool withNormals) {
  CheckCount(count, sizeof(Vector3) + sizeof(Vector2) + sizeof(Color32));
  if (count > positions_.length()) SetCapacity(count);
  if (withSecondColors) secondColors_.reserve(count);
  if (withTangents) tangents_.reserve(count);
  if (withNormals) normals_.reserve(count);
}

// Keeps the current mesh intact, but drops the triangle lists beyond its submeshes.
void MeshGenerator::TrimExcess() {
  SetCapacity(vertexCount_);
  secondColors_.shrink_to_fit();
  tangents_.shrink_to_fit();
  normals_.shrink_to_fit();
  triangles_.resize(submeshCount_);
}

void MeshGenerator::SetCapacity(int capacity) {
  // The largest first: if that cannot be had, all three keep their length.
  Reallocate(positions_, capacity, vertexCount_);
  // Since the arrays are replaced, `buffers` handed out earlier no longer share storage with the
  // generator.
  Reallocate(uvs_, capacity, vertexCount_);
  Reallocate(colors_, capacity, vertexCount_);
}

}  // namespace kr::skeletal
