// A shader arrives in a bundle as text that may be anything. Reading it either gives a shader or
// refuses the file; a shader that was read draws with each of its passes, each keyword on in turn,
// and a pass that does not compile draws nothing and logs.
#include <cstddef>
#include <cstdint>

#include "render_fuzzing.h"

namespace kr {
namespace {

/// Each keyword makes its own variant to compile, and compiling is slow.
constexpr int kMostKeywordsTried = 2;

void Draw(const Ref<Shader>& shader) {
  const Ref<Material> material = New<Material>(shader);
  const Ref<Mesh> quad = Mesh::CreateQuad();
  shader->isSupported();
  fuzzing::DrawNow(quad, material);
  const std::vector<String> keywords = shader->keywords();
  for (size_t i = 0; i < keywords.size() && i < kMostKeywordsTried; ++i) {
    material->EnableKeyword(keywords[i].value());
    fuzzing::DrawNow(quad, material);
  }
  for (int i = 0; i < shader->GetPropertyCount(); ++i) {
    shader->GetPropertyName(i);
    shader->GetPropertyType(i);
  }
  EngineObject::DestroyImmediate(material);
  EngineObject::DestroyImmediate(quad);
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kr::fuzzing::StartEngine();
  kr::fuzzing::ShippedBundle bundle({{"input.shader", {data, data + size}}});
  if (const auto shader =
          kr::Cast<kr::Shader>(bundle.Load("input.shader", kr::TypeOf<kr::Shader>()))) {
    kr::Draw(shader);
  }
  return 0;
}
