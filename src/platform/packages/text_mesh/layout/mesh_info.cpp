/*
 * Keeps the parallel arrays of a run of quads at matching lengths, four vertices and six indices
 * to a quad, and hands them to a mesh. `Resize` sets every length; clearing and sorting then work
 * in place on the quads it laid out. Changes stay in the arrays until `Upload` copies them, which
 * `Of` does at once and the clearing methods do on request.
 */
#include "platform/packages/text_mesh/layout/mesh_info.h"

namespace kr::text_mesh {
namespace {

constexpr int kMostQuads = 1 << 20;
constexpr int kQuadIndices[] = {0, 1, 2, 2, 3, 0};
constexpr Vector2 kQuadCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

template <class T>
Array<T> Resized(const Array<T>& old, int length, T filler = {}) {
  const auto resized = Array<T>::OfLength(length);
  std::ranges::fill(resized.span(), filler);
  if (old) std::copy_n(old.span().begin(), std::min(length, old.length()), resized.span().begin());
  return resized;
}

template <class T>
void Detach(Array<T>& array) {
  // A null array stays null; any other is replaced by a copy of equal length, so writes no longer
  // reach the old one.
  if (array) array = Resized(array, array.length());
}

template <class T>
void SwapQuadsIn(const Array<T>& array, int first, int second) {
  for (int corner = 0; corner < 4; ++corner)
    std::swap(array[first + corner], array[second + corner]);
}

}  // namespace

MeshInfo MeshInfo::Of(const Ref<Mesh>& mesh, int size, bool isVolumetric) {
  MeshInfo info;
  info.Resize(size, isVolumetric);
  info.mesh = mesh ? mesh : New<Mesh>();
  info.Upload();
  return info;
}

void MeshInfo::Resize(int size, bool isVolumetric) {
  CheckRange(0, size, kMostQuads);
  const int quads = isVolumetric ? 2 * size : size;
  positions = Resized(positions, 4 * quads);
  normals = Resized(normals, 4 * quads, {0, 0, -1});
  tangents = Resized(tangents, 4 * quads, {1, 0, 0, 1});
  uvs = Resized(uvs, 4 * quads);
  colors = Resized(colors, 4 * quads);
  // Both follow a fixed pattern, so they are rebuilt instead of carried over, and changes made to
  // them are lost.
  secondUvs = Array<Vector2>::OfLength(4 * quads);
  indices = Array<int>::OfLength(6 * quads);
  int at = 0;
  for (Vector2& uv : secondUvs.span()) uv = kQuadCorners[at++ % 4];
  at = 0;
  for (int& index : indices.span()) {
    // Index 8 belongs to quad 8 / 6 = 1 and is its entry 2, so it names vertex 4 + 2 = 6.
    index = at / 6 * 4 + kQuadIndices[at % 6];
    ++at;
  }
  vertexCount = std::clamp(vertexCount, 0, 4 * quads);
}

void MeshInfo::Clear(bool updateMesh) {
  vertexCount = 0;
  ClearFrom(0, updateMesh);
}

void MeshInfo::ClearFrom(int firstVertex, bool updateMesh) {
  if (!positions) return;
  CheckRange(firstVertex, 0, positions.length());
  // Four corners at one point have no area, so the quads vanish while the array lengths and
  // `vertexCount` stay.
  std::ranges::fill(positions.span().subspan(firstVertex), Vector3());
  if (updateMesh && mesh) Upload();
}

void MeshInfo::Sort(GeometryOrder order) {
  if (order != GeometryOrder::FirstOnTop || vertexCount <= 0) return;
  // With 12 vertices, quads 0 and 8 change places and the one at 4 stays.
  for (int first = 0, last = vertexCount - 4; first < last; first += 4, last -= 4)
    SwapQuads(first, last);
}

void MeshInfo::SwapQuads(int first, int second) {
  // Scripts may have put in arrays of other lengths, so the shortest sets the limit.
  const int length = std::min({positions.length(), uvs.length(), colors.length()});
  CheckRange(first, 4, length);
  CheckRange(second, 4, length);
  SwapQuadsIn(positions, first, second);
  SwapQuadsIn(uvs, first, second);
  SwapQuadsIn(colors, first, second);
}

void MeshInfo::Upload() const {
  mesh->Clear();
  mesh->SetVertices(positions.span());
  mesh->SetNormals(normals.span());
  mesh->SetTangents(tangents.span());
  mesh->SetUvs(0, uvs.span());
  mesh->SetUvs(1, secondUvs.span());
  mesh->SetColors(colors.span());
  mesh->SetTriangles(indices.span());
}

MeshInfo MeshInfo::Copy() const {
  MeshInfo copy = *this;
  Detach(copy.positions);
  Detach(copy.normals);
  Detach(copy.tangents);
  Detach(copy.uvs);
  Detach(copy.secondUvs);
  Detach(copy.colors);
  Detach(copy.indices);
  return copy;
}

}  // namespace kr::text_mesh
