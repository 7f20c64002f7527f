// A mesh's record in a bundle may claim anything: counts, indices past its vertices, sub-meshes
// and weights that do not match. Reading it either gives a mesh or refuses the file; a mesh that
// was read uploads and draws.
#include <cstddef>
#include <cstdint>

#include "render_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kr::fuzzing::StartEngine();
  kr::fuzzing::ShippedBundle bundle({{"input.asset", {data, data + size}}});
  if (const auto mesh = kr::Cast<kr::Mesh>(bundle.Load("input.asset", kr::TypeOf<kr::Mesh>()))) {
    const auto material = kr::New<kr::Material>(kr::Shader::Find("Unlit"));
    kr::fuzzing::DrawNow(mesh, material);
    kr::EngineObject::DestroyImmediate(material);
  }
  return 0;
}
