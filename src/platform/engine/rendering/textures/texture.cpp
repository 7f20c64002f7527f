#include "platform/engine/rendering/textures/texture.h"

#include "base/members.h"

namespace kr {

void Texture::Reflect(MemberTable& members) {
  members.Field<&Texture::filterMode_>("filterMode");
  members.Field<&Texture::wrapModeU_>("wrapModeU");
  members.Field<&Texture::wrapModeV_>("wrapModeV");
}

GpuTexture& Texture::Resident() {
  RequireAlive();
  Refresh();
  resident_->setSampling({filterMode_, wrapModeU_, wrapModeV_});
  return *resident_;
}

void Texture::DropReferences() {
  resident_.reset();
  Super::DropReferences();
}

}  // namespace kr
