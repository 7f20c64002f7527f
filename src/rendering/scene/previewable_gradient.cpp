/*
 * Turns a gradient into a texture in two separate ways: a preview kept in the component, and a
 * picture written to disk at its own size.
 */
#include "rendering/scene/previewable_gradient.h"

#include "base/members.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "rendering/util/texture_utilities.h"

namespace kr {

void PreviewableGradient::Reflect(MemberTable& members) {
  members.Field<&PreviewableGradient::gradient>("gradient");
  members.Field<&PreviewableGradient::textureSize>("textureSize");
  members.Field<&PreviewableGradient::directory>("directory");
  members.Field<&PreviewableGradient::filename>("filename");
  members.Field<&PreviewableGradient::textureSizePreview>("textureSizePreview");
  members.Field<&PreviewableGradient::showAlpha>("showAlpha");
}

void PreviewableGradient::OnValueChanged() {
  // Without showAlpha the preview has no alpha channel, so transparent parts of the gradient show
  // their plain color.
  TextureUtilities::GradientToTexture2D(*gradient, texture, textureSizePreview,
                                        showAlpha ? PixelFormat::RGBA8 : PixelFormat::RGB8);
}

void PreviewableGradient::Save() const {
  if (directory.empty() || filename.empty()) return Log::Error("文件名不能为空");
  Files::CreateDirectory(directory.text());
  // A local texture leaves the preview as it is. The saved picture has an alpha channel whatever
  // showAlpha says.
  Ref<Texture2D> picture;
  TextureUtilities::GradientToTexture2D(*gradient, picture, textureSize, PixelFormat::RGBA8);
  TextureUtilities::SaveTexture(directory.text() + "/" + filename.text(), *picture);
}

}  // namespace kr
