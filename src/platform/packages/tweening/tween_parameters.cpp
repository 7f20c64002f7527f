/*
 * Returns the one settings object that a service holds, the same for each caller.
 */
#include "platform/packages/tweening/tween_parameters.h"

#include "base/service.h"

namespace kr::tweening {

Ref<TweenParameters> TweenParameters::shared() {
  struct Shared {
    Ref<TweenParameters> parameters = New<TweenParameters>();
  };
  return Service<Shared>().parameters;
}

}  // namespace kr::tweening
