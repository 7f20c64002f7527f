/*
 * Keeps a mesh's vertices, index runs, bone weights and blend shapes in main memory, and builds
 * the device's copy from them on demand. Changes to attributes go through BeginChange, which keeps
 * the per-vertex lists as long as the positions and marks the mesh as changed. Index setters check
 * their input, repack or overwrite one shared index list, and let Measure record which vertices a
 * run uses. Resident compares nothing: it trusts the changed flag, so an edit to channels, indices
 * or runs must set that flag to reach the device. The Recalculate and Optimize methods read the
 * same data back, derive new values and store them again.
 */
#include "platform/engine/rendering/meshes/mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/exception.h"
#include "base/members.h"
#include "platform/engine/assets/asset_loader.h"
#include "platform/engine/rendering/device/gpu_geometry.h"
#include "platform/engine/rendering/loading/asset_readers.h"

namespace kr {

namespace {

const AssetLoader kRecordLoader(&TypeOf<Mesh>, &ReadMesh);

constexpr int kMaxSubMeshes = 65536;
// Must match the length of the uvMetrics array in the mesh's data, which is indexed by the same
// checked set number.
constexpr int kUvSets = 4;

// Shared by GetBoneInfluences and GetBonesPerVertex, so that the flat list and the counts agree on
// what is left out.
bool HasWeight(const BoneInfluence& influence) {
  return influence.weight != 0;
}

template <class Indices>
bool AllBelow(const Indices& indices, int limit) {
  // Taking each index as unsigned lets one comparison catch both ends: a corner of -1 becomes
  // 4294967295 and fails any limit.
  return std::ranges::all_of(
      indices, [limit](uint32_t index) { return index < static_cast<uint32_t>(limit); });
}

/// For corners that already carry their sub-mesh's base vertex.
void CheckCorners(const std::vector<int>& corners, int vertexCount) {
  if (!AllBelow(corners, vertexCount)) throw ArgumentException("An index names no vertex.");
}

// The tests use "greater than", so 65535 itself still fits the narrow format.
constexpr uint32_t kMostNarrowIndex = 0xFFFF;

void CheckFormat(IndexFormat format) {
  if (format != IndexFormat::UInt16 && format != IndexFormat::UInt32) {
    throw ArgumentException("An index format is 16 or 32 bits wide.");
  }
}

void CheckTopology(MeshTopology topology) {
  // The unsigned cast turns a negative value into a large one, so one comparison rejects both
  // ends. It relies on Points having the highest value of the enumeration.
  if (static_cast<unsigned>(topology) > static_cast<unsigned>(MeshTopology::Points)) {
    throw ArgumentException("That is no topology of a mesh.");
  }
}

float TriangleArea(Vector3 a, Vector3 b, Vector3 c) {
  return Vector3::Cross(b - a, c - a).magnitude() / 2;
}

float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
  const Vector2 u = b - a, v = c - a;
  // The absolute value makes the winding of the uvs irrelevant. Corners (0,0), (1,0) and (0,1)
  // give |1 * 1 - 0 * 0| / 2 = 0.5.
  return std::abs(u.x * v.y - u.y * v.x) / 2;
}

/// Adds `amount` of each delta to the values, when there are deltas.
void AddDeltas(std::vector<Vector3>& values, const std::vector<Vector3>& deltas, float amount) {
  if (amount == 0) return;
  // Stops at the shorter list, so a frame without normal deltas, or a caller without normals,
  // passes through unchanged.
  for (size_t i = 0; i < values.size() && i < deltas.size(); ++i) values[i] += deltas[i] * amount;
}

}  // namespace

template <class Indices>
void Mesh::CheckIndices(const Indices& indices, int baseVertex) const {
  // The sum is taken in 64 bits, because an index plus a base vertex may not fit an int.
  const int64_t count = vertexCount();
  const bool narrow = data_.indexFormat == IndexFormat::UInt16;
  for (const auto index : indices) {
    const int64_t vertex = static_cast<int64_t>(index) + baseVertex;
    if (vertex < 0 || vertex >= count) throw ArgumentException("An index names no vertex.");
    // The format limits the stored index, not the vertex it ends up naming: index 10 with base
    // vertex 70000 fits 16 bits if the mesh has more than 70010 vertices.
    if (narrow && static_cast<int64_t>(index) > kMostNarrowIndex) {
      throw ArgumentException("A 16-bit index format cannot hold an index above 65535.");
    }
  }
}

void Mesh::Reflect(MemberTable& members) {
  // The device copy and the changed flag are left out, since Resident can rebuild the former from
  // this data alone.
  members.Copied<&Mesh::data_>();
}

Mesh::Mesh() = default;
// Defined here rather than in the header, because the unique_ptr needs the complete GpuGeometry to
// destroy it, and the header merely declares that class.
Mesh::~Mesh() = default;

void Mesh::Clear(bool keepVertexLayout) {
  for (VertexChannel& channel : data_.channels) {
    if (keepVertexLayout) {
      channel.Resize(0);
    } else {
      channel = VertexChannel();
    }
  }
  data_.indices.clear();
  // Back to one default run, the state of a new mesh, so sub-mesh 0 exists for the next
  // SetIndices. Index format, bind poses, uv metrics and the dynamic and readable flags keep their
  // values.
  data_.subMeshes = {{}};
  data_.boneWeights.clear();
  data_.blendShapes.clear();
  data_.bounds.reset();
  changed_ = true;
}

