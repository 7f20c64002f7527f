#include "platform/engine/rendering/components/sorting_layer.h"

#include <zlib.h>

#include <algorithm>

#include "base/service.h"

namespace kr {

namespace {

constexpr std::string_view kDefaultName = "Default";

struct Layer {
  std::string name;
  int id = 0;
};

struct Layers {
  std::vector<Layer> backToFront = {{std::string(kDefaultName)}};
};

std::vector<Layer>& All() {
  return Service<Layers>().backToFront;
}

int IdFor(std::string_view name) {
  if (name == kDefaultName) return 0;
  return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()) >>
                          1);
}

auto WithId(int id) {
  return std::ranges::find(All(), id, &Layer::id);
}

}  // namespace

void SortingLayer::Define(const std::vector<String>& names) {
  All().clear();
  for (const String& name : names) All().push_back({name.text(), IdFor(name)});
  if (WithId(0) == All().end()) All().insert(All().begin(), {std::string(kDefaultName)});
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
  return layer == All().end() ? 0 : static_cast<int>(layer - WithId(0));
}

}  // namespace kr
