/*
 * Turns an arranged layout into character records and textured quads, and stores both in a
 * `TextInfo`. One pass over the lines describes every character and gives the shown ones their
 * glyph quads, gathered into batches by material and texture. Thickening copies and rules follow,
 * and then the vertex indices are moved to make room for the outlines. Last, each batch becomes a
 * mesh, reusing the mesh objects of the previous result where there are some. The layout has to be
 * arranged first, because the visibility of a character is read from what `Arrange` works out.
 */
#include "platform/packages/text_mesh/layout/text_mesher.h"

#include <cmath>

#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/ui/text/character_rules.h"
#include "platform/packages/text_mesh/components/label.h"

namespace kr::text_mesh {
namespace {

using Item = TextLayout::Item;
using Quad = std::array<TextVertex, 4>;

/// Of the font size, above the baseline.
constexpr float kStrikethroughHeight = 0.28f;
constexpr float kUnderlineHeight = -0.14f;
constexpr float kRuleThickness = 0.06f;
/// Where the copies that make an outline are moved to, all round the glyph.
constexpr Vector2 kAround[] = {{1, 0},  {0.7071f, 0.7071f},   {0, 1},  {-0.7071f, 0.7071f},
                               {-1, 0}, {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}};

Quad QuadOver(Rect bounds, Rect uv, Color32 color) {
  Quad quad;
  std::ranges::transform(QuadOf(bounds, uv, color), quad.begin(), [](const UIVertex& corner) {
    return TextVertex{corner.position, corner.uv, corner.color};
  });
  return quad;
}

// Grows on both sides, so the size gains twice the margin and the centre stays put.
Rect Grown(Rect rect, Vector2 by) {
  return {rect.x - by.x, rect.y - by.y, rect.width + 2 * by.x, rect.height + 2 * by.y};
}

// Serves for one run. Until `MoveFacesPastOutlines` has run, a character's `firstVertex` counts
// only the face vertices of its batch; after that it is an index into the finished mesh.
class Mesher {
 public:
  Mesher(const TextLayout& layout, const Ref<Material>& material, TextInfo& info)
      : layout_(layout), settings_(layout.settings()), material_(material), info_(info) {}

  void Run() {
    // New records, so that nothing from an earlier layout, such as `isVisible`, carries over.
    info_.characters = Array<PlacedCharacter>::OfLength(std::ssize(layout_.items()));
    info_.spaceCount = info_.spriteCount = 0;
    for (int line = 0; line < std::ssize(layout_.lines()); ++line) AddLine(line);
    // These come last so that the glyphs' quads follow one another.
    for (int i = 0; i < info_.characters.length(); ++i)
      Thicken(layout_.items()[i], info_.characters[i]);
    // Covers blanks as well, which have no glyph quad, so that a rule runs on between words.
    for (const int i : shown_) Decorate(info_.characters[i]);
    // Has to wait until thickening has added its outlines too, and must come before the meshes are
    // made, which look up vertices by these indices.
    MoveFacesPastOutlines();

    info_.characterCount = info_.characters.length();
    Store(words_, info_.words, info_.wordCount);
    Store(links_, info_.links, info_.linkCount);
    Store(layout_.lines(), info_.lines, info_.lineCount);
    Store(pages_, info_.pages, info_.pageCount);
    // The meshes are made before the old array is replaced, since making them reads the old one.
    Store(MakeMeshes(), info_.meshes, info_.meshCount);
  }

 private:
  struct Batch {
    Ref<Material> material;
    Ref<Texture> texture;
    std::vector<TextVertex> vertices;
    /// Drawn before all of `vertices`.
    std::vector<TextVertex> outlines;
  };

  template <class T>
  static void Store(const std::vector<T>& items, Array<T>& array, int& count) {
    // Each count is taken from its new array, so the two agree.
    array = Array<T>::Of(items);
    count = array.length();
  }

  void AddLine(int number) {
    const LineInfo& line = layout_.lines()[number];
    // Pages are numbered from 0 in line order, so a number equal to the count means that this line
    // opens a new page.
    if (line.page == std::ssize(pages_)) pages_.push_back({line.firstCharacter, 0});
    pages_.back().characterCount += line.characterCount;

    for (int i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i) {
      const Item& item = layout_.items()[i];
      PlacedCharacter& placed = info_.characters[i];
      Describe(item, placed);
      // Sets the page, which `IsShown` reads below.
      Place(item, line, placed);
      placed.line = number;
      Count(i);
      // Hidden characters are still described and counted; they only go without quads.
      if (!item.element || !IsShown(i, placed)) continue;
      shown_.push_back(i);
      if (!IsBlank(item.marked.codePoint)) AddGlyph(item, placed);
    }
  }