void Mesh::Assign(const Mesh& source) {
  // Takes over the readable and dynamic flags too. The device copy is not shared: this mesh
  // uploads its own at the next Resident call.
  data_ = source.data_;
  changed_ = true;
}

const VertexChannel& Mesh::channel(VertexAttribute attribute) const {
  return data_.channels[CheckIndex(static_cast<int>(attribute), kVertexAttributeCount)];
}

VertexAttribute Mesh::UvAttribute(int set) {
  // Relies on the uv sets being consecutive values of the enumeration; the set number is checked
  // before it is added.
  return VertexAttribute(static_cast<int>(VertexAttribute::Uv0) + UvSetIndex(set));
}

int Mesh::UvSetIndex(int set) {
  return static_cast<int>(CheckIndex(set, kUvSets));
}

void Mesh::SetVertexLayout(int count, std::span<const VertexAttributeDescriptor> attributes) {
  CheckCount(count, sizeof(Vector4));
  // The new channels are built aside, so a bad attribute or stream throws before the mesh has
  // changed.
  std::array<VertexChannel, kVertexAttributeCount> channels;
  channels.front().Resize(count);
  for (const auto& [attribute, format, dimension, stream] : attributes) {
    VertexChannel& channel = channels[CheckIndex(static_cast<int>(attribute), channels.size())];
    channel.Assign(format, dimension, {});
    channel.setStream(static_cast<int>(CheckIndex(stream, kStreams)));
    channel.Resize(count);
  }
  // Called for its side effects, with the returned channel ignored: it resizes bone weights and
  // blend shape deltas to the new count, forgets the bounds and marks the change.
  BeginChange(VertexAttribute::Position, count);
  data_.channels = std::move(channels);
}

std::vector<VertexAttributeDescriptor> Mesh::GetVertexLayout() const {
  std::vector<VertexAttributeDescriptor> layout;
  for (int i = 0; i < kVertexAttributeCount; ++i) {
    const VertexChannel& channel = data_.channels[i];
    if (!channel.empty()) {
      layout.push_back(
          {VertexAttribute(i), channel.format(), channel.dimension(), channel.stream()});
    }
  }
  return layout;
}

VertexAttributeDescriptor Mesh::GetVertexAttribute(int index) const {
  // The index counts the attributes that the mesh has, not the values of the enumeration, so empty
  // channels are skipped.
  const std::vector<VertexAttributeDescriptor> layout = GetVertexLayout();
  return layout[CheckIndex(index, layout.size())];
}

int Mesh::GetVertexAttributeStream(VertexAttribute attribute) const {
  return HasVertexAttribute(attribute) ? channel(attribute).stream() : -1;
}

int Mesh::GetVertexAttributeOffset(VertexAttribute attribute) const {
  if (!HasVertexAttribute(attribute)) return -1;
  const int stream = channel(attribute).stream();
  int offset = 0;
  // Sums the strides of the attributes that come earlier in the same stream. After three-float
  // positions and three-float normals of 12 bytes each, the next attribute starts at 24. This must
  // agree with the channel order in SetVertexData and GetVertexData.
  for (int i = 0; i < static_cast<int>(attribute); ++i) {
    const VertexChannel& before = data_.channels[i];
    if (!before.empty() && before.stream() == stream) offset += before.stride();
  }
  return offset;
}

int Mesh::vertexBufferCount() const {
  int count = 0;
  for (const VertexChannel& each : data_.channels) {
    // Streams may have gaps: attributes in streams 0 and 2 give 3, although stream 1 is empty. A
    // mesh without attributes gives 0.
    if (!each.empty()) count = std::max(count, each.stream() + 1);
  }
  return count;
}

int Mesh::GetVertexBufferStride(int stream) const {
  // Called for its check alone. A valid stream that holds no attribute passes and gets a stride of
  // 0.
  CheckIndex(stream, kStreams);
  int stride = 0;
  for (const VertexChannel& each : data_.channels) {
    if (!each.empty() && each.stream() == stream) stride += each.stride();
  }
  return stride;
}

void Mesh::SetVertexData(std::span<const std::byte> bytes, int firstVertex, int stream) {
  // Worked out before the early return, so that a bad stream number is caught even when there are
  // no bytes.
  const auto stride = static_cast<size_t>(GetVertexBufferStride(stream));
  if (bytes.empty()) return;
  // The stride is tested for 0 first, since the remainder would otherwise divide by zero. With a
  // stride of 24, 72 bytes fill three vertices and 60 bytes are refused.
  if (stride == 0 || bytes.size() % stride != 0) {
    throw ArgumentException("The bytes are no whole number of vertices of the mesh's layout.");
  }
  CheckRange(firstVertex, bytes.size() / stride, vertexCount());

  // The count stays the same, so no list changes its length; the call drops the cached bounds and
  // marks the mesh as changed.
  BeginChange(VertexAttribute::Position, vertexCount());
  // Each pass takes exactly one stride off the front of the bytes. As their size is a multiple of
  // the stride, they run out at the end of a vertex and not inside one.
  for (size_t vertex = firstVertex; !bytes.empty(); ++vertex) {
    for (VertexChannel& channel : data_.channels) {
      if (channel.empty() || channel.stream() != stream) continue;
      std::memcpy(&channel.bytes()[vertex * channel.stride()], bytes.data(), channel.stride());
      bytes = bytes.subspan(channel.stride());
    }
  }
}

