#include "platform/engine/rendering/meshes/mesh.h"

#include <algorithm>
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
constexpr int kUvSets = 4;

bool HasWeight(const BoneInfluence& influence) {
  return influence.weight != 0;
}

template <class Indices>
bool AllBelow(const Indices& indices, int limit) {
  return std::ranges::all_of(
      indices, [limit](uint32_t index) { return index < static_cast<uint32_t>(limit); });
}

template <class Indices>
void CheckIndices(const Indices& indices, int vertexCount) {
  if (!AllBelow(indices, vertexCount)) throw ArgumentException("An index names no vertex.");
}

}  // namespace

void Mesh::Reflect(MemberTable& members) {
  members.Copied<&Mesh::data_>();
}

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::Clear() {
  for (VertexChannel& channel : data_.channels) channel.Resize(0);
  data_.indices.clear();
  data_.subMeshes = {{}};
  data_.boneWeights.clear();
  data_.bounds.reset();
  changed_ = true;
}

void Mesh::Assign(const Mesh& source) {
  data_ = source.data_;
  changed_ = true;
}

const VertexChannel& Mesh::channel(VertexAttribute attribute) const {
  return data_.channels[CheckIndex(static_cast<int>(attribute), kVertexAttributeCount)];
}

VertexAttribute Mesh::UvAttribute(int set) {
  return VertexAttribute(static_cast<int>(VertexAttribute::Uv0) + CheckIndex(set, kUvSets));
}

void Mesh::SetVertexLayout(int count, std::span<const VertexAttributeDescriptor> attributes) {
  CheckCount(count, sizeof(Vector4));
  std::array<VertexChannel, kVertexAttributeCount> channels;
  channels.front().Resize(count);
  for (const auto& [attribute, format, dimension] : attributes) {
    VertexChannel& channel = channels[CheckIndex(static_cast<int>(attribute), channels.size())];
    channel.Assign(format, dimension, {});
    channel.Resize(count);
  }
  BeginChange(VertexAttribute::Position, count);
  data_.channels = std::move(channels);
}

std::vector<VertexAttributeDescriptor> Mesh::GetVertexLayout() const {
  std::vector<VertexAttributeDescriptor> layout;
  for (int i = 0; i < kVertexAttributeCount; ++i) {
    const VertexChannel& channel = data_.channels[i];
    if (!channel.empty())
      layout.push_back({VertexAttribute(i), channel.format(), channel.dimension()});
  }
  return layout;
}

void Mesh::SetVertexData(std::span<const std::byte> bytes, int firstVertex) {
  if (bytes.empty()) return;
  size_t stride = 0;
  for (const VertexAttributeDescriptor& attribute : GetVertexLayout())
    stride += attribute.byteSize();
  if (stride == 0 || bytes.size() % stride != 0) {
    throw ArgumentException("The bytes are no whole number of vertices of the mesh's layout.");
  }
  CheckRange(firstVertex, bytes.size() / stride, vertexCount());

  BeginChange(VertexAttribute::Position, vertexCount());
  for (size_t vertex = firstVertex; !bytes.empty(); ++vertex) {
    for (VertexChannel& channel : data_.channels) {
      if (channel.empty()) continue;
      std::memcpy(&channel.bytes()[vertex * channel.stride()], bytes.data(), channel.stride());
      bytes = bytes.subspan(channel.stride());
    }
  }
}

void Mesh::setSubMeshCount(int count) {
  CheckRange(0, count, kMaxSubMeshes);
  data_.subMeshes.resize(count);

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

void Mesh::SetSubMesh(int subMesh, const SubMeshDescriptor& descriptor) {
  CheckRange(descriptor.indexStart, descriptor.indexCount, data_.indices.size());
  data_.subMeshes[CheckIndex(subMesh, data_.subMeshes.size())] = descriptor;
}

void Mesh::SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh) {
  CheckIndex(subMesh, data_.subMeshes.size());
  CheckIndices(indices, vertexCount());
  if (topology == MeshTopology::Triangles && indices.size() % 3 != 0) {
    throw ArgumentException("Triangles need three indices each.");
  }

  std::vector<uint32_t> packed;
  packed.reserve(data_.indices.size() + indices.size());
  for (int i = 0; i < subMeshCount(); ++i) {
    const auto start = static_cast<int>(packed.size());
    if (i == subMesh) {
      packed.insert(packed.end(), indices.begin(), indices.end());
    } else {
      packed.insert(packed.end(), IndicesOf(i).begin(), IndicesOf(i).end());
    }
    data_.subMeshes[i].indexStart = start;
    data_.subMeshes[i].indexCount = static_cast<int>(packed.size()) - start;
  }
  data_.subMeshes[subMesh].topology = topology;
  data_.indices = std::move(packed);
  changed_ = true;
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
  SetIndices(indices, MeshTopology::Triangles, subMesh);
}

