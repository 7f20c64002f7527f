#include "bindings/engine/ui/event_family.h"
#include "bindings/engine/ui/repeated_members.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/graphics/image.h"
#include "platform/engine/ui/graphics/mesh_effect.h"
#include "platform/engine/ui/graphics/raw_image.h"
#include "platform/engine/ui/graphics/text.h"
#include "platform/engine/ui/text/font.h"

namespace kr {
namespace {

void Describe(Wrap<UIVertex>& w) {
  w.Field<&UIVertex::position>("position");
  w.Field<&UIVertex::color>("color");
  w.Field<&UIVertex::uv>("uv");
  w.Field<&UIVertex::extra>("extra");
}

void Describe(Wrap<VertexBuilder>& w) {
  w.Constructor<>();
  w.Constructor<const Ref<Mesh>&>("(mesh)");
  w.Method<&VertexBuilder::Clear>("Clear");
  w.Method<&VertexBuilder::Dispose>("Dispose");
  w.Method<Overload<const UIVertex&>(&VertexBuilder::AddVertex)>("AddVertex(vertex)");
  w.Method<Overload<Vector3, Color32, Vector2>(&VertexBuilder::AddVertex)>(
      "AddVertex(position, color, uv)");
  w.Method<Overload<Vector3, Color32, Vector2, Vector4>(&VertexBuilder::AddVertex)>(
      "AddVertex(position, color, uv, extra)");
  w.Method<&VertexBuilder::AddTriangle>("AddTriangle(first, second, third)");
  w.Method("AddQuad(corners)", [](VertexBuilder& self, const Array<UIVertex>& corners) {
    CheckRange(0, 4, corners.length());
    self.AddQuad(corners.span().first<4>());
  });
  w.Method<&VertexBuilder::AddRect>("AddRect(bounds, uv, color)");
  w.Method<&VertexBuilder::GetVertex>("GetVertex(index)");
  w.Method<&VertexBuilder::SetVertex>("SetVertex(index, vertex)");
  w.Method<&VertexBuilder::GetTriangleStream>("GetTriangleStream(into)");
  w.Method<&VertexBuilder::AddTriangleStream>("AddTriangleStream(stream)");
  w.Method<&VertexBuilder::GetStreams>("GetStreams(vertices, indices)");
  w.Method<&VertexBuilder::AddStreams>("AddStreams(vertices, indices)");
  w.Method<&VertexBuilder::FillMesh>("FillMesh(mesh)");
  w.Property<&VertexBuilder::vertexCount>("vertexCount");
  w.Property<&VertexBuilder::indexCount>("indexCount");
}

template <UICallback<> Graphic::*Callbacks>
void DescribeDirtyCallback(Wrap<Graphic>& w, std::string_view add, std::string_view remove) {
  w.Method(Named<1>("(callback)").For(add),
           [](Graphic& self, const UICallback<>& callback) { self.*Callbacks += callback; });
  w.Method(Named<1>("(callback)").For(remove),
           [](Graphic& self, const UICallback<>& callback) { self.*Callbacks -= callback; });
}

void Describe(Wrap<Graphic>& w) {
  w.Method<&Graphic::SetAllDirty>("SetAllDirty");
  w.Method<&Graphic::SetLayoutDirty>("SetLayoutDirty");
  w.Method<&Graphic::SetVerticesDirty>("SetVerticesDirty");
  w.Method<&Graphic::SetMaterialDirty>("SetMaterialDirty");
  w.Method<&Graphic::FadeTint>("FadeTint(tint, duration)");
  w.Method<&Graphic::FadeAlpha>("FadeAlpha(alpha, duration)");
  w.Method<&Graphic::FadeTo>("FadeTo(tint, duration, useColor, useAlpha)");
  w.Method<&Graphic::SetNativeSize>("SetNativeSize");
  w.Method<&Graphic::PixelAdjustPoint>("PixelAdjustPoint(point)");
  w.Method<&Graphic::GetPixelAdjustedRect>("GetPixelAdjustedRect");
  w.Method<&Graphic::IsRaycastLocationValid>("IsRaycastLocationValid(screenPoint, eventCamera)");
  DescribeDirtyCallback<&Graphic::onLayoutDirty>(w, "AddLayoutDirtyCallback",
                                                 "RemoveLayoutDirtyCallback");
  DescribeDirtyCallback<&Graphic::onVerticesDirty>(w, "AddVerticesDirtyCallback",
                                                   "RemoveVerticesDirtyCallback");
  DescribeDirtyCallback<&Graphic::onMaterialDirty>(w, "AddMaterialDirtyCallback",
                                                   "RemoveMaterialDirtyCallback");
  RepeatCanvasElement(w);
  w.Property<&Graphic::defaultMaterial>("defaultMaterial");
  w.Property<&Graphic::color, &Graphic::setColor>("color");
  w.Property<&Graphic::material, &Graphic::setMaterial>("material");
  w.Property<&Graphic::materialForRendering>("materialForRendering");
  w.Property<&Graphic::mainTexture>("mainTexture");
  w.Property<&Graphic::raycastTarget, &Graphic::setRaycastTarget>("raycastTarget");
  w.Property<&Graphic::canvas>("canvas");
  w.Property<&Graphic::canvasRenderer>("canvasRenderer");
  w.Property<&Graphic::rect>("rect");
  w.Property<&Graphic::depth>("depth");
  w.AutoProperty<&Graphic::raycastPadding>("raycastPadding");
}

void Describe(Wrap<MaskableGraphic>& w) {
  RepeatMaskableGraphic(w);
  w.Property<&MaskableGraphic::maskable, &MaskableGraphic::setMaskable>("maskable");
  w.AutoProperty<&MaskableGraphic::onCullStateChanged>("onCullStateChanged");
}

void Describe(Wrap<MeshEffect>& w) {
  w.Method<&MeshEffect::Modify>("Modify(geometry)").Abstract();
  w.Method<&MeshEffect::ModifyMesh>("ModifyMesh(mesh)");
  w.Property<&MeshEffect::graphic>("graphic");
}

void Describe(Wrap<Image>& w) {
  w.Method<&Image::SetNativeSize>("SetNativeSize");
  RepeatLayoutInput(w);
  RepeatMaskableGraphic(w);
  w.Property<&Image::sprite, &Image::setSprite>("sprite");
  w.Property<&Image::overrideSprite, &Image::setOverrideSprite>("overrideSprite");
  w.Property<&Image::activeSprite>("activeSprite");
  w.Property<&Image::kind, &Image::setKind>("kind");
  w.Property<&Image::preserveAspect, &Image::setPreserveAspect>("preserveAspect");
  w.Property<&Image::fillCenter, &Image::setFillCenter>("fillCenter");
  w.Property<&Image::fill, &Image::setFill>("fill");
  w.Property<&Image::fillAmount, &Image::setFillAmount>("fillAmount");
  w.Property<&Image::fillOrigin, &Image::setFillOrigin>("fillOrigin");
  w.Property<&Image::fillClockwise, &Image::setFillClockwise>("fillClockwise");
  w.Property<&Image::pixelsPerUnitMultiplier, &Image::setPixelsPerUnitMultiplier>(
      "pixelsPerUnitMultiplier");
  w.AutoProperty<&Image::useSpriteMesh>("useSpriteMesh");
  w.Property<&Image::hasBorder>("hasBorder");
  w.Property<&Canvas::splitAlphaMaterial>("splitAlphaMaterial");
  w.AutoProperty<&Image::alphaHitTestMinimumThreshold>("alphaHitTestMinimumThreshold");
  w.Property<&Image::pixelsPerUnit>("pixelsPerUnit");
  w.Property<&Image::mainTexture>("mainTexture");
  RepeatLayoutSizes(w);
}

void Describe(Wrap<RawImage>& w) {
  w.Method<&RawImage::SetNativeSize>("SetNativeSize");
  RepeatMaskableGraphic(w);
  w.Property<&RawImage::texture, &RawImage::setTexture>("texture");
  w.Property<&RawImage::uvRect, &RawImage::setUvRect>("uvRect");
  w.Property<&RawImage::mainTexture>("mainTexture");
}

void Describe(Wrap<Text>& w) {
  w.Method<&Text::FontTextureChanged>("FontTextureChanged");
  w.Method<&Text::GetGenerationSettings>("GetGenerationSettings(size)");
  w.Static<&Text::GetTextAnchorPivot>("GetTextAnchorPivot(alignment)");
  RepeatLayoutInput(w);
  RepeatMaskableGraphic(w);
  w.Property<&Text::text, &Text::setText>("text");
  w.Property<&Text::font, &Text::setFont>("font");
  w.Property<&Text::fontSize, &Text::setFontSize>("fontSize");
  w.Property<&Text::fontStyle, &Text::setFontStyle>("fontStyle");
  w.Property<&Text::alignment, &Text::setAlignment>("alignment");
  w.Property<&Text::lineSpacing, &Text::setLineSpacing>("lineSpacing");
  w.Property<&Text::wrap, &Text::setWrap>("wrap");
  w.Property<&Text::truncate, &Text::setTruncate>("truncate");
  w.Property<&Text::horizontalOverflow, &Text::setHorizontalOverflow>("horizontalOverflow");
  w.Property<&Text::verticalOverflow, &Text::setVerticalOverflow>("verticalOverflow");
  w.Property<&Text::bestFit, &Text::setBestFit>("bestFit");
  w.Property<&Text::bestFitMinSize, &Text::setBestFitMinSize>("bestFitMinSize");
  w.Property<&Text::bestFitMaxSize, &Text::setBestFitMaxSize>("bestFitMaxSize");
  w.Property<&Text::pixelsPerUnit>("pixelsPerUnit");
  w.Property<&Text::generator>("generator");
  w.Property<&Text::mainTexture>("mainTexture");
  RepeatLayoutSizes(w);
}

}  // namespace

void AddGraphicRows(Rows& rows) {
  rows.Add<UIVertex>(Describe);
  rows.Add<VertexBuilder>(Describe);
  rows.Add<Graphic>(Describe);
  rows.Add<MaskableGraphic>(Describe);
  rows.Add<MeshEffect>(Describe);
  rows.Add<Image>(Describe);
  rows.Add<RawImage>(Describe);
  rows.Add<Text>(Describe);

  AddDerivedEvent<MaskableGraphic::CullEvent>(rows);
}

}  // namespace kr
