#include "bindings/library/list_family.h"
#include "bindings/library/table_families.h"
#include "platform/engine/ui/events/event_trigger.h"
#include "platform/engine/ui/events/raycaster.h"
#include "platform/engine/ui/text/font.h"
#include "platform/engine/ui/text/text_generator.h"

namespace kr {

void AddUICollectionRows(Rows& rows) {
  AddList<Ref<EventTrigger::Entry>>(rows);
  AddList<Ref<Glyph>>(rows);
  AddList<RaycastResult>(rows);
  AddList<UICharacterInfo>(rows);
  AddList<UILineInfo>(rows);
  AddList<UIVertex>(rows);
  AddDictionary<uint32_t, Ref<Glyph>>(rows);

  AddDelegate<Action<Ref<Font>>>(rows, "(font)");
  AddDelegate<Action<Ref<PointerEventData>>>(rows, "(eventData)");
}

}  // namespace kr
