/*
 * Registers the results of text layout with the binding layer, from small values such as Offsets
 * up to TextInfo, along with the searches of TextUtility. Each type has a Describe overload that
 * lists its bound members, and AddLaidOutTextRows adds them one by one. Most descriptions expose
 * plain fields; MeshInfo and TextInfo also add short forms that fill in arguments. The position
 * searches share one path: AtScreenPosition takes the label's current text info, turns the screen
 * position into the label's own space and runs the search given as a template argument, while
 * Within also fixes how far that search may reach.
 */
#include "bindings/wrap/rows.h"
#include "bindings/wrap/value_equality.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/packages/text_mesh/components/label.h"
#include "platform/packages/text_mesh/components/text_utility.h"

namespace kr {
namespace {

using namespace text_mesh;

void Describe(Wrap<Offsets>& w) {
  DescribeEquality(w);
  // Just the order with the offsets on the left is bound; this description adds no form with the
  // factor first.
  w.Operator("op_Multiply(offsets, factor)",
             [](Offsets offsets, float factor) { return offsets * factor; });
  // The four sides are bound straight to their members, while horizontal and vertical below go
  // through a getter and a setter.
  w.AutoProperty<&Offsets::left>("left");
  w.AutoProperty<&Offsets::right>("right");
  w.AutoProperty<&Offsets::top>("top");
  w.AutoProperty<&Offsets::bottom>("bottom");
  w.Property<&Offsets::horizontal, &Offsets::setHorizontal>("horizontal");
  w.Property<&Offsets::vertical, &Offsets::setVertical>("vertical");
  // The lambda takes no instance and builds a new value at each read, so a caller that changes the
  // result cannot alter what the next reader gets.
  w.Property("zero", [] { return Offsets(); });
}

void Describe(Wrap<Highlight>& w) {
  DescribeEquality(w);
  w.Field<&Highlight::color>("color");
  w.Field<&Highlight::padding>("padding");
}

void Describe(Wrap<Extents>& w) {
  w.Method<&Extents::ToString>("ToString");
  w.Field<&Extents::min>("min");
  w.Field<&Extents::max>("max");
}

void Describe(Wrap<TextVertex>& w) {
  // As with Offsets, each read makes a new default vertex and shares nothing between callers.
  w.Property("zero", [] { return TextVertex(); });
  w.Field<&TextVertex::position>("position");
  w.Field<&TextVertex::uv>("uv");
  w.Field<&TextVertex::color>("color");
}

void Describe(Wrap<LineInfo>& w) {
  w.Field<&LineInfo::firstCharacter>("firstCharacter");
  w.Field<&LineInfo::characterCount>("characterCount");
  w.Field<&LineInfo::page>("page");
  w.Field<&LineInfo::baseline>("baseline");
  w.Field<&LineInfo::extents>("extents");
}

void Describe(Wrap<PageInfo>& w) {
  w.Field<&PageInfo::firstCharacter>("firstCharacter");
  w.Field<&PageInfo::characterCount>("characterCount");
}

void Describe(Wrap<MaterialUse>& w) {
  // Construction goes through the function Of, so whatever Of sets up also holds for values built
  // through the binding.
  w.Constructor("(index, font, spriteAsset, material, padding)", kMember<&MaterialUse::Of>);
  w.Static<&MaterialUse::Contains>("Contains(uses, font)");
  // Add is one bound name over two C++ functions. Their signatures differ in the second and third
  // places, where one has a font or a sprite asset, so the signature text must keep naming them
  // correctly.
  w.Static<&MaterialUse::AddForFont>("Add(material, font, uses, places)");
  w.Static<&MaterialUse::AddForSprites>("Add(material, spriteAsset, uses, places)");
  w.Field<&MaterialUse::index>("index");
  w.Field<&MaterialUse::font>("font");
  w.Field<&MaterialUse::spriteAsset>("spriteAsset");
  w.Field<&MaterialUse::material>("material");
  w.Field<&MaterialUse::isDefault>("isDefault");
  w.Field<&MaterialUse::isFallback>("isFallback");
  w.Field<&MaterialUse::fallbackMaterial>("fallbackMaterial");
  w.Field<&MaterialUse::padding>("padding");
  w.Field<&MaterialUse::useCount>("useCount");
}

void Describe(Wrap<PlacedCharacter>& w) {
  // Every member below is a plain field with a getter and setter supplied by the wrapper's Field,
  // and no check is added here. The quoted name and the member pointer must be kept in step by
  // hand, which matters most in the runs of similar corner names.
  w.Field<&PlacedCharacter::character>("character");
  w.Field<&PlacedCharacter::sourceIndex>("sourceIndex");
  w.Field<&PlacedCharacter::sourceLength>("sourceLength");
  w.Field<&PlacedCharacter::kind>("kind");
  w.Field<&PlacedCharacter::element>("element");
  w.Field<&PlacedCharacter::font>("font");
  w.Field<&PlacedCharacter::spriteAsset>("spriteAsset");
  w.Field<&PlacedCharacter::spriteIndex>("spriteIndex");
  w.Field<&PlacedCharacter::material>("material");
  w.Field<&PlacedCharacter::meshIndex>("meshIndex");
  w.Field<&PlacedCharacter::usesOtherTypeface>("usesOtherTypeface");
  w.Field<&PlacedCharacter::pointSize>("pointSize");
  w.Field<&PlacedCharacter::line>("line");
  w.Field<&PlacedCharacter::page>("page");
  w.Field<&PlacedCharacter::firstVertex>("firstVertex");
  w.Field<&PlacedCharacter::bottomLeftVertex>("bottomLeftVertex");
  w.Field<&PlacedCharacter::topLeftVertex>("topLeftVertex");
  w.Field<&PlacedCharacter::topRightVertex>("topRightVertex");
  w.Field<&PlacedCharacter::bottomRightVertex>("bottomRightVertex");
  w.Field<&PlacedCharacter::bottomLeft>("bottomLeft");
  w.Field<&PlacedCharacter::topLeft>("topLeft");
  w.Field<&PlacedCharacter::topRight>("topRight");
  w.Field<&PlacedCharacter::bottomRight>("bottomRight");
  w.Field<&PlacedCharacter::penStart>("penStart");
  w.Field<&PlacedCharacter::penEnd>("penEnd");
  w.Field<&PlacedCharacter::top>("top");
  w.Field<&PlacedCharacter::baseline>("baseline");
  w.Field<&PlacedCharacter::bottom>("bottom");
  w.Field<&PlacedCharacter::aspectRatio>("aspectRatio");
  w.Field<&PlacedCharacter::scale>("scale");
  w.Field<&PlacedCharacter::color>("color");
  w.Field<&PlacedCharacter::underlineColor>("underlineColor");
  w.Field<&PlacedCharacter::underlineVertex>("underlineVertex");
  w.Field<&PlacedCharacter::strikethroughColor>("strikethroughColor");
  w.Field<&PlacedCharacter::strikethroughVertex>("strikethroughVertex");
  w.Field<&PlacedCharacter::highlightColor>("highlightColor");
  w.Field<&PlacedCharacter::highlight>("highlight");
  w.Field<&PlacedCharacter::emphasis>("emphasis");
  w.Field<&PlacedCharacter::isVisible>("isVisible");
}

void Describe(Wrap<MeshInfo>& w) {
  // The short form passes false for isVolumetric, so (mesh, 4) builds the same thing as (mesh, 4,
  // false).
  w.Constructor("(mesh, size)",
                [](const Ref<Mesh>& mesh, int size) { return MeshInfo::Of(mesh, size, false); });
  w.Constructor("(mesh, size, isVolumetric)", kMember<&MeshInfo::Of>);
  // This form passes false too, whatever the mesh info was built with. A caller working with a
  // volumetric mesh has to use the two-argument form and pass true.
  w.Method("Resize(size)", [](MeshInfo& self, int size) { self.Resize(size, false); });
  w.Method<&MeshInfo::Resize>("Resize(size, isVolumetric)");
  // Clear without arguments asks for the mesh to be updated as well, whereas the short forms of
  // ClearUnused below pass false. Keep that difference in mind when swapping one for the other.
  w.Method("Clear", [](MeshInfo& self) { self.Clear(true); });
  w.Method<&MeshInfo::Clear>("Clear(updateMesh)");
  // Starts at the vertex count held at the moment of the call: with vertexCount at 40 it calls
  // ClearFrom(40, false). The count therefore has to be up to date before this is called.
  w.Method("ClearUnused", [](MeshInfo& self) { self.ClearFrom(self.vertexCount, false); });
  w.Method("ClearUnused(firstVertex)",
           [](MeshInfo& self, int firstVertex) { self.ClearFrom(firstVertex, false); });
  w.Method<&MeshInfo::ClearFrom>("ClearUnused(firstVertex, updateMesh)");
  w.Method<&MeshInfo::Sort>("Sort(order)");
  w.Method<&MeshInfo::SwapQuads>("SwapQuads(first, second)");
  w.Field<&MeshInfo::mesh>("mesh");
  w.Field<&MeshInfo::vertexCount>("vertexCount");
  w.Field<&MeshInfo::positions>("positions");
  w.Field<&MeshInfo::normals>("normals");
  w.Field<&MeshInfo::tangents>("tangents");
  w.Field<&MeshInfo::uvs>("uvs");
  w.Field<&MeshInfo::secondUvs>("secondUvs");
  w.Field<&MeshInfo::colors>("colors");
  w.Field<&MeshInfo::indices>("indices");
  w.Field<&MeshInfo::material>("material");
}

void Describe(Wrap<LinkInfo>& w) {
  // The text and the id are obtained by method calls, while the members below give the raw hash,
  // starts and lengths as fields.
  w.Method<&LinkInfo::GetText>("GetText");
  w.Method<&LinkInfo::GetId>("GetId");
  w.Field<&LinkInfo::label>("label");
  w.Field<&LinkInfo::idHash>("idHash");
  w.Field<&LinkInfo::idStart>("idStart");
  w.Field<&LinkInfo::idLength>("idLength");
  w.Field<&LinkInfo::firstCharacter>("firstCharacter");
  w.Field<&LinkInfo::characterCount>("characterCount");
}

void Describe(Wrap<WordInfo>& w) {
  w.Method<&WordInfo::GetText>("GetText");
  w.Field<&WordInfo::label>("label");
  w.Field<&WordInfo::firstCharacter>("firstCharacter");
  w.Field<&WordInfo::lastCharacter>("lastCharacter");
  w.Field<&WordInfo::characterCount>("characterCount");
}

void Describe(Wrap<TextInfo>& w) {
  w.Constructor<>();
  // A text info can be made with or without a label; the first form above passes none.
  w.Constructor<const Ref<Label>&>("(label)");
  w.Method<&TextInfo::Clear>("Clear");
  w.Method<&TextInfo::ClearMeshes>("ClearMeshes(updateMeshes)");
  // A second name for ClearMeshes with its flag set to true; passing false is possible just
  // through ClearMeshes.
  w.Method("ClearAllMeshes", [](TextInfo& self) { self.ClearMeshes(true); });
  w.Method<&TextInfo::ResetVertexLayout>("ResetVertexLayout(isVolumetric)");
  w.Method<&TextInfo::ClearUnusedVertices>("ClearUnusedVertices(uses)");
  w.Method<&TextInfo::ClearLines>("ClearLines");
  w.Method<&TextInfo::CopyMeshes>("CopyMeshes");
  w.Field<&TextInfo::label>("label");
  // The counts and the arrays further down are separate fields, and nothing in these bindings ties
  // them together: writing a count does not resize its array.
  w.Field<&TextInfo::characterCount>("characterCount");
  w.Field<&TextInfo::spriteCount>("spriteCount");
  w.Field<&TextInfo::spaceCount>("spaceCount");
  w.Field<&TextInfo::wordCount>("wordCount");
  w.Field<&TextInfo::linkCount>("linkCount");
  w.Field<&TextInfo::lineCount>("lineCount");
  w.Field<&TextInfo::pageCount>("pageCount");
  w.Field<&TextInfo::meshCount>("meshCount");
  w.Field<&TextInfo::characters>("characters");
  w.Field<&TextInfo::words>("words");
  w.Field<&TextInfo::links>("links");
  w.Field<&TextInfo::lines>("lines");
  w.Field<&TextInfo::pages>("pages");
  w.Field<&TextInfo::meshes>("meshes");
}

/// A search of the label's own space, as one of a screen position.
template <auto Find, class... Options>
auto AtScreenPosition(Label& label, Vector3 position, const Ref<Camera>& camera,
                      Options... options) {
  // The searches work in the label's own space, so the position has to pass through ToLocal first.
  // The remaining arguments follow the position unchanged and in order, which means a search must
  // take the text info, the local position and then its options.
  const Ref<TextInfo> info = label.CurrentTextInfo();
  return Find(*info, TextUtility::ToLocal(label, position, camera), options...);
}

// Puts How ahead of the other options, so every search used with it must take a Reach as its third
// parameter and give a result that converts to int. For example, Within<FindLine, Reach::Nearest>
// ends as FindLine(info, local, Reach::Nearest).
template <auto Find, Reach How, class... Options>
int Within(Label& label, Vector3 position, const Ref<Camera>& camera, Options... options) {
  return AtScreenPosition<Find>(label, position, camera, How, options...);
}

void Describe(Wrap<TextUtility>& w) {
  w.Static<&AtScreenPosition<FindCaret>>("FindCaret(label, position, camera)");
  // Out<CaretSide> is named explicitly because it is the type of the trailing option. This form
  // also runs a different search, FindCaretNeighbour, and not FindCaret with one more argument.
  w.Static<&AtScreenPosition<FindCaretNeighbour, Out<CaretSide>>>(
      "FindCaret(label, position, camera, options)");
  w.Static<&Within<FindLine, Reach::Nearest>>("NearestLine(label, position, camera)");
  // A lambda is needed because the bound signature has the line before the camera, while
  // AtScreenPosition wants the camera first and the search options after it.
  w.Static(
      "NearestCharacterOnLine(label, position, line, camera, visibleOnly)",
      [](Label& label, Vector3 position, int line, const Ref<Camera>& camera, bool visibleOnly) {
        return AtScreenPosition<FindCharacterOnLine>(label, position, camera, line, visibleOnly);
      });
  // Tests a rectangle and not a label's text, so it bypasses the text info altogether. Just x and
  // y of the position are used.
  w.Static("IsInside(rect, position, camera)",
           [](const Ref<RectTransform>& rect, Vector3 position, const Ref<Camera>& camera) {
             return RectUtility::ContainsScreenPoint(rect, position.xy(), camera);
           });
  // The trailing bool reaches the search after the reach: CharacterAt(label, position, camera,
  // true) runs FindCharacter(info, local, Reach::Under, true). NearestCharacter differs from it
  // just in passing Reach::Nearest.
  w.Static<&Within<FindCharacter, Reach::Under, bool>>(
      "CharacterAt(label, position, camera, options)");
  w.Static<&Within<FindCharacter, Reach::Nearest, bool>>(
      "NearestCharacter(label, position, camera, options)");
  w.Static<&Within<FindWord, Reach::Under>>("WordAt(label, position, camera)");
  w.Static<&Within<FindWord, Reach::Nearest>>("NearestWord(label, position, camera)");
  // Shares FindLine with NearestLine above; the reach is the sole difference, so a change to
  // FindLine affects both.
  w.Static<&Within<FindLine, Reach::Under>>("LineAt(label, position, camera)");
  w.Static<&Within<FindLink, Reach::Under>>("LinkAt(label, position, camera)");
  w.Static<&Within<FindLink, Reach::Nearest>>("NearestLink(label, position, camera)");
  w.Static<&RectUtility::ScreenToWorldPoint>(
      "ScreenToWorldPoint(rect, screenPoint, camera, worldPoint)");
  w.Static<&TextUtility::DistanceToSegment>("DistanceToSegment(start, end, point)");
  w.Static<&TextUtility::ToLower>("ToLower(letter)");
  w.Static<&TextUtility::ToUpper>("ToUpper(letter)");
  // StyleHash and LowerCaseHash are the same function and agree for every name. Hash is bound to
  // another function, HashOf, so its values should not be compared with theirs.
  w.Static<&HashIgnoringCase>("StyleHash(name)");
  w.Static<&HashOf>("Hash(name)");
  w.Static<&HashIgnoringCase>("LowerCaseHash(name)");
  w.Static<&TextUtility::HexDigitValue>("HexDigitValue(digit)");
  w.Static<&TextUtility::HexValue>("HexValue(digits)");
}

}  // namespace

// Writing a Describe overload is not enough to expose a type: it also needs its line here, where
// the type given to Add picks the matching overload.
void AddLaidOutTextRows(Rows& rows) {
  rows.Add<Offsets>(Describe);
  rows.Add<Highlight>(Describe);
  rows.Add<Extents>(Describe);
  rows.Add<TextVertex>(Describe);
  rows.Add<LineInfo>(Describe);
  rows.Add<PageInfo>(Describe);
  rows.Add<MaterialUse>(Describe);
  rows.Add<PlacedCharacter>(Describe);
  rows.Add<MeshInfo>(Describe);
  rows.Add<LinkInfo>(Describe);
  rows.Add<WordInfo>(Describe);
  rows.Add<TextInfo>(Describe);
  rows.Add<TextUtility>(Describe);
}

}  // namespace kr
