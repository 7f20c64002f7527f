#pragma once

#include "base/members.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// The glare of a light in the lens. Only stored.
class LensFlare : public Extends<LensFlare, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.LensFlare", Module::Engine);

  static void Reflect(MemberTable& members) {
    members.Field<&LensFlare::color>("color");
    members.Field<&LensFlare::brightness>("brightness");
    members.Field<&LensFlare::fadeSpeed>("fadeSpeed");
  }

  Color color = Color::white();
  float brightness = 1;
  float fadeSpeed = 3;  ///< How fast it fades in and out when its light is hidden or shown.
};

}  // namespace kr