std::vector<std::byte> Mesh::GetVertexData(int stream) const {
  const auto stride = static_cast<size_t>(GetVertexBufferStride(stream));
  std::vector<std::byte> bytes(stride * vertexCount());
  size_t offset = 0;
  for (const VertexChannel& channel : data_.channels) {
    if (channel.empty() || channel.stream() != stream) continue;
    // Goes through one attribute at a time, writing it at its offset in every vertex. The result
    // has the layout that SetVertexData reads vertex by vertex.
    for (int vertex = 0; vertex < vertexCount(); ++vertex) {
      std::memcpy(&bytes[vertex * stride + offset], &channel.bytes()[vertex * channel.stride()],
                  channel.stride());
    }
    offset += channel.stride();
  }
  return bytes;
}

void Mesh::setSubMeshCount(int count) {
  CheckRange(0, count, kMaxSubMeshes);
  data_.subMeshes.resize(count);

  // Indices beyond the end of the furthest remaining run are dropped. With runs over 0-5 and 6-11,
  // a count of 1 leaves six indices. Gaps before that end stay, so the kept runs need no new
  // starts.
  size_t used = 0;
  for (const SubMeshDescriptor& kept : data_.subMeshes) {
    used = std::max<size_t>(used, kept.indexStart + kept.indexCount);
  }
  data_.indices.resize(used);
  changed_ = true;
}

SubMeshDescriptor Mesh::GetSubMesh(int subMesh) const {
  return data_.subMeshes[CheckIndex(subMesh, data_.subMeshes.size())];
}

void Mesh::SetSubMesh(int subMesh, const SubMeshDescriptor& descriptor, MeshUpdateFlags flags) {
  SubMeshDescriptor& run = data_.subMeshes[CheckIndex(subMesh, data_.subMeshes.size())];
  CheckRange(descriptor.indexStart, descriptor.indexCount, data_.indices.size());
  CheckTopology(descriptor.topology);
  // Works on a copy, which replaces the old run after the last step that can throw.
  SubMeshDescriptor checked = descriptor;
  if (!HasFlag(flags, MeshUpdateFlags::DontValidateIndices))
    CheckIndices(IndicesOf(checked), checked.baseVertex);
  // When this is skipped, the bounds and vertex range that the caller put in the descriptor are
  // stored as given.
  if (!HasFlag(flags, MeshUpdateFlags::DontRecalculateBounds)) Measure(checked);
  run = checked;
  changed_ = true;
}

void Mesh::SetSubMeshes(std::span<const SubMeshDescriptor> descriptors, MeshUpdateFlags flags) {
  CheckRange(0, descriptors.size(), kMaxSubMeshes);
  // All or none: the old runs stay if any new one is wrong.
  const std::vector<SubMeshDescriptor> kept = data_.subMeshes;
  // Unlike setSubMeshCount, this leaves the index list at its length, because the new descriptors
  // are checked against it.
  data_.subMeshes.resize(descriptors.size());
  try {
    for (size_t i = 0; i < descriptors.size(); ++i)
      SetSubMesh(static_cast<int>(i), descriptors[i], flags);
  } catch (...) {
    data_.subMeshes = kept;
    throw;
  }
  // Needed for an empty list of descriptors, where SetSubMesh is not called at all.
  changed_ = true;
}

void Mesh::setIndexFormat(IndexFormat format) {
  CheckFormat(format);
  // Indices are held in 32 bits whatever the format, so changing it converts nothing; it only
  // limits which values are accepted. The upload does not take the format either, so the changed
  // flag stays as it is.
  if (format == IndexFormat::UInt16 &&
      std::ranges::any_of(data_.indices, [](uint32_t index) { return index > kMostNarrowIndex; })) {
    throw ArgumentException("A 16-bit index format cannot hold an index above 65535.");
  }
  data_.indexFormat = format;
}

void Mesh::SetIndexBufferParams(int count, IndexFormat format) {
  CheckCount(count, sizeof(uint32_t));
  CheckFormat(format);
  // Resized before the format is set, so that a wide index in the part cut off does not block a
  // narrow format.
  data_.indices.resize(count);
  setIndexFormat(format);
  for (SubMeshDescriptor& run : data_.subMeshes) {
    // Widened so that the sum cannot overflow. With six indices left, a run of six from 3 ends at
    // 9 and is emptied, keeping its topology. IndicesOf relies on each run lying within the list.
    if (static_cast<size_t>(run.indexStart) + run.indexCount > data_.indices.size()) {
      run = {.topology = run.topology};
    }
  }
  changed_ = true;
}

