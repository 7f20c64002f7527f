#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/jobs/unmanaged_array.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"

namespace kr {
namespace {

template <class T>
void Refill(const ListRef<T>& list, const std::vector<T>& values) {
  list->Clear();
  for (const T& value : values) list->Add(value);
}

/// An attribute as an array property.
template <VertexAttribute Attribute, class T>
void DescribeArray(Wrap<Mesh>& w, std::string_view name) {
  w.Property(
      name, [](Mesh& self) { return Array<T>::Of(self.channel(Attribute).template As<T>()); },
      [](Mesh& self, const Array<T>& values) { self.SetAttribute(Attribute, ElementsOf(values)); });
}

/// An attribute as two methods over a list, which a script can use again.
template <VertexAttribute Attribute, class T>
void DescribeLists(Wrap<Mesh>& w, std::string_view getter, std::string_view setter) {
  w.Method(getter, [](Mesh& self, const ListRef<T>& list) {
    Refill(list, self.channel(Attribute).template As<T>());
  });
  w.Method(setter, [](Mesh& self, const ListRef<T>& list) {
    self.SetAttribute<T>(Attribute, list->span());
  });
}

template <class T>
void DescribeUvLists(Wrap<Mesh>& w) {
  w.Method("GetUvs", [](Mesh& self, int set, const ListRef<T>& list) {
    Refill(list, self.channel(Mesh::UvAttribute(set)).As<T>());
  });
  w.Method("SetUvs", [](Mesh& self, int set, const ListRef<T>& list) {
    self.SetAttribute<T>(Mesh::UvAttribute(set), list->span());
  });
}

void DescribeVertices(Wrap<Mesh>& w) {
  using enum VertexAttribute;
  DescribeLists<Position, Vector3>(w, "GetVertices", "SetVertices");
  DescribeLists<Normal, Vector3>(w, "GetNormals", "SetNormals");
  DescribeLists<Tangent, Vector4>(w, "GetTangents", "SetTangents");
  DescribeLists<Color, kr::Color>(w, "GetColors", "SetColors");
  DescribeLists<Color, Color32>(w, "GetColors", "SetColors");
  DescribeUvLists<Vector2>(w);
  DescribeUvLists<Vector3>(w);
  DescribeUvLists<Vector4>(w);
  w.Method("SetVertexLayout",
           [](Mesh& self, int count, const std::vector<VertexAttributeDescriptor>& attributes) {
             self.SetVertexLayout(count, attributes);
           });
  w.Method("GetVertexLayout", [](Mesh& self, const ListRef<VertexAttributeDescriptor>& list) {
    Refill(list, self.GetVertexLayout());
  });
  w.Method("SetVertexData", [](Mesh& self, const Ref<ArrayObject>& array, int firstVertex) {
    self.SetVertexData(GraphicsBuffer::BytesOf(*array), firstVertex);
  });
  w.Property<&Mesh::vertexCount>("vertexCount");
  DescribeArray<Position, Vector3>(w, "vertices");
  DescribeArray<Normal, Vector3>(w, "normals");
  DescribeArray<Tangent, Vector4>(w, "tangents");
  DescribeArray<Color, kr::Color>(w, "colors");
  DescribeArray<Color, Color32>(w, "colors32");
  DescribeArray<Uv0, Vector2>(w, "uv");
  DescribeArray<Uv1, Vector2>(w, "uv2");
  DescribeArray<Uv2, Vector2>(w, "uv3");
  DescribeArray<Uv3, Vector2>(w, "uv4");
  w.Method<&Mesh::HasVertexAttribute>("HasVertexAttribute");
  w.Method<&Mesh::GetVertexAttributeDimension>("GetVertexAttributeDimension");
  w.Method<&Mesh::GetVertexAttributeFormat>("GetVertexAttributeFormat");
  w.Property<&Mesh::vertexAttributeCount>("vertexAttributeCount");
}

void DescribeIndices(Wrap<Mesh>& w) {
  w.Method<&Mesh::GetSubMesh>("GetSubMesh");
  w.Method<&Mesh::SetSubMesh>("SetSubMesh");
  w.Method("GetIndices",
           [](Mesh& self, int subMesh) { return Array<int>::Of(self.GetIndices(subMesh)); });
  w.Method("GetTriangles",
           [](Mesh& self, int subMesh) { return Array<int>::Of(self.GetTriangles(subMesh)); });
  w.Method("GetIndices", [](Mesh& self, const ListRef<int>& list, int subMesh) {
    Refill(list, self.GetIndices(subMesh));
  });
  w.Method("GetTriangles", [](Mesh& self, const ListRef<int>& list, int subMesh) {
    Refill(list, self.GetTriangles(subMesh));
  });
  w.Method<&Mesh::GetTopology>("GetTopology");
  w.Method<&Mesh::GetIndexStart>("GetIndexStart");
  w.Method<&Mesh::GetIndexCount>("GetIndexCount");
  w.Method("SetIndices",
           [](Mesh& self, const Array<int>& indices, MeshTopology topology, int subMesh) {
             self.SetIndices(ElementsOf(indices), topology, subMesh);
           });
  w.Method("SetTriangles", [](Mesh& self, const Array<int>& indices, int subMesh) {
    self.SetTriangles(ElementsOf(indices), subMesh);
  });
  w.Method("SetTriangles", [](Mesh& self, const ListRef<int>& indices, int subMesh) {
    self.SetTriangles(indices->span(), subMesh);
  });
  w.Method("SetIndexData",
           [](Mesh& self, const Array<uint16_t>& indices) { self.SetIndexData(indices.span()); });
  w.Property<&Mesh::subMeshCount, &Mesh::setSubMeshCount>("subMeshCount");
  ArrayProperty<&Mesh::triangles, Overload<std::span<const int>>(&Mesh::SetTriangles)>(w,
                                                                                       "triangles");
}

void DescribeSkin(Wrap<Mesh>& w) {
  w.Method("GetBoneWeights",
           [](Mesh& self, const ListRef<BoneWeight>& list) { Refill(list, self.boneWeights()); });
  w.Method("GetBoneInfluences",
           [](Mesh& self) { return UnmanagedArray<BoneInfluence>(self.GetBoneInfluences()); });
  w.Method("GetBonesPerVertex",
           [](Mesh& self) { return UnmanagedArray<uint8_t>(self.GetBonesPerVertex()); });
  w.Method("SetBoneInfluences", [](Mesh& self, const UnmanagedArray<uint8_t>& counts,
                                   const UnmanagedArray<BoneInfluence>& influences) {
    self.SetBoneInfluences(counts.span(), influences.span());
  });
  ArrayProperty<&Mesh::boneWeights, &Mesh::SetBoneWeights>(w, "boneWeights");
  w.Method("GetBindposes",
           [](Mesh& self, const ListRef<Matrix4x4>& list) { Refill(list, self.bindPoses()); });
  w.Method("SetBindposes",
           [](Mesh& self, const ListRef<Matrix4x4>& list) { self.SetBindPoses(list->span()); });
  w.Property("bindposeCount", [](Mesh& self) { return static_cast<int>(self.bindPoses().size()); });
  ArrayProperty<&Mesh::bindPoses, &Mesh::SetBindPoses>(w, "bindPoses");
}

void Describe(Wrap<Mesh>& w) {
  w.Constructor<>();
  w.Static("CreateQuad", [] { return Mesh::CreateQuad(); });
  w.Static<&Mesh::CreateQuad>("CreateQuad");
  w.Static<&Mesh::CreateCube>("CreateCube");
  w.Method<&Mesh::Clear>("Clear");
  w.Method<&Mesh::Assign>("Assign");
  w.Method<&Mesh::RecalculateBounds>("RecalculateBounds");
  w.Method<&Mesh::RecalculateNormals>("RecalculateNormals");
  w.Method<&Mesh::RecalculateTangents>("RecalculateTangents");
  w.Method<&Mesh::UploadMeshData>("UploadMeshData");
  w.Method("CombineMeshes", [](Mesh& self, const Array<CombineInstance>& pieces, bool merge) {
    self.CombineMeshes(pieces.span(), merge);
  });
  w.Property<&Mesh::bounds, &Mesh::setBounds>("bounds");
  DescribeVertices(w);
  DescribeIndices(w);
  DescribeSkin(w);
}

void Describe(Wrap<MeshFilter>& w) {
  w.Constructor<>();
  w.Property<&MeshFilter::sharedMesh, &MeshFilter::setSharedMesh>("sharedMesh");
  w.Property<&MeshFilter::mesh, &MeshFilter::setMesh>("mesh");
}

void Describe(Wrap<BoneWeight>& w) {
  DescribeEquality(w);
  w.AutoProperty<&BoneWeight::weight0>("weight0");
  w.AutoProperty<&BoneWeight::weight1>("weight1");
  w.AutoProperty<&BoneWeight::weight2>("weight2");
  w.AutoProperty<&BoneWeight::weight3>("weight3");
  w.AutoProperty<&BoneWeight::boneIndex0>("boneIndex0");
  w.AutoProperty<&BoneWeight::boneIndex1>("boneIndex1");
  w.AutoProperty<&BoneWeight::boneIndex2>("boneIndex2");
  w.AutoProperty<&BoneWeight::boneIndex3>("boneIndex3");
}

void Describe(Wrap<BoneInfluence>& w) {
  DescribeEquality(w);
  w.AutoProperty<&BoneInfluence::weight>("weight");
  w.AutoProperty<&BoneInfluence::boneIndex>("boneIndex");
}

void Describe(Wrap<CombineInstance>& w) {
  w.Property<&CombineInstance::mesh, &CombineInstance::setMesh>("mesh");
  w.AutoProperty<&CombineInstance::subMeshIndex>("subMeshIndex");
  w.AutoProperty<&CombineInstance::transform>("transform");
}

void Describe(Wrap<SubMeshDescriptor>& w) {
  w.AutoProperty<&SubMeshDescriptor::indexStart>("indexStart");
  w.AutoProperty<&SubMeshDescriptor::indexCount>("indexCount");
  w.AutoProperty<&SubMeshDescriptor::topology>("topology");
}

void Describe(Wrap<VertexAttributeDescriptor>& w) {
  DescribeEquality(w);
  w.AutoProperty<&VertexAttributeDescriptor::attribute>("attribute");
  w.AutoProperty<&VertexAttributeDescriptor::format>("format");
  w.AutoProperty<&VertexAttributeDescriptor::dimension>("dimension");
  w.Property<&VertexAttributeDescriptor::byteSize>("byteSize");
}

}  // namespace

void AddMeshRows(Rows& rows) {
  rows.Add<Mesh>(Describe);
  rows.Add<MeshFilter>(Describe);
  rows.Add<BoneWeight>(Describe);
  rows.Add<BoneInfluence>(Describe);
  rows.Add<CombineInstance>(Describe);
  rows.Add<SubMeshDescriptor>(Describe);
  rows.Add<VertexAttributeDescriptor>(Describe);
}

}  // namespace kr