void Mesh::SetTriangles(std::span<const int> indices) {
  setSubMeshCount(1);
  SetTriangles(indices, 0);
}

void Mesh::SetIndexData(std::span<const uint16_t> indices) {
  CheckIndices(indices, vertexCount());
  data_.indices.assign(indices.begin(), indices.end());
  data_.subMeshes = {{0, static_cast<int>(indices.size())}};
  changed_ = true;
}

std::vector<int> Mesh::GetIndices(int subMesh) const {
  const std::span<const uint32_t> indices = IndicesOf(subMesh);
  return {indices.begin(), indices.end()};
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (int i = 0; i < subMeshCount(); ++i) {
    if (data_.subMeshes[i].topology != MeshTopology::Triangles) continue;
    all.insert(all.end(), IndicesOf(i).begin(), IndicesOf(i).end());
  }
  return all;
}

Bounds Mesh::bounds() const {
  if (data_.bounds) return *data_.bounds;
  const VertexChannel& positions = channel(VertexAttribute::Position);
  Vector3 low = positions.empty() ? Vector3() : positions.Get(0).xyz();
  Vector3 high = low;
  for (int i = 1, count = positions.count(); i < count; ++i) {
    const Vector3 position = positions.Get(i).xyz();
    low = Vector3::Min(low, position);
    high = Vector3::Max(high, position);
  }
  return data_.bounds.emplace(Bounds::FromMinMax(low, high));
}

void Mesh::RecalculateNormals() {
  const std::vector<Vector3> positions = vertices();
  const std::vector<int> corners = triangles();
  CheckIndices(corners, vertexCount());

  std::vector<Vector3> sums(positions.size());
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vector3 first = positions[corners[i]];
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
  CheckIndices(corners, vertexCount());
  if (uvs.size() != positions.size()) throw ArgumentException("Tangents need the first uv set.");

  std::vector<Vector3> alongU(positions.size());
  std::vector<Vector3> alongV(positions.size());
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const int a = corners[i], b = corners[i + 1], c = corners[i + 2];
    const Vector3 edge1 = positions[b] - positions[a];
    const Vector3 edge2 = positions[c] - positions[a];
    const Vector2 step1 = uvs[b] - uvs[a];
    const Vector2 step2 = uvs[c] - uvs[a];
    const float area = step1.x * step2.y - step2.x * step1.y;
    if (area == 0) continue;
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
    const float handedness = Vector3::Dot(Vector3::Cross(normal, tangent), alongV[i]) < 0 ? -1 : 1;
    tangents[i] = Vector4::From(tangent, handedness);
  }
  SetTangents(tangents);
}

void Mesh::UploadMeshData() {
  RequireAlive();
  if (!Resident()) throw ArgumentException("An index names no vertex.");
}

int Mesh::GetVertexAttributeDimension(VertexAttribute attribute) const {
  return HasVertexAttribute(attribute) ? channel(attribute).dimension() : 0;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
  if (GetTopology(subMesh) != MeshTopology::Triangles) return {};
  return GetIndices(subMesh);
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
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
    CheckRange(0, count, std::min(own.size(), influences.size()));
    std::ranges::copy(influences.first(count), own.begin());
    influences = influences.subspan(count);
    weights.push_back({own[0].weight, own[1].weight, own[2].weight, own[3].weight, own[0].boneIndex,
                       own[1].boneIndex, own[2].boneIndex, own[3].boneIndex});
  }
  SetBoneWeights(weights);
}

void Mesh::SetBindPoses(std::span<const Matrix4x4> poses) {
  data_.bindPoses.assign(poses.begin(), poses.end());
}

const GpuGeometry* Mesh::Resident() {
  if (!changed_) return resident_.get();
  if (!AllBelow(data_.indices, vertexCount())) return nullptr;

  std::array<GpuGeometry::Channel, kVertexAttributeCount> channels;
  std::ranges::transform(data_.channels, channels.begin(), [](const VertexChannel& channel) {
    return GpuGeometry::Channel{channel.format(), channel.dimension(), channel.bytes()};
  });
  if (!resident_) resident_ = std::make_unique<GpuGeometry>();
  resident_->Upload(channels, data_.indices);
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
      if (!channel.empty()) channel.Resize(static_cast<int>(count));
    }
    if (!data_.boneWeights.empty()) data_.boneWeights.resize(count);
    data_.bounds.reset();
  } else if (count != 0 && count != static_cast<size_t>(vertexCount())) {
    throw ArgumentException("An attribute needs exactly one value for each vertex.");
  }
  changed_ = true;
  return data_.channels[index];
}

std::span<const uint32_t> Mesh::IndicesOf(int subMesh) const {
  const SubMeshDescriptor run = GetSubMesh(subMesh);
  return std::span(data_.indices).subspan(run.indexStart, run.indexCount);
}

}  // namespace kr