void Mesh::SetIndexBufferData(std::span<const uint32_t> data, int dataStart, int meshStart,
                              int count, MeshUpdateFlags flags) {
  CheckRange(dataStart, count, data.size());
  CheckRange(meshStart, count, data_.indices.size());
  const std::span<const uint32_t> copied = data.subspan(dataStart, count);
  if (!HasFlag(flags, MeshUpdateFlags::DontValidateIndices)) {
    // Checked without a base vertex, since the copied range need not belong to any one sub-mesh.
    CheckIndices(copied);
  } else if (data_.indexFormat == IndexFormat::UInt16 &&
             std::ranges::any_of(copied, [](uint32_t index) { return index > kMostNarrowIndex; })) {
    // The format's limit holds even when validation is turned off. An index that names no vertex
    // can get in that way, and Resident then returns null.
    throw ArgumentException("A 16-bit index format cannot hold an index above 65535.");
  }
  std::ranges::copy(copied, data_.indices.begin() + meshStart);
  changed_ = true;
}

void Mesh::SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh,
                      bool calculateBounds, int baseVertex) {
  // The checks come before the first write, so a throw leaves the mesh as it was.
  CheckIndex(subMesh, data_.subMeshes.size());
  CheckTopology(topology);
  CheckIndices(indices, baseVertex);
  if (topology == MeshTopology::Triangles && indices.size() % 3 != 0) {
    throw ArgumentException("Triangles need three indices each.");
  }

  // The whole list is rebuilt with the runs back to back in sub-mesh order. If runs of 6 and 3 get
  // nine new indices for sub-mesh 0, run 1 moves from 6 to 9. Gaps between runs vanish, and
  // indices that runs shared are copied for each.
  std::vector<uint32_t> packed;
  packed.reserve(data_.indices.size() + indices.size());
  for (int i = 0; i < subMeshCount(); ++i) {
    const auto start = static_cast<int>(packed.size());
    if (i == subMesh) {
      packed.insert(packed.end(), indices.begin(), indices.end());
    } else {
      // Reads the old list through the run's old start, so the start is updated after this and the
      // old list is replaced after the loop.
      packed.insert(packed.end(), IndicesOf(i).begin(), IndicesOf(i).end());
    }
    data_.subMeshes[i].indexStart = start;
    data_.subMeshes[i].indexCount = static_cast<int>(packed.size()) - start;
  }
  data_.subMeshes[subMesh].topology = topology;
  data_.subMeshes[subMesh].baseVertex = baseVertex;
  data_.indices = std::move(packed);
  // Comes after the move, because Measure reads the run's indices from the mesh's own list.
  if (calculateBounds) Measure(data_.subMeshes[subMesh]);
  changed_ = true;
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh, bool calculateBounds,
                        int baseVertex) {
  SetIndices(indices, MeshTopology::Triangles, subMesh, calculateBounds, baseVertex);
}

void Mesh::SetTriangles(std::span<const int> indices) {
  // Cuts the mesh to one run first, so that the repacking keeps no indices of other sub-meshes.
  setSubMeshCount(1);
  SetTriangles(indices, 0);
}

void Mesh::SetIndexData(std::span<const uint16_t> indices) {
  CheckIndices(indices);
  data_.indices.assign(indices.begin(), indices.end());
  // A new list of one run also puts topology and base vertex back to their defaults.
  data_.subMeshes = {{0, static_cast<int>(indices.size())}};
  Measure(data_.subMeshes.front());
  changed_ = true;
}

std::vector<int> Mesh::GetIndices(int subMesh, bool applyBaseVertex) const {
  const std::span<const uint32_t> indices = IndicesOf(subMesh);
  // With base vertex 4, stored indices 0, 1, 2 come back as 4, 5, 6; without it they come back as
  // stored.
  const int64_t base = applyBaseVertex ? GetBaseVertex(subMesh) : 0;
  std::vector<int> values;
  values.reserve(indices.size());
  for (uint32_t index : indices) values.push_back(static_cast<int>(index + base));
  return values;
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (int i = 0; i < subMeshCount(); ++i) {
    if (data_.subMeshes[i].topology != MeshTopology::Triangles) continue;
    const std::vector<int> corners = GetIndices(i);
    all.insert(all.end(), corners.begin(), corners.end());
  }
  return all;
}

Bounds Mesh::bounds() const {
  // Holds either a box set by setBounds or one worked out earlier. BeginChange for positions
  // empties it, which is how the box follows them.
  if (data_.bounds) return *data_.bounds;
  const VertexChannel& positions = channel(VertexAttribute::Position);
  // Starts from the first position rather than the origin, so the origin is not drawn into the
  // box. All positions count, even those that no index uses.
  Vector3 low = positions.empty() ? Vector3() : positions.Get(0).xyz();
  Vector3 high = low;
  for (int i = 1, count = positions.count(); i < count; ++i) {
    const Vector3 position = positions.Get(i).xyz();
    low = Vector3::Min(low, position);
    high = Vector3::Max(high, position);
  }
  return data_.bounds.emplace(Bounds::FromMinMax(low, high));
}

void Mesh::RecalculateBounds(MeshUpdateFlags /*flags*/) {
  // Just forgets the box of the whole mesh; the next call of bounds works it out. The runs have no
  // such lazy step and are measured at once.
  data_.bounds.reset();
  for (SubMeshDescriptor& run : data_.subMeshes) Measure(run);
}

