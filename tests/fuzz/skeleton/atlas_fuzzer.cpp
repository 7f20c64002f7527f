// An atlas file comes in a downloaded bundle and may be any text at all. Reading one either gives
// an atlas or throws the invalid-data exception. A skeleton's images are then found and measured on
// its pages, which may still refuse the skeleton with the same exception.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/exception.h"
#include "platform/packages/skeletal/loading/atlas_reader.h"
#include "platform/packages/skeletal/loading/skeleton_reader.h"

namespace kr::skeletal {
namespace {

// An image and a mesh for each of the regions that the seeds name.
constexpr char kSkeleton[] =
    R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
  "skins": [{"name": "default", "attachments": [
    {"slot": "s", "name": "head"}, {"slot": "s", "name": "leaf"}, {"slot": "s", "name": "block"},
    {"slot": "s", "name": "bent", "image": "leaf", "kind": "Mesh", "triangles": [0, 1, 2],
     "points": [0, 0, 0, 2, 4, 2], "imagePoints": [0.5, 0.5, 0.5, 0, 1, 0]}]}]})";

}  // namespace
}  // namespace kr::skeletal

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const std::array atlases{kr::skeletal::ReadAtlas(text)};
    // Done by the atlas asset before any skeleton is read against it.
    atlases[0]->FlipVertically();
    kr::skeletal::ReadSkeleton(kr::skeletal::kSkeleton, atlases);
  } catch (const kr::InvalidDataException&) {
  }
  return 0;
}