  void Describe(const Item& item, PlacedCharacter& placed) const {
    const MarkedCharacter& marked = item.marked;
    const char32_t codePoint = marked.codePoint;
    // Only the first unit of a surrogate pair fits here. For 0x1F600 the shift gives 0x7D, and
    // 0xD7C0 + 0x7D is 0xD83D.
    placed.character =
        static_cast<char16_t>(codePoint > 0xFFFF ? 0xD7C0 + (codePoint >> 10) : codePoint);
    placed.sourceIndex = marked.sourceIndex;
    placed.sourceLength = marked.sourceLength;
    placed.kind = marked.spriteAsset ? ElementKind::Sprite : ElementKind::Character;
    placed.element = item.element;
    placed.font = item.font;
    placed.spriteAsset = marked.spriteAsset;
    placed.spriteIndex = marked.spriteIndex;
    placed.usesOtherTypeface = item.usesOtherTypeface;
    placed.emphasis = marked.look.emphasis;

    const Color color = marked.look.color * settings_.faceColor.ToColor();
    const bool keepsOwnColors = marked.spriteAsset && !settings_.tintsSprites;
    placed.underlineColor = placed.strikethroughColor = Color32::From(color);
    // A sprite that isn't tinted still fades with the text, as white keeps the alpha.
    placed.color = Color32::From(keepsOwnColors ? Color::white().WithAlpha(color.a) : color);
    placed.highlight.color = placed.highlightColor = Color32::From(marked.look.highlight);
  }

  void Place(const Item& item, const LineInfo& line, PlacedCharacter& placed) const {
    const float zoom = layout_.zoom();
    placed.page = line.page;
    placed.pointSize = item.marked.look.size * zoom;
    placed.scale = item.scale * zoom;
    placed.penStart = item.penStart;
    // The layout already worked out `penStart` with zoom and narrowing, while the advance is still
    // unscaled.
    placed.penEnd = item.penStart + item.advance * zoom * layout_.narrowing();
    placed.baseline = line.baseline;
    placed.top = line.baseline + item.ascent * zoom;
    placed.bottom = line.baseline + item.descent * zoom;
  }

  /// Enters a character into the counts, the words and the links.
  void Count(int index) {
    const MarkedCharacter& marked = layout_.items()[index].marked;
    info_.spaceCount += IsBlank(marked.codePoint);
    info_.spriteCount += marked.spriteAsset != nullptr;

    if (IsInWord(marked.codePoint) && !marked.spriteAsset) {
      // A gap between this character and the last one of the previous word starts a new word.
      // Sprites make such a gap.
      if (words_.empty() || words_.back().lastCharacter != index - 1)
        words_.push_back({info_.label, index, index, 0});
      words_.back().lastCharacter = index;
      ++words_.back().characterCount;
    }

    if (const int link = marked.look.link; link >= 0) {
      // Neighbours with the same link extend one entry. If other text comes between them, the link
      // gets a second entry.
      if (index == 0 || layout_.items()[index - 1].marked.look.link != link) {
        const MarkedText::Link& id = layout_.links()[link];
        links_.push_back({info_.label, id.hash, id.idStart, id.idLength, index, 0});
      }
      ++links_.back().characterCount;
    }
  }

  bool IsShown(int index, const PlacedCharacter& placed) const {
    // Pages count from 0, but the setting counts from 1.
    return layout_.isWithinLimits(index) &&
           (settings_.overflow != Overflow::Pages || placed.page + 1 == settings_.shownPage);
  }

  void AddGlyph(const Item& item, PlacedCharacter& placed) {
    const Glyph& glyph = *item.element->glyph;
    const Ref<SpriteAsset>& sprites = placed.spriteAsset;
    const Ref<Texture> texture =
        sprites ? sprites->sheet : Ref<Texture>(item.font->AtlasAt(glyph.atlasIndex));
    // Without a texture or a width there is nothing to draw, and the record stays invisible.
    if (!texture || glyph.rect.width == 0) return;

    const Quad quad = QuadFor(glyph, texture->texelSize(), placed);
    placed.material = MaterialFor(placed);
    placed.meshIndex = BatchFor(placed.material, texture);
    // No batch was free, so the character keeps its place in the text but gets no quad.
    if (placed.meshIndex < 0) return;
    placed.isVisible = true;
    placed.firstVertex = Append(placed.meshIndex, quad);
    // Takes the quad as it is now, so the outline follows slant and padding. Sprites get none.
    if (!sprites) AddOutline(placed.meshIndex, quad, placed);
    placed.aspectRatio = glyph.metrics.width / glyph.metrics.height;
    std::tie(placed.bottomLeftVertex, placed.topLeftVertex, placed.topRightVertex,
             placed.bottomRightVertex) = std::tuple_cat(quad);
    placed.bottomLeft = quad[0].position;
    placed.topLeft = quad[1].position;
    placed.topRight = quad[2].position;
    placed.bottomRight = quad[3].position;
  }

