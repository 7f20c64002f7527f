/*
 * Builds the tables through which scripts reach meshes and the small structs that travel with
 * them. AddMeshRows hands one describing function per type to Rows, and that function fills a Wrap
 * with pairs of a script-side signature and the code to run. The Mesh description is split over
 * helpers by topic, all adding to the same Wrap. Calls that read or change vertex and index values
 * pass through Readable first, then convert between script arrays or lists and C++ spans or
 * vectors, then call Mesh. Several overloads share one signature text and are told apart by the
 * types their lambdas take.
 */
#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/jobs/unmanaged_array.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"

namespace kr {
namespace {

// Replaces the contents of a script's list, so that the same list object can be passed again on a
// later call. The values argument is worked out before the body runs: when a caller writes
// Refill(list, Readable(self)...) and the mesh refuses, the list has not been cleared yet. An
// empty vector leaves an empty list, and order and duplicates are kept.
template <class T>
void Refill(const ListRef<T>& list, const std::vector<T>& values) {
  list->Clear();
  for (const T& value : values) list->Add(value);
}

/// Scripts may no longer reach the values of a mesh that was uploaded for good.
Mesh& Readable(Mesh& self) {
  // The mesh comes back by reference so that the check can sit inside an expression, as in
  // Readable(self).SetAttribute(...). That way the check runs before the call that depends on it.
  self.RequireReadable();
  return self;
}

/// `length` values from `start`.
template <class T>
std::span<const T> Slice(std::span<const T> values, int start, int length) {
  // The check has to come before subspan, which does no checking of its own and is undefined
  // outside the span. A length of -1 would even convert to std::dynamic_extent and mean "all the
  // rest". With 10 values, start 4 and length 3, the result views the values at 4, 5 and 6,
  // without copying them.
  CheckRange(start, length, values.size());
  return values.subspan(start, length);
}

/// Sets an attribute. Positions move the bounds with them, unless the flags keep them.
template <class T>
void SetValues(Mesh& self, VertexAttribute attribute, std::span<const T> values,
               MeshUpdateFlags flags = MeshUpdateFlags::Default) {
  // Default flags leave this false, and the bounds then stay as SetAttribute leaves them.
  const bool keepBounds = HasFlag(flags, MeshUpdateFlags::DontRecalculateBounds);
  // Must be read before SetAttribute runs, because setting positions changes the bounds and the
  // old ones would be lost. If the mesh is refused or SetAttribute throws, the restoring line
  // further down is not reached.
  const Bounds kept = keepBounds ? self.bounds() : Bounds();
  Readable(self).SetAttribute(attribute, values);
  if (keepBounds) self.setBounds(kept);
}

/// An attribute as an array property.
template <VertexAttribute Attribute, class T>
void DescribeArray(Wrap<Mesh>& w, std::string_view name) {
  // T is the element type the script sees, not necessarily the one the channel stores, since As<T>
  // converts on the way out. This is how the one Color channel can serve both "colors" and
  // "colors32". The setter passes no flags, so assigning "vertices" moves the bounds along.
  w.Property(
      name,
      [](Mesh& self) { return Array<T>::Of(Readable(self).channel(Attribute).template As<T>()); },
      [](Mesh& self, const Array<T>& values) { SetValues(self, Attribute, ElementsOf(values)); });
}

/// An attribute as methods over lists, which a script can use again, and over arrays.
template <VertexAttribute Attribute, class T>
void DescribeLists(Wrap<Mesh>& w, std::string_view getter, std::string_view setter) {
  using Values = const Array<T>&;
  using Items = const ListRef<T>&;
  // The number given to Named matches the parameters in its text, 1 for "(list)" and 4 for "(list,
  // start, length, flags)", and For joins that text to the method name passed in. When a parameter
  // is added, the number, the text and the lambda change together.
  w.Method(Named<1>("(list)").For(getter), [](Mesh& self, Items list) {
    Refill(list, Readable(self).channel(Attribute).template As<T>());
  });
  // T is spelled out because a template argument can't be deduced through a conversion: the list's
  // span may have to become a span of const values first. ElementsOf and Slice already give a span
  // of const T, so the other setters can leave T out.
  w.Method(Named<1>("(list)").For(setter),
           [](Mesh& self, Items list) { SetValues<T>(self, Attribute, list->span()); });
  w.Method(Named<1>("(values)").For(setter),
           [](Mesh& self, Values values) { SetValues(self, Attribute, ElementsOf(values)); });
  // start and length count elements of the list, not vertices of the mesh. The slice becomes the
  // whole attribute: with start 100 and length 50, SetAttribute receives 50 values, the first of
  // them being the list's element 100.
  w.Method(Named<3>("(list, start, length)").For(setter),
           [](Mesh& self, Items list, int start, int length) {
             SetValues(self, Attribute, Slice<T>(list->span(), start, length));
           });
  // Only the forms that take a range accept flags. To set a whole list while keeping the bounds, a
  // script passes start 0 and the full count, together with DontRecalculateBounds.
  w.Method(Named<4>("(list, start, length, flags)").For(setter),
           [](Mesh& self, Items list, int start, int length, MeshUpdateFlags flags) {
             SetValues(self, Attribute, Slice<T>(list->span(), start, length), flags);
           });
  w.Method(Named<3>("(values, start, length)").For(setter),
           [](Mesh& self, Values values, int start, int length) {
             SetValues(self, Attribute, Slice(ElementsOf(values), start, length));
           });
  w.Method(Named<4>("(values, start, length, flags)").For(setter),
           [](Mesh& self, Values values, int start, int length, MeshUpdateFlags flags) {
             SetValues(self, Attribute, Slice(ElementsOf(values), start, length), flags);
           });
}

// The same methods for a texture coordinate set whose number arrives with the call. DescribeLists
// can't serve here, because it fixes the attribute at compile time, while UvAttribute(set) has to
// look it up on every call. The helper is run once for each of the two-, three- and four-component
// vectors, so the signature texts repeat and only the element type tells those overloads apart.
template <class T>
void DescribeUvLists(Wrap<Mesh>& w) {
  w.Method("GetUvs(set, list)", [](Mesh& self, int set, const ListRef<T>& list) {
    Refill(list, Readable(self).channel(Mesh::UvAttribute(set)).As<T>());
  });
  w.Method("SetUvs(set, list)", [](Mesh& self, int set, const ListRef<T>& list) {
    SetValues<T>(self, Mesh::UvAttribute(set), list->span());
  });
  w.Method("SetUvs(set, values)", [](Mesh& self, int set, const Array<T>& values) {
    SetValues(self, Mesh::UvAttribute(set), ElementsOf(values));
  });
  w.Method("SetUvs(set, list, start, length)",
           [](Mesh& self, int set, const ListRef<T>& list, int start, int length) {
             SetValues(self, Mesh::UvAttribute(set), Slice<T>(list->span(), start, length));
           });
  w.Method("SetUvs(set, values, start, length)",
           [](Mesh& self, int set, const Array<T>& values, int start, int length) {
             SetValues(self, Mesh::UvAttribute(set), Slice(ElementsOf(values), start, length));
           });
}

// Binds the vertex layout and the raw vertex bytes. Changing the layout or touching the bytes asks
// for a readable mesh, while the layout queries go straight to the mesh, since they hand out
// descriptions and no vertex values. SetVertexLayout and SetVertexBufferParams are two script
// names for the same Mesh call, so a change to one belongs in the other too.
void DescribeLayout(Wrap<Mesh>& w) {
  using Descriptors = const std::vector<VertexAttributeDescriptor>&;
  w.Method("SetVertexLayout(count, attributes)", [](Mesh& self, int count, Descriptors attributes) {
    Readable(self).SetVertexLayout(count, attributes);
  });
  w.Method("SetVertexBufferParams(count, attributes)",
           [](Mesh& self, int count, Descriptors attributes) {
             Readable(self).SetVertexLayout(count, attributes);
           });
  w.Method("GetVertexLayout(list)", [](Mesh& self, const ListRef<VertexAttributeDescriptor>& list) {
    Refill(list, self.GetVertexLayout());
  });
  w.Method("GetVertexAttributes",
           [](Mesh& self) { return Array<VertexAttributeDescriptor>::Of(self.GetVertexLayout()); });
  w.Method("GetVertexAttributes(into)",
           [](Mesh& self, const Array<VertexAttributeDescriptor>& into) {
             const std::vector<VertexAttributeDescriptor> layout = self.GetVertexLayout();
             // The smaller of the two lengths, so neither side is overrun. With 5 attributes and
             // room for 3, the first 3 are written and 3 is returned. With room for 8, 5 are
             // written, 5 is returned and the last 3 places keep what they held. The result is
             // thus the number written, which can be less than the number the mesh has.
             const int count = std::min(static_cast<int>(layout.size()), into.length());
             for (int i = 0; i < count; ++i) into.Set(i, layout[i]);
             return count;
           });
  // Unlike the array form, this one can't cut the layout short: the list is emptied and grows to
  // fit, so the returned count is the full number of attributes.
  w.Method("GetVertexAttributes(list)",
           [](Mesh& self, const ListRef<VertexAttributeDescriptor>& list) {
             Refill(list, self.GetVertexLayout());
             return list->count();
           });
  w.Method<&Mesh::GetVertexAttribute>("GetVertexAttribute(index)");
  // The whole array is taken as bytes, and the position is given in vertices. SetVertexBufferData
  // below gives its position in array elements and has to convert it.
  w.Method("SetVertexData(array, firstVertex)",
           [](Mesh& self, const Ref<ArrayObject>& array, int firstVertex) {
             Readable(self).SetVertexData(GraphicsBuffer::BytesOf(*array), firstVertex);
           });
  // Counted in elements of the array, which may be whole vertices or parts of them.
  w.Method("SetVertexBufferData(array, dataStart, meshStart, count, stream)",
           [](Mesh& self, const Ref<ArrayObject>& array, int dataStart, int meshStart, int count,
              int stream) {
             // An example for the steps below: elements of 12 bytes and a stream with a stride of
             // 24. A meshStart of 4 gives offset 48, which is vertex 2 exactly. A meshStart of 3
             // gives offset 36, which leaves 12 over and is refused. A dataStart of 1 and a count
             // of 2 take 24 bytes from byte 12.
             const std::span<const std::byte> bytes = GraphicsBuffer::BytesOf(*array);
             CheckRange(dataStart, count, array->length());
             // The element size is derived from the array, as its type is known only at run time.
             // An empty array would mean dividing by zero, so its size counts as 0, which also
             // makes the offset 0.
             const size_t size = array->length() > 0 ? bytes.size() / array->length() : 0;
             const auto stride = static_cast<size_t>(self.GetVertexBufferStride(stream));
             // A negative meshStart is raised to 0 just for this product, because converting it to
             // size_t would give a huge number. The test below still sees the original value and
             // refuses it.
             const size_t offset = static_cast<size_t>(std::max(meshStart, 0)) * size;
             // The order matters: stride > 0 has to be known before the remainder and the division
             // use it, and && stops at the first false part. The start may equal the vertex count,
             // the place just after the last vertex. The test looks at where the data starts, not
             // at where it ends.
             const bool atVertex = meshStart >= 0 && stride > 0 && offset % stride == 0 &&
                                   offset / stride <= static_cast<size_t>(self.vertexCount());
             if (!atVertex)
               throw ArgumentException("The data does not start at a vertex of the stream.");
             // dataStart and count become bytes by the element size, while the target becomes a
             // vertex number by the stride. The two units must not be mixed. The offset divides
             // evenly here because the test above let nothing else through.
             Readable(self).SetVertexData(bytes.subspan(dataStart * size, count * size),
                                          static_cast<int>(offset / stride), stream);
           });
  // Copies made now, on the device, for shaders to read.
  w.Method("GetVertexBuffer(stream)", [](Mesh& self, int stream) {
    const std::vector<std::byte> bytes = Readable(self).GetVertexData(stream);
    // Sized so that one element of the buffer is one vertex of that stream: 100 vertices with a
    // stride of 32 make 3200 bytes. The count and stride are read from the same mesh as the bytes,
    // with nothing changing it in between.
    const auto buffer = New<GraphicsBuffer>(self.vertexCount(), self.GetVertexBufferStride(stream));
    buffer->Write(bytes);
    return buffer;
  });
  w.Method("GetIndexBuffer", [](Mesh& self) {
    // The indices arrive as 32-bit numbers, so the buffer has 4 bytes per index whatever the
    // mesh's indexFormat is: 36 indices make 144 bytes. A shader that reads the buffer has to
    // expect that width and not 16-bit pairs.
    const std::vector<uint32_t> indices = Readable(self).DrawnIndices();
    const auto buffer = New<GraphicsBuffer>(static_cast<int>(indices.size()), sizeof(uint32_t));
    buffer->Write(std::as_bytes(std::span(indices)));
    return buffer;
  });
  w.Method<&Mesh::HasVertexAttribute>("HasVertexAttribute(attribute)");
  w.Method<&Mesh::GetVertexAttributeDimension>("GetVertexAttributeDimension(attribute)");
  w.Method<&Mesh::GetVertexAttributeFormat>("GetVertexAttributeFormat(attribute)");
  w.Method<&Mesh::GetVertexAttributeStream>("GetVertexAttributeStream(attribute)");
  w.Method<&Mesh::GetVertexAttributeOffset>("GetVertexAttributeOffset(attribute)");
  w.Method<&Mesh::GetVertexBufferStride>("GetVertexBufferStride(stream)");
  w.Property<&Mesh::vertexAttributeCount>("vertexAttributeCount");
  w.Property<&Mesh::vertexBufferCount>("vertexBufferCount");
}

void DescribeVertices(Wrap<Mesh>& w) {
  using enum VertexAttribute;
  // The pairs of attribute and element type here have to agree with the array properties further
  // down, because both reach the same channels. A mismatch would let the list and the array form
  // of one attribute offer scripts different types.
  DescribeLists<Position, Vector3>(w, "GetVertices", "SetVertices");
  DescribeLists<Normal, Vector3>(w, "GetNormals", "SetNormals");
  DescribeLists<Tangent, Vector4>(w, "GetTangents", "SetTangents");
  // The using enum above makes the plain name Color mean the attribute, so the colour type has to
  // be written with its namespace. GetColors and SetColors are described twice, and the element
  // type of the script's list or array picks between float colours and Color32.
  DescribeLists<Color, kr::Color>(w, "GetColors", "SetColors");
  DescribeLists<Color, Color32>(w, "GetColors", "SetColors");
  DescribeUvLists<Vector2>(w);
  DescribeUvLists<Vector3>(w);
  DescribeUvLists<Vector4>(w);
  DescribeLayout(w);
  w.Property<&Mesh::vertexCount>("vertexCount");
  DescribeArray<Position, Vector3>(w, "vertices");
  DescribeArray<Normal, Vector3>(w, "normals");
  DescribeArray<Tangent, Vector4>(w, "tangents");
  DescribeArray<Color, kr::Color>(w, "colors");
  DescribeArray<Color, Color32>(w, "colors32");
  // The property names run one ahead of the attributes: "uv" is Uv0, "uv2" is Uv1, and "uv4" is
  // Uv3. These properties offer two components only; a script that needs three or four uses GetUvs
  // and SetUvs.
  DescribeArray<Uv0, Vector2>(w, "uv");
  DescribeArray<Uv1, Vector2>(w, "uv2");
  DescribeArray<Uv2, Vector2>(w, "uv3");
  DescribeArray<Uv3, Vector2>(w, "uv4");
}

/// The ways to give one sub-mesh its indices: as an array or list of ints, or of shorts.
void DescribeIndexSetters(Wrap<Mesh>& w) {
  using Ints = const Array<int>&;
  using IntList = const ListRef<int>&;
  using Shorts = const Array<uint16_t>&;
  using Topology = MeshTopology;
  // Copies 16-bit indices into ints. The source is unsigned, so 65535 stays 65535 and doesn't turn
  // into -1. The vector is a temporary at its call sites and lives until that statement ends, long
  // enough for the call it is passed to. Being static, the helper can be used in the lambdas below
  // without a capture, which keeps them free of state.
  static constexpr auto kWidened = [](Shorts indices) {
    const std::span<const uint16_t> narrow = ElementsOf(indices);
    return std::vector<int>(narrow.begin(), narrow.end());
  };
  // The shorter forms pass on just what the script gave and leave the rest to the defaults of
  // Mesh. Writing those values out here would make a second copy of them that could drift from the
  // first.
  w.Method("SetIndices(indices, topology, subMesh)",
           [](Mesh& self, Ints indices, Topology topology, int subMesh) {
             Readable(self).SetIndices(ElementsOf(indices), topology, subMesh);
           });
  w.Method("SetIndices(indices, topology, subMesh, calculateBounds)",
           [](Mesh& self, Ints indices, Topology topology, int subMesh, bool calculateBounds) {
             Readable(self).SetIndices(ElementsOf(indices), topology, subMesh, calculateBounds);
           });
  w.Method("SetIndices(indices, topology, subMesh, calculateBounds, baseVertex)",
           [](Mesh& self, Ints indices, Topology topology, int subMesh, bool calculateBounds,
              int baseVertex) {
             Readable(self).SetIndices(ElementsOf(indices), topology, subMesh, calculateBounds,
                                       baseVertex);
           });
  // Has the same text as the array form above, so the type of the first parameter alone separates
  // them. The list is read through its span, without an array in between.
  w.Method("SetIndices(indices, topology, subMesh)",
           [](Mesh& self, IntList indices, Topology topology, int subMesh) {
             Readable(self).SetIndices(indices->span(), topology, subMesh);
           });
  w.Method("SetIndices(indices, topology, subMesh, calculateBounds, baseVertex)",
           [](Mesh& self, IntList indices, Topology topology, int subMesh, bool calculateBounds,
              int baseVertex) {
             Readable(self).SetIndices(indices->span(), topology, subMesh, calculateBounds,
                                       baseVertex);
           });
  // For 16-bit indices there is just this full form, with bounds and base vertex given. The
  // indices are widened before the call, so from there on they follow the same path as an int
  // array.
  w.Method("SetIndices(indices, topology, subMesh, calculateBounds, baseVertex)",
           [](Mesh& self, Shorts indices, Topology topology, int subMesh, bool calculateBounds,
              int baseVertex) {
             Readable(self).SetIndices(kWidened(indices), topology, subMesh, calculateBounds,
                                       baseVertex);
           });
  w.Method("SetTriangles(indices, subMesh)", [](Mesh& self, Ints indices, int subMesh) {
    Readable(self).SetTriangles(ElementsOf(indices), subMesh);
  });
  w.Method("SetTriangles(indices, subMesh, calculateBounds)",
           [](Mesh& self, Ints indices, int subMesh, bool calculateBounds) {
             Readable(self).SetTriangles(ElementsOf(indices), subMesh, calculateBounds);
           });
  w.Method("SetTriangles(indices, subMesh, calculateBounds, baseVertex)",
           [](Mesh& self, Ints indices, int subMesh, bool calculateBounds, int baseVertex) {
             Readable(self).SetTriangles(ElementsOf(indices), subMesh, calculateBounds, baseVertex);
           });
  w.Method("SetTriangles(indices, subMesh)", [](Mesh& self, IntList indices, int subMesh) {
    Readable(self).SetTriangles(indices->span(), subMesh);
  });
  w.Method("SetTriangles(indices, subMesh, calculateBounds, baseVertex)",
           [](Mesh& self, IntList indices, int subMesh, bool calculateBounds, int baseVertex) {
             Readable(self).SetTriangles(indices->span(), subMesh, calculateBounds, baseVertex);
           });
  w.Method("SetTriangles(indices, subMesh, calculateBounds, baseVertex)",
           [](Mesh& self, Shorts indices, int subMesh, bool calculateBounds, int baseVertex) {
             Readable(self).SetTriangles(kWidened(indices), subMesh, calculateBounds, baseVertex);
           });
  // Unlike the other methods here that take shorts, this one passes them on at their own width,
  // without kWidened, and it names no sub-mesh or topology.
  w.Method("SetIndexData(indices)",
           [](Mesh& self, Shorts indices) { Readable(self).SetIndexData(ElementsOf(indices)); });
}

// Binds the index buffer as one block, with no regard to sub-meshes. The three data overloads take
// ints, shorts and a list, and all end in the same Mesh call, which wants 32-bit unsigned values.
// In each, dataStart and count are elements of the script's data, not bytes.
void DescribeIndexBuffer(Wrap<Mesh>& w) {
  using Flags = MeshUpdateFlags;
  w.Property<&Mesh::indexFormat, &Mesh::setIndexFormat>("indexFormat");
  w.Method("SetIndexBufferParams(count, format)", [](Mesh& self, int count, IndexFormat format) {
    Readable(self).SetIndexBufferParams(count, format);
  });
  w.Method(
      "SetIndexBufferData(data, dataStart, meshStart, count, flags)",
      [](Mesh& self, const Array<int>& data, int dataStart, int meshStart, int count, Flags flags) {
        // Viewed as unsigned without a copy, which C++ allows between the signed and unsigned
        // forms of one type. The bits stay as they are, so an index of -1 would arrive as
        // 4294967295.
        const std::span<const int> values = ElementsOf(data);
        Readable(self).SetIndexBufferData(
            {reinterpret_cast<const uint32_t*>(values.data()), values.size()}, dataStart, meshStart,
            count, flags);
      });
  w.Method("SetIndexBufferData(data, dataStart, meshStart, count, flags)",
           [](Mesh& self, const Array<uint16_t>& data, int dataStart, int meshStart, int count,
              Flags flags) {
             const std::span<const uint16_t> narrow = ElementsOf(data);
             // Shorts can't be viewed in place as the ints above are, since a cast would read two
             // of them as one index. The whole array is widened rather than just the requested
             // part, so dataStart still points at the same element.
             const std::vector<uint32_t> values(narrow.begin(), narrow.end());
             Readable(self).SetIndexBufferData(values, dataStart, meshStart, count, flags);
           });
  w.Method("SetIndexBufferData(data, dataStart, meshStart, count, flags)",
           [](Mesh& self, const ListRef<int>& data, int dataStart, int meshStart, int count,
              Flags flags) {
             const std::span<const int> values = data->span();
             Readable(self).SetIndexBufferData(
                 {reinterpret_cast<const uint32_t*>(values.data()), values.size()}, dataStart,
                 meshStart, count, flags);
           });
}

// Binds sub-meshes and their indices. The calls that hand out or replace index values go through
// Readable; the descriptors, counts, starts and topology are asked of the mesh directly.
void DescribeIndices(Wrap<Mesh>& w) {
  w.Method<&Mesh::GetSubMesh>("GetSubMesh(subMesh)");
  // A pointer to a member function carries no default arguments, so the form without flags needs a
  // lambda that makes an ordinary call. The full form below can be bound directly. The same
  // pairing returns for Clear, RecalculateBounds and UploadMeshData.
  w.Method("SetSubMesh(subMesh, descriptor)",
           [](Mesh& self, int index, const SubMeshDescriptor& descriptor) {
             self.SetSubMesh(index, descriptor);
           });
  w.Method<&Mesh::SetSubMesh>("SetSubMesh(subMesh, descriptor, flags)");
  w.Method("SetSubMeshes(descriptors)",
           [](Mesh& self, const Array<SubMeshDescriptor>& descriptors) {
             self.SetSubMeshes(ElementsOf(descriptors));
           });
  w.Method("SetSubMeshes(descriptors, flags)",
           [](Mesh& self, const Array<SubMeshDescriptor>& descriptors, MeshUpdateFlags flags) {
             self.SetSubMeshes(ElementsOf(descriptors), flags);
           });
  w.Method("GetIndices(subMesh)", [](Mesh& self, int subMesh) {
    return Array<int>::Of(Readable(self).GetIndices(subMesh));
  });
  w.Method("GetIndices(subMesh, applyBaseVertex)",
           [](Mesh& self, int subMesh, bool applyBaseVertex) {
             return Array<int>::Of(Readable(self).GetIndices(subMesh, applyBaseVertex));
           });
  w.Method("GetTriangles(subMesh)", [](Mesh& self, int subMesh) {
    return Array<int>::Of(Readable(self).GetTriangles(subMesh));
  });
  w.Method("GetTriangles(subMesh, applyBaseVertex)",
           [](Mesh& self, int subMesh, bool applyBaseVertex) {
             return Array<int>::Of(Readable(self).GetTriangles(subMesh, applyBaseVertex));
           });
  // The list comes first and the sub-mesh second. The list ends up holding this sub-mesh's indices
  // only: reading sub-mesh 0 and then 1 into one list leaves those of 1, not both.
  w.Method("GetIndices(list, subMesh)", [](Mesh& self, const ListRef<int>& list, int subMesh) {
    Refill(list, Readable(self).GetIndices(subMesh));
  });
  w.Method("GetIndices(list, subMesh, applyBaseVertex)",
           [](Mesh& self, const ListRef<int>& list, int subMesh, bool applyBaseVertex) {
             Refill(list, Readable(self).GetIndices(subMesh, applyBaseVertex));
           });
  w.Method("GetTriangles(list, subMesh)", [](Mesh& self, const ListRef<int>& list, int subMesh) {
    Refill(list, Readable(self).GetTriangles(subMesh));
  });
  w.Method("GetTriangles(list, subMesh, applyBaseVertex)",
           [](Mesh& self, const ListRef<int>& list, int subMesh, bool applyBaseVertex) {
             Refill(list, Readable(self).GetTriangles(subMesh, applyBaseVertex));
           });
  w.Method<&Mesh::GetTopology>("GetTopology(subMesh)");
  w.Method<&Mesh::GetIndexStart>("GetIndexStart(subMesh)");
  w.Method<&Mesh::GetIndexCount>("GetIndexCount(subMesh)");
  w.Method<&Mesh::GetBaseVertex>("GetBaseVertex(subMesh)");
  DescribeIndexSetters(w);
  DescribeIndexBuffer(w);
  w.Property<&Mesh::subMeshCount, &Mesh::setSubMeshCount>("subMeshCount");
  // Names no sub-mesh in either direction: reading goes through triangles() and writing leaves the
  // sub-mesh to the default of SetTriangles. For one particular sub-mesh, scripts have
  // GetTriangles and SetTriangles.
  w.Property(
      "triangles", [](Mesh& self) { return Array<int>::Of(Readable(self).triangles()); },
      [](Mesh& self, const Array<int>& values) {
        Readable(self).SetTriangles(ElementsOf(values));
      });
}

// Offers skinning in two shapes. BoneWeight holds four weights with four bone numbers, one struct
// to a vertex; BoneInfluence holds a single pair, and a second array of counts goes with it. Those
// counts are bytes, so no vertex can state more than 255.
void DescribeSkin(Wrap<Mesh>& w) {
  w.Method("GetBoneWeights(list)",
           [](Mesh& self, const ListRef<BoneWeight>& list) { Refill(list, self.boneWeights()); });
  w.Method("GetBoneInfluences",
           [](Mesh& self) { return UnmanagedArray<BoneInfluence>(self.GetBoneInfluences()); });
  w.Method("GetBonesPerVertex",
           [](Mesh& self) { return UnmanagedArray<uint8_t>(self.GetBonesPerVertex()); });
  // The two arrays belong together and are set in a single call, counts first. They are passed as
  // spans over the script's arrays.
  w.Method("SetBoneInfluences(counts, influences)",
           [](Mesh& self, const UnmanagedArray<uint8_t>& counts,
              const UnmanagedArray<BoneInfluence>& influences) {
             self.SetBoneInfluences(counts.span(), influences.span());
           });
  ArrayProperty<&Mesh::boneWeights, &Mesh::SetBoneWeights>(w, "boneWeights");
  w.Method("GetBindposes(list)",
           [](Mesh& self, const ListRef<Matrix4x4>& list) { Refill(list, self.bindPoses()); });
  w.Method("SetBindposes(list)",
           [](Mesh& self, const ListRef<Matrix4x4>& list) { self.SetBindPoses(list->span()); });
  w.Property("bindposeCount", [](Mesh& self) { return static_cast<int>(self.bindPoses().size()); });
  ArrayProperty<&Mesh::bindPoses, &Mesh::SetBindPoses>(w, "bindPoses");
}

// Binds blend shapes. Names, counts and weights are asked of the mesh directly, while reading or
// adding the vertex deltas of a frame needs a readable mesh. Names cross the boundary as script
// strings and are converted on the way.
void DescribeBlendShapes(Wrap<Mesh>& w) {
  using Deltas = const Array<Vector3>&;
  w.Property<&Mesh::blendShapeCount>("blendShapeCount");
  w.Method("GetBlendShapeName(shape)",
           [](Mesh& self, int shape) { return String(self.GetBlendShapeName(shape)); });
  w.Method("GetBlendShapeIndex(name)",
           [](Mesh& self, const String& name) { return self.GetBlendShapeIndex(name); });
  w.Method<&Mesh::GetBlendShapeFrameCount>("GetBlendShapeFrameCount(shape)");
  w.Method<&Mesh::GetBlendShapeFrameWeight>("GetBlendShapeFrameWeight(shape, frame)");
  w.Method("GetBlendShapeFrameVertices(shape, frame, vertices, normals, tangents)",
           [](Mesh& self, int shape, int frame, Deltas vertices, Deltas normals, Deltas tangents) {
             // A script may pass null for deltas it has no use for, and null becomes an empty span
             // here. The spans are writable because the mesh fills the script's arrays in place,
             // which is why ElementsOf, with its const elements, doesn't fit.
             const auto into = [](Deltas values) {
               return values ? values.span() : std::span<Vector3>();
             };
             Readable(self).GetBlendShapeFrameVertices(shape, frame, into(vertices), into(normals),
                                                       into(tangents));
           });
  w.Method("AddBlendShapeFrame(name, weight, vertices, normals, tangents)",
           [](Mesh& self, const String& name, float weight, Deltas vertices, Deltas normals,
              Deltas tangents) {
             Readable(self).AddBlendShapeFrame(name.value(), weight, ElementsOf(vertices),
                                               ElementsOf(normals), ElementsOf(tangents));
           });
  w.Method<&Mesh::ClearBlendShapes>("ClearBlendShapes");
}

// Binds clearing, recalculating, optimizing and uploading. Work that derives new vertex or index
// data from the old, such as normals, tangents and the optimizers, passes through Readable.
void DescribeUpkeep(Wrap<Mesh>& w) {
  using Flags = MeshUpdateFlags;
  w.Method("Clear", [](Mesh& self) { self.Clear(); });
  w.Method<&Mesh::Clear>("Clear(keepVertexLayout)");
  w.Method<&Mesh::Assign>("Assign(source)");
  w.Method("RecalculateBounds", [](Mesh& self) { self.RecalculateBounds(); });
  w.Method<&Mesh::RecalculateBounds>("RecalculateBounds(flags)");
  w.Method("RecalculateNormals", [](Mesh& self) { Readable(self).RecalculateNormals(); });
  w.Method("RecalculateNormals(flags)",
           [](Mesh& self, Flags) { Readable(self).RecalculateNormals(); });
  w.Method("RecalculateTangents", [](Mesh& self) { Readable(self).RecalculateTangents(); });
  w.Method("RecalculateTangents(flags)",
           [](Mesh& self, Flags) { Readable(self).RecalculateTangents(); });
  w.Method("RecalculateUVDistributionMetric(set)",
           [](Mesh& self, int set) { self.RecalculateUvDistributionMetric(set); });
  w.Method<&Mesh::RecalculateUvDistributionMetric>(
      "RecalculateUVDistributionMetric(set, tolerance)");
  w.Method("RecalculateUVDistributionMetrics",
           [](Mesh& self) { self.RecalculateUvDistributionMetrics(); });
  w.Method<&Mesh::RecalculateUvDistributionMetrics>("RecalculateUVDistributionMetrics(tolerance)");
  w.Method<&Mesh::GetUvDistributionMetric>("GetUVDistributionMetric(set)");
  w.Method("Optimize", [](Mesh& self) { Readable(self).Optimize(); });
  w.Method("OptimizeIndexBuffers", [](Mesh& self) { Readable(self).OptimizeIndexBuffers(); });
  w.Method("OptimizeReorderVertexBuffer",
           [](Mesh& self) { Readable(self).OptimizeReorderVertexBuffer(); });
  w.Method<&Mesh::MarkDynamic>("MarkDynamic");
  w.Method("UploadMeshData", [](Mesh& self) { self.UploadMeshData(); });
  // Passing true is what makes later calls through Readable fail, so it belongs after the last
  // change a script wants to make. The isReadable property lets a script ask first.
  w.Method<&Mesh::UploadMeshData>("UploadMeshData(markNoLongerReadable)");
  w.Property<&Mesh::isReadable>("isReadable");
}

// Four forms, each adding one argument to the one before, with the omitted ones left to the
// defaults of CombineMeshes. Readable tests the mesh that receives the result; the meshes named by
// the pieces are up to CombineMeshes.
void DescribeCombining(Wrap<Mesh>& w) {
  using Pieces = const Array<CombineInstance>&;
  w.Method("CombineMeshes(pieces)",
           [](Mesh& self, Pieces pieces) { Readable(self).CombineMeshes(ElementsOf(pieces)); });
  w.Method("CombineMeshes(pieces, merge)", [](Mesh& self, Pieces pieces, bool merge) {
    Readable(self).CombineMeshes(ElementsOf(pieces), merge);
  });
  w.Method("CombineMeshes(pieces, merge, useMatrices)",
           [](Mesh& self, Pieces pieces, bool merge, bool useMatrices) {
             Readable(self).CombineMeshes(ElementsOf(pieces), merge, useMatrices);
           });
  w.Method("CombineMeshes(pieces, merge, useMatrices, hasLightmapData)",
           [](Mesh& self, Pieces pieces, bool merge, bool useMatrices, bool hasLightmapData) {
             Readable(self).CombineMeshes(ElementsOf(pieces), merge, useMatrices, hasLightmapData);
           });
}

void Describe(Wrap<Mesh>& w) {
  w.Constructor<>();
  w.Static("CreateQuad", [] { return Mesh::CreateQuad(); });
  w.Static<&Mesh::CreateQuad>("CreateQuad(rect, uv)");
  w.Static<&Mesh::CreateCube>("CreateCube");
  DescribeUpkeep(w);
  DescribeCombining(w);
  // Setting positions afterwards moves the bounds again, so a script that wants its own bounds
  // assigns them last or sets the positions with DontRecalculateBounds.
  w.Property<&Mesh::bounds, &Mesh::setBounds>("bounds");
  DescribeVertices(w);
  DescribeIndices(w);
  DescribeSkin(w);
  DescribeBlendShapes(w);
}

// Both properties run the filter's own getters and setters and don't touch a field directly. The
// two pairs are separate, so they must not be crossed when editing.
void Describe(Wrap<MeshFilter>& w) {
  w.Constructor<>();
  w.Property<&MeshFilter::sharedMesh, &MeshFilter::setSharedMesh>("sharedMesh");
  w.Property<&MeshFilter::mesh, &MeshFilter::setMesh>("mesh");
}

// Weight and bone index belong together by number: weight2 applies to boneIndex2. Nothing here
// makes the four weights add up to one.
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

// The mesh goes through a getter and a setter, while the other values are bound as plain members.
// A script fills an array of these and passes it to CombineMeshes.
void Describe(Wrap<CombineInstance>& w) {
  w.Property<&CombineInstance::mesh, &CombineInstance::setMesh>("mesh");
  w.AutoProperty<&CombineInstance::subMeshIndex>("subMeshIndex");
  w.AutoProperty<&CombineInstance::transform>("transform");
  w.AutoProperty<&CombineInstance::lightmapScaleOffset>("lightmapScaleOffset");
  w.AutoProperty<&CombineInstance::realtimeLightmapScaleOffset>("realtimeLightmapScaleOffset");
}

void Describe(Wrap<SubMeshDescriptor>& w) {
  w.Method("ToString", [](const SubMeshDescriptor& self) { return String(self.ToString()); });
  w.AutoProperty<&SubMeshDescriptor::indexStart>("indexStart");
  w.AutoProperty<&SubMeshDescriptor::indexCount>("indexCount");
  w.AutoProperty<&SubMeshDescriptor::topology>("topology");
  w.AutoProperty<&SubMeshDescriptor::baseVertex>("baseVertex");
  w.AutoProperty<&SubMeshDescriptor::firstVertex>("firstVertex");
  w.AutoProperty<&SubMeshDescriptor::vertexCount>("vertexCount");
  w.AutoProperty<&SubMeshDescriptor::bounds>("bounds");
}

void Describe(Wrap<VertexAttributeDescriptor>& w) {
  DescribeEquality(w);
  w.AutoProperty<&VertexAttributeDescriptor::attribute>("attribute");
  w.AutoProperty<&VertexAttributeDescriptor::format>("format");
  w.Method("ToString",
           [](const VertexAttributeDescriptor& self) { return String(self.ToString()); });
  w.AutoProperty<&VertexAttributeDescriptor::dimension>("dimension");
  w.AutoProperty<&VertexAttributeDescriptor::stream>("stream");
  // Given a getter and no setter, so scripts can read the size but can't assign it. The parts of
  // the descriptor above are bound as members.
  w.Property<&VertexAttributeDescriptor::byteSize>("byteSize");
}

}  // namespace

// Makes the descriptions above reachable; they have internal linkage, so nothing outside can name
// them. Describe stands for a set of overloads, and the type given to Add selects the one taking
// Wrap of that type. A new type therefore needs both an overload and a row here.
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
