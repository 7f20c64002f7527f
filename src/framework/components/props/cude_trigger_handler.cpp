/*
 * Marks touched cells in a grid that all handlers share. When a collider enters, the object's name
 * is split into a row and a column, the cell is set and the name gets a suffix. A name that does
 * not give two indices inside the grid is logged and changes nothing.
 */
#include "framework/components/props/cude_trigger_handler.h"

#include <optional>
#include <vector>

#include "base/box.h"
#include "base/members.h"
#include "base/service.h"
#include "framework/core/util/text_parsing.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

constexpr int kTouched = 15;

struct Statics {
  CudeTriggerHandler::Cells cubeLans = {};
};

// An empty optional compares as less than any number, so text that fails to parse is refused by
// the same test as -1; 100 is refused by the upper bound.
std::optional<int> ParseIndex(std::string_view text) {
  const std::optional<int> index = TryParse<int32_t>(text);
  return index >= 0 && index < CudeTriggerHandler::kGridSize ? index : std::nullopt;
}

/// As a script writes a vector.
std::string VectorText(Vector3 vector) {
  return fmt::format("({}, {}, {})", NumberText(vector.x).text(), NumberText(vector.y).text(),
                     NumberText(vector.z).text());
}

}  // namespace

void CudeTriggerHandler::Reflect(MemberTable& members) {
  members.Method<&CudeTriggerHandler::OnTriggerEnter>("OnTriggerEnter");
}

CudeTriggerHandler::Cells& CudeTriggerHandler::cubeLans() {
  return Service<Statics>().cubeLans;
}

void CudeTriggerHandler::OnTriggerEnter(const Ref<Component>& other) {
  const std::string cellName = name().text();
  const Vector3 at = other->transform()->localPosition();
  Log::Info("Bounds intersecting !!!!!!! pos == {}idx == {}", VectorText(at), cellName);

  const std::vector<std::string_view> parts = Split(cellName, '_');
  if (parts.size() < 2) return;
  const std::optional<int> row = ParseIndex(parts[0]);
  const std::optional<int> column = ParseIndex(parts[1]);
  if (!row || !column) return;
  cubeLans()[*row][*column] = kTouched;
  // The suffix goes at the end, so the first two parts still name the cell: "3_7" becomes
  // "3_7_xxxx".
  setName(cellName + "_xxxx");
}

}  // namespace kr