  Ref<Material> MaterialFor(const PlacedCharacter& placed) const {
    if (placed.spriteAsset) {
      return placed.spriteAsset->material ? placed.spriteAsset->material
                                          : Graphic::defaultMaterial();
    }
    const bool isOwnFont = placed.font == (settings_.font ? settings_.font : FontAsset::Default());
    // The label's material goes with its own font. A character from another font uses that font's
    // material, and falls back on the label's if there is none.
    return isOwnFont || !placed.font->material ? material_ : placed.font->material;
  }

  Quad QuadFor(const Glyph& glyph, Vector2 texel, const PlacedCharacter& placed) const {
    const GlyphMetrics& metrics = glyph.metrics;
    const float scale = placed.scale;
    const float narrowing = layout_.narrowing();
    // The bearing gives the top of the glyph, so the height is taken off to reach the bottom. With
    // a bearing of 20, a height of 26 and a scale of 0.5, the quad starts 3 below the baseline.
    Rect bounds{placed.penStart + metrics.bearingX * scale * narrowing,
                placed.baseline + (metrics.bearingY - metrics.height) * scale,
                metrics.width * scale * narrowing, metrics.height * scale};
    Rect uv{glyph.rect.x * texel.x, glyph.rect.y * texel.y, glyph.rect.width * texel.x,
            glyph.rect.height * texel.y};
    // A shader that draws beyond a glyph's edge, a glow or a soft shadow, needs the empty texels
    // that the atlas keeps round it inside the quad.
    if (settings_.extraPadding && !placed.spriteAsset) {
      const float padding = static_cast<float>(placed.font->glyphPadding());
      // Both rectangles grow by the same number of texels, so the glyph itself keeps its size and
      // place.
      bounds = Grown(bounds, {padding * scale * narrowing, padding * scale});
      uv = Grown(uv, padding * texel);
    }
    Quad quad = QuadOver(bounds, uv, placed.color);
    if (placed.spriteAsset) return quad;

    if (Has(placed.emphasis, Emphasis::Italic) && !placed.usesOtherTypeface) {
      for (TextVertex& corner : quad) {
        // Shears about the baseline: with a slant of 35, a corner 20 above it moves 7 to the
        // right, and one below it moves left.
        corner.position.x += (corner.position.y - placed.baseline) * placed.font->italicSlant / 100;
      }
    }
    if (settings_.usesGradient) {
      const CornerColors tints =
          settings_.gradientPreset ? settings_.gradientPreset->corners() : settings_.gradient;
      // In the order of the quad's vertices, so each tint meets its own corner.
      const Color inOrder[] = {tints.bottomLeft, tints.topLeft, tints.topRight, tints.bottomRight};
      for (int i = 0; i < 4; ++i)
        quad[i].color = Color32::From(placed.color.ToColor() * inOrder[i]);
    }
    return quad;
  }

  /// Copies of the glyph in the outline colour, moved all round it, lie under every face.
  void AddOutline(int batch, const Quad& face, const PlacedCharacter& placed) {
    // In hundredths of the point size: a width of 2 at size 36 moves the copies by 0.72.
    const float width = settings_.outlineWidth * placed.pointSize / 100;
    Color32 color = settings_.outlineColor;
    // The outline fades with the face: an alpha of 200 under a face of 128 becomes 100.
    color.a = static_cast<uint8_t>(color.a * placed.color.a / 255);
    // The negated comparison also turns away a width that is not a number.
    if (!(width > 0) || !std::isfinite(width) || color.a == 0) return;
    std::vector<TextVertex>& outlines = batches_[batch].outlines;
    for (const Vector2 direction : kAround) {
      for (TextVertex corner : face) {
        corner.position += Vector3::From(direction * width);
        corner.color = color;
        outlines.push_back(corner);
      }
    }
  }

  void MoveFacesPastOutlines() {
    for (PlacedCharacter& placed : info_.characters.span()) {
      // Outlines stand first in the finished mesh. Two outlined glyphs have 2 * 8 * 4 = 64 outline
      // vertices, so a face at 4 ends up at 68.
      if (placed.isVisible) placed.firstVertex += std::ssize(batches_[placed.meshIndex].outlines);
    }
  }

