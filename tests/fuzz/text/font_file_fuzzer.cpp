// A font file comes from a bundle or a download as bytes. The first two bytes of the input choose
// a size and a look, and the rest is the file: it is refused as not a font, or its glyphs are
// rendered into the atlases of both the engine's fonts and the text package's font assets.
#include "fuzz_engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/packages/text_mesh/components/world_label.h"

namespace kr::text_mesh {
namespace {

/// Letters, a space, a tab, a letter with a mark, an ideograph, one beyond 16 bits and the
/// missing-glyph box.
constexpr std::string_view kText = "Ab \te\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80\xe2\x96\xa1";

void Use(const Ref<Font>& font, fuzz::InputBytes& input) {
  const int size = input.Byte();
  const uint8_t look = input.Byte();
  for (const int each : {0, size, FontFace::kLargestSize}) font->GetFaceInfo(each);
  font->RequestCharacters(String(kText), size, FontStyle{look % 4});
  font->characterInfo();

  const Ref<FontAsset> asset =
      FontAsset::Create(font, size, look / 4 % 8, GlyphRendering{look / 32 % 2}, 256, 256,
                        AtlasPopulation::OnDemand, /*manyAtlases=*/look >= 128);
  asset->Add(CodePointsOf(String(kText)), /*withFeatures=*/true);
  const Ref<WorldLabel> label = GameObject::Create()->AddComponent<WorldLabel>();
  label->rectTransform()->setSize({200, 60});
  label->setFont(asset);
  label->LayOut("<b>Ab</b> <i>e\xc3\xa9</i> \xe6\x97\xa5\xf0\x9f\x98\x80 <u>bA</u>");
  EngineObject::DestroyImmediate(label->gameObject());
  EngineObject::DestroyImmediate(asset);
  EngineObject::DestroyImmediate(font);
}

}  // namespace
}  // namespace kr::text_mesh

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kr;
  fuzz::StartEngine();
  fuzz::InputBytes input(data, size);
  const uint8_t sizeByte = input.Byte();
  const uint8_t lookByte = input.Byte();
  const std::string_view file = input.rest();
  Ref<Font> font;
  try {
    font = Font::FromBytes(Array<uint8_t>::Of(std::vector<uint8_t>(file.begin(), file.end())));
  } catch (const InvalidDataException&) {
    return 0;
  }
  const uint8_t settings[] = {sizeByte, lookByte};
  fuzz::InputBytes chosen(settings, sizeof settings);
  text_mesh::Use(font, chosen);
  fuzz::NextFrame();
  return 0;
}
