/*
 * Keeps one list of sorting layers from back to front and answers lookups by name, id and
 * position. The list starts from the graphics settings, and `Define` replaces it as a whole. Ids
 * come from a checksum of the name, so reordering layers changes their values but not their ids.
 */
#include "platform/engine/rendering/components/sorting_layer.h"

#include <zlib.h>

#include <algorithm>

#include "base/service.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"

namespace kr {

namespace {

constexpr std::string_view kDefaultName = "Default";

struct Layer {
  std::string name;
  int id = 0;
};

int IdFor(std::string_view name) {
  if (name == kDefaultName) return 0;
  // Dropping the lowest bit makes the 32-bit checksum fit a non-negative `int`, which keeps -1
  // free for unknown names.
  return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()) >>
                          1);
}

struct Layers {
  Layers() {
    const Array<String> authored = GraphicsSettings::Get()->sortingLayers;
    Define(authored ? authored.ToVector() : std::vector<String>());
  }

  void Define(const std::vector<String>& names) {
    backToFront.clear();
    // Guarantees an entry with id 0, from which `ValueOf` measures.
    if (std::count(names.begin(), names.end(), kDefaultName) == 0) {
      backToFront.push_back({std::string(kDefaultName)});
    }
    for (const String& name : names) backToFront.push_back({name.text(), IdFor(name)});
  }

  std::vector<Layer> backToFront;
};

const std::vector<Layer>& All() {
  return Service<Layers>().backToFront;
}

auto WithId(int id) {
  return std::ranges::find(All(), id, &Layer::id);
}

}  // namespace

void SortingLayer::Define(const std::vector<String>& names) {
  Service<Layers>().Define(names);
}

std::vector<SortingLayer> SortingLayer::layers() {
  std::vector<SortingLayer> layers;
  for (const Layer& layer : All()) layers.push_back({layer.id});
  return layers;
}

int SortingLayer::NameToId(std::string_view name) {
  const auto layer = std::ranges::find(All(), name, &Layer::name);
  return layer == All().end() ? -1 : layer->id;
}

String SortingLayer::IdToName(int id) {
  const auto layer = WithId(id);
  return layer == All().end() ? "" : layer->name;
}

int SortingLayer::ValueOf(int id) {
  if (id == 0) return 0;
  const auto layer = WithId(id);
  // With the order "A", "Default", "B", the values are -1, 0 and 1, so layers behind "Default"
  // count negative.
  return layer == All().end() ? 0 : static_cast<int>(layer - WithId(0));
}

}  // namespace kr
