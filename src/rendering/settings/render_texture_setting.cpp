/*
 * Registers this setting, on or off by level, with the register that `type` selects, and withdraws
 * it when disabled.
 */
#include "rendering/settings/render_texture_setting.h"

#include <array>

#include "base/members.h"
#include "rendering/quality/render_state_register_center.h"

namespace kr {

namespace {

/// In the order of `RenderTextureType`.
std::array<Ref<RenderStateRegister>, 3> TextureRegisters() {
  const RenderStateRegisterCenter& center = RenderStateRegisterCenter::Get();
  return {center.depthTexture, center.depthNormalTexture, center.opaqueTexture};
}

}  // namespace

void RenderTextureSetting::Reflect(MemberTable& members) {
  members.Field<&RenderTextureSetting::type>("type");
}

void RenderTextureSetting::OnDisable() {
  // Withdraws from all three, as `type` may have changed since the last Switch.
  for (const Ref<RenderStateRegister>& held : TextureRegisters()) held->Deregister(this);
}

void RenderTextureSetting::Switch(EnQualityLevel level) {
  const auto registers = TextureRegisters();
  const auto index = static_cast<size_t>(type);
  // A value outside the enum selects no register and is ignored.
  if (index < registers.size()) registers[index]->Register(this, (*this)[level]);
}

}  // namespace kr