void Mesh::Measure(SubMeshDescriptor& run) const {
  const VertexChannel& positions = channel(VertexAttribute::Position);
  std::optional<Bounds> box;
  // These values make a run without valid vertices come out with a count of -1 - 0 + 1 = 0.
  int64_t low = 0, high = -1;
  for (uint32_t index : IndicesOf(run)) {
    const int64_t vertex = static_cast<int64_t>(index) + run.baseVertex;
    // Indices may have been stored without validation, so those that name no vertex are passed
    // over here instead of being read.
    if (vertex < 0 || vertex >= positions.count()) continue;
    const Vector3 position = positions.Get(static_cast<int>(vertex)).xyz();
    if (!box) {
      box = Bounds{position};
      low = high = vertex;
    }
    box->Encapsulate(position);
    low = std::min(low, vertex);
    high = std::max(high, vertex);
  }
  run.bounds = box.value_or(Bounds());
  // The range includes the base vertex: a run that uses vertices 4 to 7 gets first vertex 4 and a
  // count of 4.
  run.firstVertex = static_cast<int>(low);
  run.vertexCount = static_cast<int>(high - low + 1);
}

void Mesh::RecalculateNormals() {
  const std::vector<Vector3> positions = vertices();
  const std::vector<int> corners = triangles();
  // Needed before the corners serve as subscripts, since indices can be stored unvalidated and
  // positions can be cut after the indices were set.
  CheckCorners(corners, vertexCount());

  std::vector<Vector3> sums(positions.size());
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vector3 first = positions[corners[i]];
    // Not normalized on purpose of the sum below: its length is twice the triangle's area, so
    // larger faces weigh more at a shared vertex. Vertices at the same place but with different
    // indices are summed apart, which keeps an edge between them hard.
    const Vector3 face =
        Vector3::Cross(positions[corners[i + 1]] - first, positions[corners[i + 2]] - first);
    for (size_t corner = i; corner < i + 3; ++corner) sums[corners[corner]] += face;
  }
  for (Vector3& sum : sums) sum = sum.normalized();
  SetNormals(sums);
}

void Mesh::RecalculateTangents() {
  const std::vector<Vector3> positions = vertices();
  const std::vector<Vector3> normalsOf = normals();
  const std::vector<Vector2> uvs = uv(0);
  const std::vector<int> corners = triangles();
  CheckCorners(corners, vertexCount());
  // An absent uv set comes back empty and fails here, unless the mesh has no vertices either.
  if (uvs.size() != positions.size()) throw ArgumentException("Tangents need the first uv set.");

  std::vector<Vector3> alongU(positions.size());
  std::vector<Vector3> alongV(positions.size());
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const int a = corners[i], b = corners[i + 1], c = corners[i + 2];
    const Vector3 edge1 = positions[b] - positions[a];
    const Vector3 edge2 = positions[c] - positions[a];
    const Vector2 step1 = uvs[b] - uvs[a];
    const Vector2 step2 = uvs[c] - uvs[a];
    // The determinant of the two uv edges, twice the signed uv area. Zero means that the uvs lie
    // on a line or a point and give no direction, so the triangle is skipped before the division.
    const float area = step1.x * step2.y - step2.x * step1.y;
    if (area == 0) continue;
    // Solves edge = step.x * u + step.y * v for both edges. With uv steps (1,0) and (0,1) the
    // determinant is 1, u is edge1 and v is edge2.
    const Vector3 u = (edge1 * step2.y - edge2 * step1.y) / area;
    const Vector3 v = (edge2 * step1.x - edge1 * step2.x) / area;
    for (int corner : {a, b, c}) {
      alongU[corner] += u;
      alongV[corner] += v;
    }
  }
  std::vector<Vector4> tangents(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    const Vector3 normal = normalsOf.empty() ? Vector3() : normalsOf[i];
    // Gram-Schmidt: the tangent is made square to the normal.
    const Vector3 tangent = (alongU[i] - normal * Vector3::Dot(normal, alongU[i])).normalized();
    // A mirrored uv layout turns the summed v direction against cross(normal, tangent), which
    // gives -1. Exactly zero counts as 1.
    const float handedness = Vector3::Dot(Vector3::Cross(normal, tangent), alongV[i]) < 0 ? -1 : 1;
    tangents[i] = Vector4::From(tangent, handedness);
  }
  SetTangents(tangents);
}

void Mesh::RecalculateUvDistributionMetric(int set, float tolerance) {
  const std::vector<Vector3> positions = vertices();
  const std::vector<Vector2> uvs = channel(UvAttribute(set)).As<Vector2>();
  float area = 0, uvArea = 0;
  if (uvs.size() == positions.size()) {
    const std::vector<int> corners = triangles();
    CheckCorners(corners, vertexCount());
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      const int a = corners[i], b = corners[i + 1], c = corners[i + 2];
      const float covered = TriangleArea(uvs[a], uvs[b], uvs[c]);
      // Written as a negation so that an area that is not a number is skipped as well.
      if (!(covered > tolerance)) continue;
      area += TriangleArea(positions[a], positions[b], positions[c]);
      uvArea += covered;
    }
  }
  // Triangles covering 0.5 of mesh area and 0.125 of uv area give 4. An absent uv set, or one
  // whose triangles were all skipped, gives 0 instead of a division by zero.
  data_.uvMetrics[UvSetIndex(set)] = uvArea > 0 ? area / uvArea : 0;
}

void Mesh::RecalculateUvDistributionMetrics(float tolerance) {
  for (int set = 0; set < kUvSets; ++set) RecalculateUvDistributionMetric(set, tolerance);
}

