#include "bindings/skeleton/nested_members.h"
#include "platform/packages/skeletal/attachments/mesh_attachment.h"
#include "platform/packages/skeletal/attachments/region_attachment.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

using Image = AttachmentImage;

template <class T>
void DescribeImage(Wrap<T>& w) {
  DescribeTint<&T::image, &Image::tint>(w);
  w.AutoProperty("ImagePath", kNested<&T::image, &Image::path>, 2873568918, 1627787070);
  w.AutoProperty("RendererObject", kNested<&T::image, &Image::rendererObject>, 2199534606,
                 732856803);
}

template <class T>
void DescribeImageSizes(Wrap<T>& w) {
  w.AutoProperty("RegionOffsetX", kNested<&T::image, &Image::offsetX>, 4079168684, 1629479437);
  w.AutoProperty("RegionOffsetY", kNested<&T::image, &Image::offsetY>, 3293091000, 3026985942);
  w.AutoProperty("RegionWidth", kNested<&T::image, &Image::width>, 63279133, 1690486216);
  w.AutoProperty("RegionHeight", kNested<&T::image, &Image::height>, 3749581428, 3470077737);
  w.AutoProperty("UntrimmedWidth", kNested<&T::image, &Image::untrimmedWidth>, 4137859617,
                 2655211924);
  w.AutoProperty("UntrimmedHeight", kNested<&T::image, &Image::untrimmedHeight>, 2425647789,
                 584027510);
}

void Describe(Wrap<AttachmentKey>& w) {
  w.Constructor<int, String>("(slotIndex, name)", 431435385);
  w.ReadOnlyField<&AttachmentKey::slotIndex>("slotIndex");
  w.ReadOnlyField<&AttachmentKey::name>("name");
}

void Describe(Wrap<Skin>& w) {
  w.Constructor<String>("(name)", 150661521);
  w.Method<&Skin::Store>("Store(slotIndex, name, attachment)", 2800291983);
  w.Method<&Skin::FindAttachment>("FindAttachment(slotIndex, name)", 1816913057);
  w.Method<&Skin::Remove>("Remove(slotIndex, name)", 496408948);
  w.Method<&Skin::CollectNames>("CollectNames(slotIndex, names)", 1236843760);
  w.Method<&Skin::CollectAttachments>("CollectAttachments(slotIndex, attachments)", 2913480920);
  DescribeName(w);
  w.Property<&Skin::table>("Table", 3045097812);
}

void Describe(Wrap<Attachment>& w) {
  DescribeName(w);
}

void Describe(Wrap<VertexAttachment>& w) {
  using Floats = const Array<float>&;
  using OnSlot = const Ref<Slot>&;
  w.Constructor<String>("(name)", 150661521);
  w.Method<Overload<OnSlot, Floats>(&VertexAttachment::WriteWorldVertices)>(
      "WriteWorldVertices(slot, output)", 710748271);
  w.Method<Overload<OnSlot, int, int, Floats, int, int>(&VertexAttachment::WriteWorldVertices)>(
      "WriteWorldVertices(slot, start, count, output, offset, stride)", 3099009526);
  w.Method<&VertexAttachment::TakesDeformOf>("TakesDeformOf(source)", 2660551500);
  w.Property<&VertexAttachment::id>("Id", 3409659052);
  w.Property<&VertexAttachment::boneIndices,
             Overload<Array<int>>(&VertexAttachment::setBoneIndices)>("BoneIndices", 3012424426,
                                                                      2428207983);
  w.AutoProperty<&VertexAttachment::vertexValues>("VertexValues", 4191139391, 648731484);
  w.AutoProperty<&VertexAttachment::worldVertexLength>("WorldVertexLength", 243749946, 85871703);
}

void Describe(Wrap<RegionAttachment>& w) {
  w.Constructor<String>("(name)", 150661521);
  w.Method<&RegionAttachment::RecomputeOffsets>("RecomputeOffsets", 309335863);
  w.Method<&RegionAttachment::SetTextureCoordinates>("SetTextureCoordinates(u, v, u2, v2, rotated)",
                                                     2191710066);
  w.Method<&RegionAttachment::WriteWorldVertices>(
      "WriteWorldVertices(bone, output, offset, stride)", 3385103471);
  DescribePlacement<&RegionAttachment::placement>(w);
  w.AutoProperty<&RegionAttachment::width>("Width", 1105940290, 3270704263);
  w.AutoProperty<&RegionAttachment::height>("Height", 2765515850, 849435722);
  DescribeImage(w);
  DescribeImageSizes(w);
  w.Property<&RegionAttachment::offsets>("Offsets", 2928673091);
  w.Property<&RegionAttachment::textureCoordinates>("TextureCoordinates", 828417805);
}

void Describe(Wrap<MeshAttachment>& w) {
  w.Constructor<String>("(name)", 150661521);
  w.Method<&MeshAttachment::RecomputeTextureCoordinates>("RecomputeTextureCoordinates", 3980103359);
  w.Method<&MeshAttachment::TakesDeformOf>("TakesDeformOf(source)", 2660551500);
  w.AutoProperty<&MeshAttachment::hullLength>("HullLength", 1963264164, 1741907905);
  w.AutoProperty<&MeshAttachment::regionTextureCoordinates>("RegionTextureCoordinates", 2190181834,
                                                            3363597255);
  w.AutoProperty<&MeshAttachment::textureCoordinates>("TextureCoordinates", 828417805, 3063420270);
  w.AutoProperty<&MeshAttachment::triangles>("Triangles", 349034829, 1239771656);
  DescribeImage(w);
  w.AutoProperty("FirstCornerU", kNested<&MeshAttachment::area, &PageArea::u>, 1834819088,
                 337549645);
  w.AutoProperty("FirstCornerV", kNested<&MeshAttachment::area, &PageArea::v>, 1906344099,
                 1753730445);
  w.AutoProperty("OppositeCornerU", kNested<&MeshAttachment::area, &PageArea::u2>, 3637429490,
                 157099974);
  w.AutoProperty("OppositeCornerV", kNested<&MeshAttachment::area, &PageArea::v2>, 2913969996,
                 540023870);
  w.AutoProperty("RegionRotated", kNested<&MeshAttachment::area, &PageArea::rotated>, 2248381829,
                 2577611056);
  DescribeImageSizes(w);
  w.AutoProperty<&MeshAttachment::inheritDeform>("InheritDeform", 643494432, 450647175);
  w.Property<&MeshAttachment::parentMesh, &MeshAttachment::setParentMesh>("ParentMesh", 687921081,
                                                                          1606539545);
  w.AutoProperty<&MeshAttachment::edges>("Edges", 1542997329, 4188096711);
  w.AutoProperty<&MeshAttachment::width>("Width", 1105940290, 3270704263);
  w.AutoProperty<&MeshAttachment::height>("Height", 2765515850, 849435722);
}

}  // namespace

void AddAttachmentRows(Rows& rows) {
  rows.Add<AttachmentKey>(Describe);
  rows.Add<Skin>(Describe);
  rows.Add<Attachment>(Describe);
  rows.Add<VertexAttachment>(Describe);
  rows.Add<RegionAttachment>(Describe);
  rows.Add<MeshAttachment>(Describe);
}

}  // namespace kr::skeletal