  /// Draws the glyph again a little to the right.
  void Thicken(const Item& item, const PlacedCharacter& placed) {
    if (!placed.isVisible || placed.spriteAsset || placed.usesOtherTypeface) return;
    const bool isBold =
        Has(placed.emphasis, Emphasis::Bold) || settings_.fontWeight >= FontWeight::Bold;
    const float thickening = isBold ? item.font->boldThickening : item.font->normalThickening;
    if (thickening <= 0) return;
    // Built from the corners that `AddGlyph` stored, so slant, padding and gradient carry over.
    // The record itself goes on pointing at the first quad.
    Quad quad{placed.bottomLeftVertex, placed.topLeftVertex, placed.topRightVertex,
              placed.bottomRightVertex};
    for (TextVertex& corner : quad) corner.position.x += thickening * placed.pointSize / 100;
    Append(placed.meshIndex, quad);
    // The moved copy needs an outline of its own, or it would cover part of the first one.
    AddOutline(placed.meshIndex, quad, placed);
  }

  void Decorate(PlacedCharacter& placed) {
    // Each character draws its own piece from pen start to pen end, so the pieces of neighbours
    // meet. The thickness follows the character's own size.
    const auto ruleAt = [&](float height) {
      return Rect{placed.penStart, placed.baseline + height * placed.pointSize,
                  placed.penEnd - placed.penStart, kRuleThickness * placed.pointSize};
    };
    if (Has(placed.emphasis, Emphasis::Underline)) {
      placed.underlineVertex = AddPlain(ruleAt(kUnderlineHeight), placed.underlineColor);
    }
    if (Has(placed.emphasis, Emphasis::Strikethrough)) {
      placed.strikethroughVertex =
          AddPlain(ruleAt(kStrikethroughHeight), placed.strikethroughColor);
    }
    if (Has(placed.emphasis, Emphasis::Highlight)) AddPlain(placed.cell(), placed.highlightColor);
  }

  int AddPlain(Rect bounds, Color32 color) {
    // The white texture leaves the plain colour, and rules and highlights share one batch.
    const int batch = BatchFor(material_, Texture2D::whiteTexture());
    return batch < 0 ? 0 : Append(batch, QuadOver(bounds, {0, 0, 1, 1}, color));
  }

  /// -1 if there would be more than a renderer draws.
  int BatchFor(const Ref<Material>& material, const Ref<Texture>& texture) {
    for (int i = 0; i < std::ssize(batches_); ++i) {
      if (batches_[i].material == material && batches_[i].texture == texture) return i;
    }
    if (batches_.size() == CanvasRenderer::kMostParts) return -1;
    batches_.push_back({material, texture, {}});
    return static_cast<int>(batches_.size()) - 1;
  }

  int Append(int batch, const Quad& quad) {
    std::vector<TextVertex>& vertices = batches_[batch].vertices;
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    return static_cast<int>(vertices.size()) - 4;
  }

  std::vector<MeshInfo> MakeMeshes() {
    // Text without any quads still yields one empty mesh with the label's material.
    if (batches_.empty()) batches_.push_back({material_, nullptr, {}});
    const std::span<const MeshInfo> old = info_.usedMeshes();
    std::vector<MeshInfo> meshes(batches_.size());
    for (size_t i = 0; i < meshes.size(); ++i) {
      // Keeping the mesh object at each index means that whoever holds it sees the new text.
      meshes[i].mesh = i < old.size() && old[i].mesh ? old[i].mesh : New<Mesh>();
      // Buffers that may not shrink keep room for as many quads as they ever held.
      const int kept = !settings_.shrinksBuffers && i < old.size() && old[i].positions
                           ? old[i].positions.length() / 4
                           : 0;
      Fill(meshes[i], batches_[i], kept);
    }
    // Has to follow `Fill`, whose `Resize` writes the default mapping that this replaces.
    MapSecondUvs(meshes);
    return meshes;
  }

