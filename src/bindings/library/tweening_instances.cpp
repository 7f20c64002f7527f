#include "bindings/library/list_family.h"
#include "bindings/library/optional_family.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/transform.h"
#include "platform/packages/tweening/external_command.h"
#include "platform/packages/tweening/global_settings.h"

namespace kr {

void AddTweeningLibraryRows(Rows& rows) {
  AddList<Ref<tweening::Tween>>(rows);
  AddDelegate<tweening::WillLog>(rows, "(logType, message)");
  AddDelegate<tweening::ExternalCommand::OrientHandler>(rows, "(options, tween, rotation, target)");

  AddOptional<tweening::Ease>(rows);
  AddOptional<tweening::LoopType>(rows);
  AddOptional<float>(rows);
  AddOptional<Color>(rows);
  AddOptional<Vector3>(rows);
}

}  // namespace kr
