/*
 * Registers labels with the binding layer: the base Label and its two kinds, UILabel and
 * WorldLabel. AddLabelRows hands the overloaded Describe to the rows, and the Wrap type picks the
 * overload that fills in the names. The bindings that all three types carry sit in
 * DescribeMeshOperations, those that just the two kinds add sit in DescribeKindOfLabel, and text,
 * measuring and settings are described on Label alone. Many bindings are thin adapters that drop
 * an argument, supply a default or give one C++ method a second name, so a change to a Label
 * method can reach several bound names.
 */
#include "base/library/string_builder.h"
#include "base/service.h"
#include "bindings/engine/ui/repeated_members.h"
#include "bindings/invokers/typed_invoker.h"
#include "platform/packages/text_mesh/components/ui_label.h"
#include "platform/packages/text_mesh/components/world_label.h"
#include "platform/packages/text_mesh/layout/markup.h"

namespace kr {
namespace {

using namespace text_mesh;

/// A property over one of the label's settings.
template <auto Member, class L>
void Setting(Wrap<L>& w, std::string_view name) {
  using Value = std::remove_cvref_t<decltype(LabelSettings().*Member)>;
  // Value is the bare type of the field: decltype of the member access on a temporary gives an
  // rvalue reference, which remove_cvref_t strips. The getter returns by value, so changing what
  // it returned leaves the label as it was. Writes go through Set with the member pointer and not
  // straight into settings(), which leaves the label in charge of every change made here.
  w.Property(
      name, [](L& self) { return self.settings().*Member; },
      [](L& self, const Value& value) { self.Set(Member, value); });
}

// Gathers the numbers, in order, into one braced list, so SetFormatted<float, float>(label,
// format, 1, 2) calls label.SetFormatted(format, {1, 2}). A template with a pack has no single
// address to bind, which is why DescribeText spells out an instantiation for each count of
// numbers.
template <class... Numbers>
void SetFormatted(Label& label, const String& format, Numbers... numbers) {
  label.SetFormatted(format, {numbers...});
}

// Passes the whole array as the range from 0 to its length, so five characters become
// SetCharacters(characters, 0, 5). An empty array becomes a range of length 0.
void SetAllCharacters(Label& label, const Array<char16_t>& characters) {
  label.SetCharacters(characters, 0, characters.length());
}

/// What the base and both kinds of label expose. A label always rereads its text and uploads all
/// its arrays, so the arguments that would spare either are not looked at.
template <class L>
void DescribeMeshOperations(Wrap<L>& w) {
  w.Method("ForceUpdate(evenIfInactive, reparse)",
           [](L& self, bool evenIfInactive, bool) { self.ForceUpdate(evenIfInactive); });
  w.Method("ShowMesh(mesh, index)", kMember<&Label::ShowMesh>);
  w.Method("UploadVertices(parts)", [](L& self, VertexParts) { self.UploadVertices(); });
  w.Method("UploadVertices", kMember<&Label::UploadVertices>);
  // Padding is not worked out here; the call is the same one that DescribeKindOfLabel binds as
  // SetVerticesDirty.
  w.Method("RefreshPadding", kMember<&Label::SetVerticesDirty>);
  w.Method("LayOut(text)", kMember<&Label::LayOut>);
  // RefreshMargins shares MarkChanged with RefreshFont below, so a change to MarkChanged alters
  // both.
  w.Method("RefreshMargins", kMember<&Label::MarkChanged>);
  // A member pointer carries no default argument, so the form without an argument needs a lambda
  // that makes the call. Label also binds the form that takes show.
  w.Method("ClearMesh", [](L& self) { self.ClearMesh(); });
  RepeatMaskableGraphic(w);
  w.Property("mesh", kMember<&Label::mesh>);
  // This setting is bound here and not in DescribeSettings so that it is repeated on UILabel and
  // WorldLabel too.
  Setting<&LabelSettings::fitsContainer>(w, "fitsContainer");
  w.Event("beforeDrawing", kMember<&Label::beforeDrawing>);
}

// Adds what UILabel and WorldLabel have in common on top of the mesh operations. The default
// constructor is bound here and not in the description of Label, so the base gets no constructor
// from this code. The word template before Constructor is required because the type of w depends
// on L.
template <class L>
void DescribeKindOfLabel(Wrap<L>& w) {
  w.template Constructor<>();
  DescribeMeshOperations(w);
  RepeatLayoutInput(w);
  w.Method("SetVerticesDirty", kMember<&Label::SetVerticesDirty>);
  w.Method("SetLayoutDirty", kMember<&Graphic::SetLayoutDirty>);
  w.Method("SetMaterialDirty", kMember<&Graphic::SetMaterialDirty>);
  w.Method("SetAllDirty", kMember<&Graphic::SetAllDirty>);
  w.Method("RefreshFont", kMember<&Label::MarkChanged>);
}

void DescribeText(Wrap<Label>& w) {
  // The flag has no effect: text goes to setText whether it is true or false, just as an
  // assignment to the text property does.
  w.Method("SetText(text, syncTextInputBox)",
           [](Label& self, const String& text, bool) { self.setText(text); });
  // From here to the eighth number there is one binding per count. The number of float arguments
  // in the instantiation must match the names in the signature text, since the two are written
  // separately.
  w.Method<&SetFormatted<float>>("SetText(format, first)");
  w.Method<&SetFormatted<float, float>>("SetText(format, first, second)");
  w.Method<&SetFormatted<float, float, float>>("SetText(format, first, second, third)");
  w.Method<&SetFormatted<float, float, float, float>>(
      "SetText(format, first, second, third, fourth)");
  w.Method<&SetFormatted<float, float, float, float, float>>(
      "SetText(format, first, second, third, fourth, fifth)");
  w.Method<&SetFormatted<float, float, float, float, float, float>>(
      "SetText(format, first, second, third, fourth, fifth, sixth)");
  w.Method<&SetFormatted<float, float, float, float, float, float, float>>(
      "SetText(format, first, second, third, fourth, fifth, sixth, seventh)");
  w.Method<&SetFormatted<float, float, float, float, float, float, float, float>>(
      "SetText(format, first, second, third, fourth, fifth, sixth, seventh, eighth)");
  // The builder is read once, at the call, and the string it gives then takes the same path as the
  // text property.
  w.Method("SetText(text)",
           [](Label& self, StringBuilder& text) { self.setText(text.ToString()); });
  // SetText and SetCharacters are two names for the same pair of functions, with or without a
  // range, so the two names cannot differ in behaviour.
  w.Method<&SetAllCharacters>("SetText(characters)");
  w.Method<&Label::SetCharacters>("SetText(characters, start, length)");
  w.Method<&SetAllCharacters>("SetCharacters(characters)");
  w.Method<&Label::SetCharacters>("SetCharacters(characters, start, length)");
  w.Method<&Label::GetParsedText>("GetParsedText");
  w.Property<&Label::text, &Label::setText>("text");
}

void DescribeMeasures(Wrap<Label>& w) {
  // The size is that of the text bounds with z dropped. The flag goes straight to TextBounds, so
  // passing false gives the same result as GetDrawnSize without arguments.
  const auto drawnSize = [](Label& self, bool visibleOnly) {
    return self.TextBounds(visibleOnly).size().xy();
  };
  // This form reads the two preferred sizes, whereas the forms below call Label::Measure with a
  // text and a width.
  w.Method("Measure", [](Label& self) {
    return Vector2{self.preferredWidth(), self.preferredHeight()};
  });
  // The height is accepted but takes no part: Measure(200, 50) and Measure(200, 10) both measure
  // the current text against a width of 200.
  w.Method("Measure(width, height)",
           [](Label& self, float width, float) { return self.Measure(self.text(), width); });
  // Passes 0 as the width, so this is the same call as Measure(text, 0, height) with whatever
  // height.
  w.Method("Measure(text)", [](Label& self, const String& text) { return self.Measure(text, 0); });
  w.Method("Measure(text, width, height)", [](Label& self, const String& text, float width, float) {
    return self.Measure(text, width);
  });
  w.Method("GetDrawnSize", [](Label& self) { return self.TextBounds(false).size().xy(); });
  w.Method("GetDrawnSize(visibleOnly)", drawnSize);
  RepeatLayoutSizes(w);
  // Both limits are infinite for every label and have no setter; the label itself is not
  // consulted.
  w.Property("maxWidth", [](Label&) { return Math::kInfinity; });
  w.Property("maxHeight", [](Label&) { return Math::kInfinity; });
  // Width and height each ask for the text bounds anew. GetDrawnSize gets both from one request,
  // which suits a caller that needs the pair.
  w.Property("drawnWidth", [](Label& self) { return self.TextBounds(false).size().x; });
  w.Property("drawnHeight", [](Label& self) { return self.TextBounds(false).size().y; });
  w.Property("textBounds", [](Label& self) { return self.TextBounds(false); });
  w.Property<&Label::bounds>("bounds");
  w.Property<&Label::pixelsPerUnit>("pixelsPerUnit");
  w.Property<&Label::isOverflowing>("isOverflowing");
  w.Property<&Label::firstOverflowingCharacter>("firstOverflowingCharacter");
  w.Property<&Label::isTruncated>("isTruncated");
}

void DescribeSettings(Wrap<Label>& w) {
  // These five go through a getter and setter of their own on Label, unlike the fields below,
  // which all share the generic Set.
  w.Property<&Label::font, &Label::setFont>("font");
  w.Property<&Label::style, &Label::setStyle>("style");
  w.Property<&Label::fontSize, &Label::setFontSize>("fontSize");
  w.Property<&Label::alignment, &Label::setAlignment>("alignment");
  w.Property<&Label::linkedLabel, &Label::setLinkedLabel>("linkedLabel");
  // The quoted name is separate from the member pointer, so renaming a field in LabelSettings does
  // not rename the property. A new field stays unbound until it gets a line here.
  Setting<&LabelSettings::spriteAsset>(w, "spriteAsset");
  Setting<&LabelSettings::styleSheet>(w, "styleSheet");
  Setting<&LabelSettings::richText>(w, "richText");
  Setting<&LabelSettings::parsesEscapes>(w, "parsesEscapes");
  Setting<&LabelSettings::autoSize>(w, "autoSize");
  Setting<&LabelSettings::minFontSize>(w, "minFontSize");
  Setting<&LabelSettings::maxFontSize>(w, "maxFontSize");
  Setting<&LabelSettings::fontWeight>(w, "fontWeight");
  Setting<&LabelSettings::emphasis>(w, "emphasis");
  Setting<&LabelSettings::faceColor>(w, "faceColor");
  Setting<&LabelSettings::usesGradient>(w, "usesGradient");
  Setting<&LabelSettings::gradient>(w, "gradient");
  Setting<&LabelSettings::gradientPreset>(w, "gradientPreset");
  Setting<&LabelSettings::tintsSprites>(w, "tintsSprites");
  Setting<&LabelSettings::ignoresColorTags>(w, "ignoresColorTags");
  Setting<&LabelSettings::rightToLeft>(w, "rightToLeft");
  Setting<&LabelSettings::horizontalAlignment>(w, "horizontalAlignment");
  Setting<&LabelSettings::verticalAlignment>(w, "verticalAlignment");
  Setting<&LabelSettings::characterSpacing>(w, "characterSpacing");
  Setting<&LabelSettings::wordSpacing>(w, "wordSpacing");
  Setting<&LabelSettings::lineSpacing>(w, "lineSpacing");
  Setting<&LabelSettings::paragraphSpacing>(w, "paragraphSpacing");
  Setting<&LabelSettings::kerning>(w, "kerning");
  Setting<&LabelSettings::wrap>(w, "wrap");
  Setting<&LabelSettings::overflow>(w, "overflow");
  Setting<&LabelSettings::margin>(w, "margin");
  Setting<&LabelSettings::firstVisibleCharacter>(w, "firstVisibleCharacter");
  Setting<&LabelSettings::maxVisibleCharacters>(w, "maxVisibleCharacters");
  Setting<&LabelSettings::maxVisibleWords>(w, "maxVisibleWords");
  Setting<&LabelSettings::maxVisibleLines>(w, "maxVisibleLines");
  Setting<&LabelSettings::shownPage>(w, "shownPage");
  Setting<&LabelSettings::renderFlags>(w, "renderFlags");
  Setting<&LabelSettings::geometryOrder>(w, "geometryOrder");
  Setting<&LabelSettings::outlineColor>(w, "outlineColor");
  Setting<&LabelSettings::outlineWidth>(w, "outlineWidth");
  Setting<&LabelSettings::lineSpacingAdjustment>(w, "lineSpacingAdjustment");
  Setting<&LabelSettings::characterWidthAdjustment>(w, "characterWidthAdjustment");
  Setting<&LabelSettings::wrapRatio>(w, "wrapRatio");
  Setting<&LabelSettings::extraPadding>(w, "extraPadding");
  Setting<&LabelSettings::isOverlay>(w, "isOverlay");
  Setting<&LabelSettings::isOrthographic>(w, "isOrthographic");
  Setting<&LabelSettings::cullsBackFaces>(w, "cullsBackFaces");
  Setting<&LabelSettings::ignoresVisibility>(w, "ignoresVisibility");
  Setting<&LabelSettings::horizontalMapping>(w, "horizontalMapping");
  Setting<&LabelSettings::verticalMapping>(w, "verticalMapping");
  Setting<&LabelSettings::mappingLineOffset>(w, "mappingLineOffset");
  Setting<&LabelSettings::hasStaticScale>(w, "hasStaticScale");
  Setting<&LabelSettings::shrinksBuffers>(w, "shrinksBuffers");
  Setting<&LabelSettings::alignsToVisibleDescender>(w, "alignsToVisibleDescender");
  Setting<&LabelSettings::usesLegacyAnimation>(w, "usesLegacyAnimation");
  Setting<&LabelSettings::isVolumetric>(w, "isVolumetric");
}

void Describe(Wrap<Label>& w) {
  DescribeMeshOperations(w);
  DescribeText(w);
  DescribeMeasures(w);
  DescribeSettings(w);
  w.Method<&Label::SetPositions>("SetPositions(positions)");
  w.Method<&Label::FadeColor>("FadeColor(tint, duration, inRealTime, withAlpha)");
  w.Method<&Label::FadeOpacity>("FadeOpacity(alpha, duration, inRealTime)");
  w.Method<&Label::ClearMesh>("ClearMesh(show)");
  // Both properties write through setMaterial and differ just in what they read: material for the
  // shared one, ownMaterial for the other. The two lists below are paired in the same way around
  // setSharedMaterials.
  w.Property<&Label::material, &Label::setMaterial>("sharedMaterial");
  w.Property<&Label::ownMaterial, &Label::setMaterial>("ownMaterial");
  w.Property<&Label::ownMaterials, &Label::setSharedMaterials>("ownMaterials");
  w.Property<&Label::sharedMaterials, &Label::setSharedMaterials>("sharedMaterials");
  w.Property<&Label::color, &Label::setColor>("color");
  w.Property<&Label::alpha, &Label::setAlpha>("alpha");
  w.Property<&Label::hasChanged, &Label::setHasChanged>("hasChanged");
  w.Property<&Label::isBold>("isBold");
  w.Property<&Label::textInfo>("textInfo");
  w.Property<&Label::transform>("transform");
  w.Property<&Label::rectTransform>("rectTransform");
  // The two request events belong to the AssetRequests service and take no label, so a handler is
  // not tied to one label. The explicit auto& matters: without it the lambda would return a copy,
  // and handlers would be added to that copy and not to the service's event.
  w.Event(
      "fontRequested", []() -> auto& { return Service<AssetRequests>().font; });
  w.Event(
      "spritesRequested", []() -> auto& { return Service<AssetRequests>().sprites; });
}

void Describe(Wrap<UILabel>& w) {
  DescribeKindOfLabel(w);
  w.Property<&UILabel::materialForRendering>("materialForRendering");
  w.Property<&UILabel::canvasRenderer>("canvasRenderer");
  w.Property<&UILabel::maskOffset, &UILabel::setMaskOffset>("maskOffset");
}

void Describe(Wrap<WorldLabel>& w) {
  DescribeKindOfLabel(w);
  // Leaves the softness as an empty initialiser, while the longer form packs softnessX and
  // softnessY into that same third argument.
  w.Method("SetMask(kind, area)",
           [](WorldLabel& self, MaskKind kind, Vector4 area) { self.SetMask(kind, area, {}); });
  w.Method("SetMask(kind, area, softnessX, softnessY)",
           [](WorldLabel& self, MaskKind kind, Vector4 area, float softnessX, float softnessY) {
             self.SetMask(kind, area, {softnessX, softnessY});
           });
  // The accessor returns a reference into the renderer, so one lambda serves for reading and
  // writing, and the value lives in the renderer and not in the label. Returning by value would
  // break the write.
  w.AutoProperty(
      "sortingLayerId", [](WorldLabel & self) -> auto& { return self.renderer()->sortingLayerId; });
  w.AutoProperty(
      "sortingOrder", [](WorldLabel & self) -> auto& { return self.renderer()->sortingOrder; });
  w.Property<&WorldLabel::transform>("transform");
  w.Property<&WorldLabel::renderer>("renderer");
  w.Property<&WorldLabel::meshFilter>("meshFilter");
  w.AutoProperty<&WorldLabel::maskKind>("maskKind");
}

}  // namespace

// Describe is an overloaded name here; the type given to Add selects which overload is meant.
void AddLabelRows(Rows& rows) {
  rows.Add<Label>(Describe);
  rows.Add<UILabel>(Describe);
  rows.Add<WorldLabel>(Describe);
  AddDelegate<Action<Ref<TextInfo>>>(rows, "(textInfo)");
  // The last type in a Func is its result, so the signature text names two parameters, the int and
  // the String, and leaves out the returned asset.
  AddDelegate<Func<int, String, Ref<FontAsset>>>(rows, "(hashCode, name)");
  AddDelegate<Func<int, String, Ref<SpriteAsset>>>(rows, "(hashCode, name)");
}

}  // namespace kr