void Mesh::OptimizeReorderVertexBuffer() {
  const int count = vertexCount();
  // The base vertices are already added here, which is why the runs can be set to base vertex 0
  // further down.
  const std::vector<uint32_t> drawn = DrawnIndices();
  std::vector<int> order;
  // The inverse of order: order maps a new place to the old vertex, place maps an old vertex to
  // its new place. With four vertices drawn as 2, 0, 2, 3, order becomes 2, 0, 3, 1 and the
  // indices become 0, 1, 0, 2.
  std::vector<int> place(count, -1);
  for (uint32_t vertex : drawn) {
    if (vertex >= static_cast<uint32_t>(count) || place[vertex] >= 0) continue;
    place[vertex] = static_cast<int>(order.size());
    order.push_back(static_cast<int>(vertex));
  }
  // Unused vertices go to the end instead of being dropped, so the vertex count stays and order
  // names each vertex once, as Reorder needs.
  for (int vertex = 0; vertex < count; ++vertex) {
    if (place[vertex] < 0) {
      place[vertex] = static_cast<int>(order.size());
      order.push_back(vertex);
    }
  }
  Reorder(order);
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i] < static_cast<uint32_t>(count)) data_.indices[i] = place[drawn[i]];
  }
  for (SubMeshDescriptor& run : data_.subMeshes) {
    run.baseVertex = 0;
    // The vertices moved, so the runs' vertex ranges must be found again. The box of the whole
    // mesh can stay, as the set of positions is the same.
    Measure(run);
  }
  changed_ = true;
}

void Mesh::OptimizeIndexBuffers() {
  for (const SubMeshDescriptor& run : data_.subMeshes) {
    if (run.topology != MeshTopology::Triangles || run.indexCount < 3) continue;
    uint32_t* const first = data_.indices.data() + run.indexStart;
    // Whole triangles are moved, so the order of corners within each, and with it the winding, is
    // kept. Indices after the last whole triangle stay where they are.
    std::vector<std::array<uint32_t, 3>> faces(run.indexCount / 3);
    std::memcpy(faces.data(), first, faces.size() * sizeof(faces[0]));
    // Sorted by the smallest index: (7,8,9), (2,7,3), (2,0,5) become (2,0,5), (2,7,3), (7,8,9).
    // The sort is stable, so triangles with the same smallest index keep their order.
    std::ranges::stable_sort(faces, {}, [](const auto& face) { return std::ranges::min(face); });
    std::memcpy(first, faces.data(), faces.size() * sizeof(faces[0]));
  }
  changed_ = true;
}

void Mesh::Optimize() {
  // Must come first: the vertex order is taken from the order in which the sorted triangles use
  // the vertices.
  OptimizeIndexBuffers();
  OptimizeReorderVertexBuffer();
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
  RequireAlive();
  if (!Resident()) throw ArgumentException("An index names no vertex.");
  // Set after the upload has succeeded, so a mesh that fails to upload stays readable. The values
  // themselves stay in memory.
  if (markNoLongerReadable) data_.readable = false;
}

void Mesh::RequireReadable() const {
  RequireAlive();
  if (!data_.readable) {
    throw InvalidOperationException(fmt::format(
        "The values of mesh '{}' cannot be reached: it is not readable.", name().text()));
  }
}

int Mesh::GetVertexAttributeDimension(VertexAttribute attribute) const {
  return HasVertexAttribute(attribute) ? channel(attribute).dimension() : 0;
}

std::vector<int> Mesh::GetTriangles(int subMesh, bool applyBaseVertex) const {
  if (GetTopology(subMesh) != MeshTopology::Triangles) return {};
  return GetIndices(subMesh, applyBaseVertex);
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
  // An empty span is allowed and removes the weights.
  if (!weights.empty() && std::ssize(weights) != vertexCount()) {
    throw ArgumentException("Each vertex needs exactly one set of bone weights.");
  }
  data_.boneWeights.assign(weights.begin(), weights.end());
}

std::vector<BoneInfluence> Mesh::GetBoneInfluences() const {
  std::vector<BoneInfluence> all;
  for (const BoneWeight& vertex : data_.boneWeights) {
    std::ranges::copy_if(vertex.influences(), std::back_inserter(all), HasWeight);
  }
  return all;
}

std::vector<uint8_t> Mesh::GetBonesPerVertex() const {
  std::vector<uint8_t> counts;
  for (const BoneWeight& vertex : data_.boneWeights) {
    counts.push_back(std::ranges::count_if(vertex.influences(), HasWeight));
  }
  return counts;
}

void Mesh::SetBoneInfluences(std::span<const uint8_t> bonesPerVertex,
                             std::span<const BoneInfluence> influences) {
  std::vector<BoneWeight> weights;
  for (size_t count : bonesPerVertex) {
    std::array<BoneInfluence, 4> own = {};
    // Bounds the count by the four slots and by the influences that are left, so taking them off
    // the front cannot run past the end. Counts 2 and 1 give the first vertex influences 0 and 1
    // and the second influence 2.
    CheckRange(0, count, std::min(own.size(), influences.size()));
    std::ranges::copy(influences.first(count), own.begin());
    influences = influences.subspan(count);
    weights.push_back({own[0].weight, own[1].weight, own[2].weight, own[3].weight, own[0].boneIndex,
                       own[1].boneIndex, own[2].boneIndex, own[3].boneIndex});
  }
  // Checks that there was one count for each vertex; until then the old weights are untouched.
  SetBoneWeights(weights);
}

