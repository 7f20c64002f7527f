/*
 * Provides the registers for what the main camera can supply, and one place to reach them. A
 * change of holders makes a register call RenderQualitySetting, which comes back through Get() to
 * ask the registers whether they are held.
 */
#pragma once

#include "base/dictionary.h"
#include "base/service.h"
#include "rendering/quality/render_quality_setting.h"
#include "rendering/quality/render_state_register.h"

namespace kr {

/// A register for something that the main camera provides.
template <FixedName Name>
class CameraStateRegister : public Extends<CameraStateRegister<Name>, RenderStateRegister> {
 public:
  // The name is a template argument, so each alias below is a type of its own, with its own key in
  // the dictionary.
  static constexpr TypeDecl kType = DeclareClass(Name, Module::Rendering);

 private:
  // Both hooks make the same call, since it works out the camera's state afresh from the current
  // holders. Running one twice does no harm.
  void OnEnable() override { RenderQualitySetting::UpdateMainCameraState(); }
  void OnDisable() override { RenderQualitySetting::UpdateMainCameraState(); }
};

using DepthTextureStateRegister =
    CameraStateRegister<"Korvalith.Rendering.DepthTextureStateRegister">;
using DepthNormalTextureStateRegister =
    CameraStateRegister<"Korvalith.Rendering.DepthNormalTextureStateRegister">;
using OpaqueTextureStateRegister =
    CameraStateRegister<"Korvalith.Rendering.OpaqueTextureStateRegister">;
using PostProcessStateRegister =
    CameraStateRegister<"Korvalith.Rendering.PostProcessStateRegister">;

/// The four standard registers. They last as long as the engine, so holders outlive scenes.
struct RenderStateRegisterCenter {
  static const RenderStateRegisterCenter& Get() { return Service<RenderStateRegisterCenter>(); }

  RenderStateRegisterCenter() {
    // The members have been initialized by the time this body runs. The dictionary gets references
    // to the same registers, so a holder added by name also counts for the member.
    for (const auto& entry : {depthTexture, depthNormalTexture, opaqueTexture, postProcess}) {
      renderStateRegisters->Add(entry->GetType().name(), entry);
    }
  }

  Ref<RenderStateRegister> depthTexture = New<DepthTextureStateRegister>();
  Ref<RenderStateRegister> depthNormalTexture = New<DepthNormalTextureStateRegister>();
  Ref<RenderStateRegister> opaqueTexture = New<OpaqueTextureStateRegister>();
  Ref<RenderStateRegister> postProcess = New<PostProcessStateRegister>();
  /// The same four, by the names of their types.
  DictionaryRef<String, Ref<RenderStateRegister>> renderStateRegisters =
      New<Dictionary<String, Ref<RenderStateRegister>>>();
};

}  // namespace kr
