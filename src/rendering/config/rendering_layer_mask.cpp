/*
 * Keeps one shared table that translates between layer numbers, names and masks. Register and
 * Deregister both write through Override, which keeps the two directions in step: names is indexed
 * by layer, and layers finds the latest layer for a name. The mask functions are built on these
 * single lookups.
 */
#include "rendering/config/rendering_layer_mask.h"

#include <array>
#include <map>

#include "base/arithmetic.h"
#include "base/service.h"
#include "framework/core/util/text_parsing.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

struct LayerTable {
  std::array<String, RenderingLayerMask::kLayerCount> names;
  std::map<std::string, int, std::less<>> layers;
};

bool Override(int layer, const String& name) {
  if (!RenderingLayerMask::ValidateLayer(layer)) return false;
  LayerTable& table = Service<LayerTable>();
  const String old = std::exchange(table.names[layer], name);
  // The old name is removed only if it still points here. If layers 1 and 2 are both "A", the name
  // means 2, and renaming layer 1 must leave that entry alone. Erasing comes before the insertion
  // below, so registering the same name again keeps it.
  if (RenderingLayerMask::NameToLayer(old) == layer) table.layers.erase(old.text());
  table.layers[name.text()] = layer;
  return true;
}

std::string JoinNames(uint32_t mask, std::string_view separator) {
  const Array<String> names = RenderingLayerMask::MaskToNames(mask);
  std::string joined;
  for (int i = 0; i < names.length(); ++i) {
    if (i > 0) joined += separator;
    joined += names[i].text();
  }
  return joined;
}

void TestCaseLog(std::string_view text) {
  Log::Info("RenderingLayerMaskTestCase {}", text);
}

void LogTable(std::string_view step) {
  // All 32 bits are set, so the log has a line for each layer, named or not.
  TestCaseLog(fmt::format("after {}\n{}", step, JoinNames(UINT32_MAX, "\n")));
}

void LogMask(uint32_t mask) {
  TestCaseLog(fmt::format("mask to names {}, names to mask {}", JoinNames(mask, " "),
                          RenderingLayerMask::NamesToMask(RenderingLayerMask::MaskToNames(mask))));
}

void RegisterAndLog(int layer, std::string_view name) {
  RenderingLayerMask::Register(layer, name);
  LogTable(fmt::format("register {}: {}", layer, name));
  TestCaseLog(fmt::format("layer to name {}, name to layer {}",
                          RenderingLayerMask::LayerToName(layer).text(),
                          RenderingLayerMask::NameToLayer(name)));
}

}  // namespace

bool RenderingLayerMask::Register(int layer, const String& name) {
  // Trimming only decides whether the name is blank; the name is stored with its outer spaces, and
  // lookups must then include them.
  return Trim(name).empty() ? Deregister(layer) : Override(layer, name);
}

bool RenderingLayerMask::Deregister(int layer) {
  // The placeholder is a real entry: after Deregister(3), "OverrideLayer3" is found as layer 3.
  return Override(layer, fmt::format("OverrideLayer{}", layer));
}

String RenderingLayerMask::LayerToName(int layer) {
  return ValidateLayer(layer) ? Service<LayerTable>().names[layer] : "";
}

int RenderingLayerMask::NameToLayer(std::string_view name) {
  const auto& layers = Service<LayerTable>().layers;
  const auto found = layers.find(name);
  return found == layers.end() ? -1 : found->second;
}

int RenderingLayerMask::NameToMask(std::string_view name) {
  const int layer = NameToLayer(name);
  return layer < 0 ? 0 : ShiftLeft(1, layer);
}

Array<String> RenderingLayerMask::MaskToNames(uint32_t mask) {
  const auto names = New<List<String>>();
  MaskToNames(mask, names);
  return names->ToArray();
}

void RenderingLayerMask::MaskToNames(uint32_t mask, const ListRef<String>& names) {
  if (!names) ThrowArgumentNull("names");
  for (int layer = 0; layer < kLayerCount; ++layer) {
    // Mask 5 adds the names of layers 0 and 2. A layer without a name still adds its null entry.
    if (mask >> layer & 1) names->Add(LayerToName(layer));
  }
}

uint32_t RenderingLayerMask::NamesToMask(const Array<String>& names) {
  if (!names) ThrowArgumentNull("names");
  uint32_t mask = 0;
  // Unknown names add no bit. Names shared by layers do not survive a round trip: if layers 0 and
  // 1 are both "A", mask 3 gives "A" twice, and that gives mask 2.
  for (const String& name : names) mask |= NameToMask(name);
  return mask;
}

// Works on the live table, so layers 0 and 1 end up with placeholder names whatever they were
// called before.
void RenderingLayerMask::TestCase() {
  LogTable("init");
  RegisterAndLog(0, "OverlayBackground");
  LogMask(1);
  RegisterAndLog(1, "GrassAmbientOcclusion");
  LogMask(3);
  Deregister(0);
  LogTable("deregister 0");
  LogMask(2);
  Deregister(1);
  LogTable("deregister 1");
}

}  // namespace kr