void Mesh::SetBindPoses(std::span<const Matrix4x4> poses) {
  data_.bindPoses.assign(poses.begin(), poses.end());
}

const Mesh::BlendShape& Mesh::BlendShapeAt(int shape) const {
  return data_.blendShapes[CheckIndex(shape, data_.blendShapes.size())];
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
  for (int i = 0; i < blendShapeCount(); ++i) {
    if (data_.blendShapes[i].name == name) return i;
  }
  return -1;
}

int Mesh::GetBlendShapeFrameCount(int shape) const {
  return static_cast<int>(BlendShapeAt(shape).frames.size());
}

float Mesh::GetBlendShapeFrameWeight(int shape, int frame) const {
  const std::vector<BlendShapeFrame>& frames = BlendShapeAt(shape).frames;
  return frames[CheckIndex(frame, frames.size())].weight;
}

void Mesh::GetBlendShapeFrameVertices(int shape, int frame, std::span<Vector3> deltaVertices,
                                      std::span<Vector3> deltaNormals,
                                      std::span<Vector3> deltaTangents) const {
  const std::vector<BlendShapeFrame>& frames = BlendShapeAt(shape).frames;
  const BlendShapeFrame& found = frames[CheckIndex(frame, frames.size())];
  const auto fill = [count = vertexCount()](std::span<Vector3> into,
                                            const std::vector<Vector3>& deltas) {
    if (into.empty()) return;
    if (std::ssize(into) < count) throw ArgumentException("The array has no room for each vertex.");
    // Cleared first because a frame may have no normal or tangent deltas, in which case the caller
    // gets zeros.
    std::ranges::fill(into, Vector3());
    std::ranges::copy(deltas, into.begin());
  };
  fill(deltaVertices, found.deltaVertices);
  fill(deltaNormals, found.deltaNormals);
  fill(deltaTangents, found.deltaTangents);
}

void Mesh::AddBlendShapeFrame(std::string_view name, float weight,
                              std::span<const Vector3> deltaVertices,
                              std::span<const Vector3> deltaNormals,
                              std::span<const Vector3> deltaTangents) {
  const auto count = static_cast<size_t>(vertexCount());
  if (deltaVertices.size() != count) {
    throw ArgumentException("A blend shape frame needs a delta for each vertex.");
  }
  for (size_t size : {deltaNormals.size(), deltaTangents.size()}) {
    if (size != 0 && size != count) {
      throw ArgumentException("A blend shape frame needs no normals or tangents, or all.");
    }
  }
  // A weight that is not a number would pass the comparison below and break the rising order of
  // the frames.
  if (!std::isfinite(weight)) throw ArgumentException("A frame's weight must be a number.");

  const int index = GetBlendShapeIndex(name);
  // A shape is created together with its first frame, so back() has a frame to return. Strictly
  // rising weights also keep ApplyBlendShapes from dividing by zero between two frames.
  if (index >= 0 && weight <= data_.blendShapes[index].frames.back().weight) {
    throw ArgumentException("A frame's weight must lie above those of the frames before it.");
  }
  BlendShape& shape = index >= 0 ? data_.blendShapes[index]
                                 : data_.blendShapes.emplace_back(BlendShape{std::string(name)});
  shape.frames.push_back({weight,
                          {deltaVertices.begin(), deltaVertices.end()},
                          {deltaNormals.begin(), deltaNormals.end()},
                          {deltaTangents.begin(), deltaTangents.end()}});
}

void Mesh::ClearBlendShapes() {
  data_.blendShapes.clear();
}

void Mesh::ApplyBlendShapes(std::span<const float> weights, std::vector<Vector3>& positions,
                            std::vector<Vector3>& normals) const {
  for (size_t i = 0; i < data_.blendShapes.size() && i < weights.size(); ++i) {
    const std::vector<BlendShapeFrame>& frames = data_.blendShapes[i].frames;
    const float weight = weights[i];
    if (weight == 0 || !std::isfinite(weight) || frames.empty()) continue;
    const auto apply = [&](const BlendShapeFrame& frame, float amount) {
      AddDeltas(positions, frame.deltaVertices, amount);
      AddDeltas(normals, frame.deltaNormals, amount);
    };
    // Below the first frame its deltas scale from nothing; between two frames they blend; past
    // the last one, the last two frames lead on.
    size_t next = 0;
    while (next < frames.size() && frames[next].weight < weight) ++next;
    // Also reached by a negative weight below the first frame, which moves the vertices the
    // opposite way when that frame's weight is positive. A lone frame at 100 is applied 1.5 times
    // at weight 150; the minimum is needed there because next is then one past the end.
    if (next == 0 || frames.size() == 1) {
      const BlendShapeFrame& only = frames[std::min(next, frames.size() - 1)];
      if (only.weight != 0) apply(only, weight / only.weight);
      continue;
    }
    const size_t upper = std::min(next, frames.size() - 1);
    const BlendShapeFrame& low = frames[upper - 1];
    const BlendShapeFrame& high = frames[upper];
    // With frames at 50 and 100, weight 75 gives 0.5 of each. Weight 120 gives 1.4, so the lower
    // frame counts -0.4 and the upper 1.4.
    const float along = (weight - low.weight) / (high.weight - low.weight);
    apply(low, 1 - along);
    apply(high, along);
  }
}

