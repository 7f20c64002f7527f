// A material's record in a bundle may name shaders and textures that are there, that are missing,
// or that are something else. Reading it either gives a material or refuses the file; a material
// that was read draws a quad with each of its passes.
#include <cstddef>
#include <cstdint>

#include "platform/engine/rendering/textures/pixel_image.h"
#include "render_fuzzing.h"

namespace kr {
namespace {

std::string SmallPng() {
  PixelImage image(PixelFormat::RGBA8, 2, 2);
  image.Set(0, Color::red());
  const std::vector<uint8_t> png = image.EncodePng();
  return {png.begin(), png.end()};
}

/// What the material may refer to, beside itself.
BundleFile::Contents Neighbours() {
  return {{"red.tex", SmallPng()},
          {"plain.shader",
           "@shader Plain\n@property _Tint 1 1 1 1 color\n@property _Map white\n"
           "@pass DefaultUnlit\n@fragment\nuniform sampler2D _Map;\nuniform vec4 _Tint;\n"
           "void main() { kr_Output = texture(_Map, uv) * _Tint; }\n"},
          {"notes.txt", "not a texture"}};
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kr::fuzzing::StartEngine();
  static const kr::BundleFile::Contents neighbours = kr::Neighbours();
  kr::BundleFile::Contents files = neighbours;
  files["input.mat"].assign(data, data + size);
  kr::fuzzing::ShippedBundle bundle(files);
  if (const auto material =
          kr::Cast<kr::Material>(bundle.Load("input.mat", kr::TypeOf<kr::Material>()))) {
    const auto quad = kr::Mesh::CreateQuad();
    kr::fuzzing::DrawNow(quad, material);
    kr::EngineObject::DestroyImmediate(quad);
  }
  return 0;
}