  /// Stretches the face texture over lines or paragraphs in place of each quad.
  void MapSecondUvs(std::vector<MeshInfo>& meshes) const {
    const TextureMapping across = settings_.horizontalMapping;
    const TextureMapping down = settings_.verticalMapping;
    if (across == TextureMapping::Character && down == TextureMapping::Character) return;
    const std::vector<Extents> paragraphs = ParagraphExtents();
    const auto share = [](float at, float from, float to) {
      // A line or paragraph with no extent maps to 0 instead of dividing by zero.
      return to > from ? (at - from) / (to - from) : 0;
    };
    for (const PlacedCharacter& placed : info_.characters.span()) {
      if (!placed.isVisible) continue;
      const Extents& line = layout_.lines()[placed.line].extents;
      const Extents& horizontal = across == TextureMapping::Line ? line : paragraphs[placed.line];
      const Extents& vertical = down == TextureMapping::Line ? line : paragraphs[placed.line];
      // Shifts the texture sideways from line to line: an offset of 0.25 moves the third line,
      // number 2, by 0.5.
      const float lineShift =
          across == TextureMapping::Character ? 0 : placed.line * settings_.mappingLineOffset;
      const Vector3 corners[] = {placed.bottomLeft, placed.topLeft, placed.topRight,
                                 placed.bottomRight};
      MeshInfo& mesh = meshes[placed.meshIndex];
      for (int i = 0; i < 4; ++i) {
        Vector2& uv = mesh.secondUvs[placed.firstVertex + i];
        if (across != TextureMapping::Character)
          uv.x = share(corners[i].x, horizontal.min.x, horizontal.max.x) + lineShift;
        if (down != TextureMapping::Character)
          uv.y = share(corners[i].y, vertical.min.y, vertical.max.y);
      }
    }
  }

  /// For each line, what the lines up to the next line break cover together.
  std::vector<Extents> ParagraphExtents() const {
    const std::vector<LineInfo>& lines = layout_.lines();
    std::vector<Extents> extents(lines.size());
    for (size_t first = 0; first < lines.size();) {
      size_t end = first;
      // Starts from a real line, as empty extents would pull the origin into the result.
      Extents covered = lines[first].extents;
      while (end < lines.size()) {
        const LineInfo& line = lines[end++];
        covered.min = Vector2::Min(covered.min, line.extents.min);
        covered.max = Vector2::Max(covered.max, line.extents.max);
        const int last = line.firstCharacter + line.characterCount - 1;
        // The line that holds the line feed still belongs to the paragraph it ends. An empty line
        // has no last character to look at.
        if (line.characterCount > 0 && layout_.items()[last].marked.codePoint == '\n') break;
      }
      // Every line of the paragraph gets the same extents, so callers can look them up by line
      // number.
      std::fill(extents.begin() + first, extents.begin() + end, covered);
      first = end;
    }
    return extents;
  }

  /// The quads beyond those of the batch, up to `keptQuads`, are left with no area.
  void Fill(MeshInfo& mesh, const Batch& batch, int keptQuads) const {
    mesh.material = batch.material;
    mesh.texture = batch.texture;
    const int quads = static_cast<int>((batch.outlines.size() + batch.vertices.size()) / 4);
    // Sets normals, tangents, second UVs and indices to their defaults as well. `vertexCount`
    // starts at 0 and is advanced below, so it ends at the vertices in use and leaves out the
    // spare quads.
    mesh.Resize(std::max(quads, keptQuads), /*isVolumetric=*/false);
    // Without depth, the order of triangles decides what covers what, so the outlines go first.
    // `MoveFacesPastOutlines` counts on this order.
    for (const auto* part : {&batch.outlines, &batch.vertices}) {
      for (const TextVertex& vertex : *part) {
        mesh.positions[mesh.vertexCount] = vertex.position;
        mesh.uvs[mesh.vertexCount] = vertex.uv;
        mesh.colors[mesh.vertexCount++] = vertex.color;
      }
    }
    // Only the triangles turn round, so each character still finds its vertices. The outlines
    // stay under the faces.
    if (settings_.geometryOrder == GeometryOrder::FirstOnTop) {
      const std::span<int> indices = mesh.indices.span();
      // Every 4 outline vertices stand for 6 indices, so 32 of them leave the first 48 indices as
      // they are.
      std::ranges::reverse(indices.subspan(batch.outlines.size() / 4 * 6));
    }
  }

  const TextLayout& layout_;
  const LabelSettings& settings_;
  Ref<Material> material_;
  TextInfo& info_;
  // Indices of the characters that pass `IsShown` and have an element, blanks included.
  std::vector<int> shown_;
  std::vector<WordInfo> words_;
  std::vector<LinkInfo> links_;
  std::vector<PageInfo> pages_;
  std::vector<Batch> batches_;
};

}  // namespace

void FillTextInfo(const TextLayout& layout, const Ref<Material>& material, TextInfo& info) {
  Mesher(layout, material, info).Run();
}

}  // namespace kr::text_mesh