std::vector<uint32_t> Mesh::DrawnIndices() const {
  std::vector<uint32_t> drawn = data_.indices;
  // Runs may overlap, so this marks the indices already moved; a shared one gets the base vertex
  // of the first run that moves it, and not the sum of both.
  std::vector<bool> moved(drawn.size());
  for (const SubMeshDescriptor& run : data_.subMeshes) {
    if (run.baseVertex == 0) continue;
    for (int i = run.indexStart; i < run.indexStart + run.indexCount; ++i) {
      if (moved[i]) continue;
      // A vertex before the first wraps round to a large number, which names none.
      drawn[i] = static_cast<uint32_t>(static_cast<int64_t>(drawn[i]) + run.baseVertex);
      moved[i] = true;
    }
  }
  return drawn;
}

void Mesh::Reorder(std::span<const int> order) {
  for (VertexChannel& each : data_.channels) {
    if (each.empty()) continue;
    // Read from a copy, because writing place i may overwrite a vertex that a later place still
    // needs.
    const std::vector<std::byte> old(each.bytes().begin(), each.bytes().end());
    const size_t stride = each.stride();
    for (size_t i = 0; i < order.size(); ++i)
      std::memcpy(&each.bytes()[i * stride], &old[order[i] * stride], stride);
  }
  const auto permute = [order](auto& values) {
    // Skips lists that are empty, such as the normal deltas of a frame without them.
    if (values.size() != order.size()) return;
    const auto old = values;
    for (size_t i = 0; i < order.size(); ++i) values[i] = old[order[i]];
  };
  permute(data_.boneWeights);
  for (BlendShape& shape : data_.blendShapes) {
    for (BlendShapeFrame& frame : shape.frames) {
      permute(frame.deltaVertices);
      permute(frame.deltaNormals);
      permute(frame.deltaTangents);
    }
  }
}

const GpuGeometry* Mesh::Resident() {
  if (!changed_) return resident_.get();
  const bool based = std::ranges::any_of(
      data_.subMeshes, [](const SubMeshDescriptor& run) { return run.baseVertex != 0; });
  // The indices are copied just when a base vertex must be added; otherwise the span below views
  // the mesh's own list.
  const std::vector<uint32_t> drawn = based ? DrawnIndices() : std::vector<uint32_t>();
  const std::span<const uint32_t> indices = based ? drawn : data_.indices;
  // The changed flag stays set, so the next call tries again, and an older device copy is not
  // handed out for data it no longer matches.
  if (!AllBelow(indices, vertexCount())) return nullptr;

  std::array<GpuGeometry::Channel, kVertexAttributeCount> channels;
  std::ranges::transform(data_.channels, channels.begin(), [](const VertexChannel& channel) {
    return GpuGeometry::Channel{channel.format(), channel.dimension(), channel.bytes()};
  });
  if (!resident_) resident_ = std::make_unique<GpuGeometry>();
  resident_->Upload(channels, indices);
  // Cleared after the upload returns, so that an upload that throws is repeated at the next call.
  changed_ = false;
  return resident_.get();
}

void Mesh::DropReferences() {
  data_ = Data();
  resident_.reset();
  changed_ = true;
  Super::DropReferences();
}

VertexChannel& Mesh::BeginChange(VertexAttribute attribute, size_t count) {
  const size_t index = CheckIndex(static_cast<int>(attribute), kVertexAttributeCount);
  if (attribute == VertexAttribute::Position) {
    for (VertexChannel& channel : data_.channels) {
      // Channels without values are left alone, so a change of positions does not give the mesh
      // attributes that it lacked.
      if (!channel.empty()) channel.Resize(static_cast<int>(count));
    }
    if (!data_.boneWeights.empty()) data_.boneWeights.resize(count);
    for (BlendShape& shape : data_.blendShapes) {
      for (BlendShapeFrame& frame : shape.frames) {
        for (auto* deltas : {&frame.deltaVertices, &frame.deltaNormals, &frame.deltaTangents}) {
          if (!deltas->empty()) deltas->resize(count);
        }
      }
    }
    // Indices are not touched here. If fewer positions leave an index without a vertex, Resident
    // returns null until the indices or the positions are changed.
    data_.bounds.reset();
  } else if (count != 0 && count != static_cast<size_t>(vertexCount())) {
    throw ArgumentException("An attribute needs exactly one value for each vertex.");
  }
  changed_ = true;
  return data_.channels[index];
}

std::span<const uint32_t> Mesh::IndicesOf(int subMesh) const {
  return IndicesOf(GetSubMesh(subMesh));
}

std::span<const uint32_t> Mesh::IndicesOf(const SubMeshDescriptor& run) const {
  // Relies on the run lying within the list, which the methods that change runs or shorten the
  // list must keep true. The span views the mesh's own indices, so it is invalid once that list is
  // resized or replaced.
  return std::span(data_.indices).subspan(run.indexStart, run.indexCount);
}

}  // namespace kr
