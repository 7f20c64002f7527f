/*
 * Gathers colour changes from setters and tweens and applies them together in the next late
 * update, with material copies from the `TintedMaterials` service. A change stores the colour and
 * enables the component; `LateUpdate` disables it, gives back the copies of slots that no longer
 * match the list, and runs `Apply` on the present renderers. `materials_` runs parallel to
 * `renderers`, and a filled slot owns one reference to its copy. While a tween is held, common
 * copies are used and the colour goes into each renderer's property block.
 */
#include "framework/components/materials/normal_renderer_color_adjustor.h"

#include <cmath>
#include <utility>

#include "base/members.h"
#include "base/service.h"
#include "framework/components/live_items.h"
#include "framework/components/materials/property_blocks.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "platform/packages/tweening/shortcuts/property_tweens.h"

namespace kr {
namespace {

// Just under one step of an 8-bit channel, 1/255, so going from 254 to 255 still counts as a
// change.
constexpr float kAlphaChangeThreshold = 1.f / 256;
constexpr float kColorTolerance = 1e-5f;

}  // namespace

void NormalRendererColorAdjustor::Reflect(MemberTable& members) {
  members.Field<&NormalRendererColorAdjustor::renderers>("renderers");
  members.Field<&NormalRendererColorAdjustor::colorName>("colorName");
  members.Field<&NormalRendererColorAdjustor::transparentRendererQueue>("transparentRendererQueue");
  members.Field<&NormalRendererColorAdjustor::transparentShader>("transparentShader");
}

void NormalRendererColorAdjustor::ResetAll() {
  Service<TintedMaterials>().Clear();
}

void NormalRendererColorAdjustor::SetColor(Color color) {
  if (DoSetColor(color)) CheckTween();
}

void NormalRendererColorAdjustor::SetColorAlpha(float alphaTo) {
  // Above 0 the renderers are switched on only if the stored alpha was still about 0, so going
  // from 0.5 to 0.8 leaves their enabled state alone.
  if (alphaTo == 0 || (alphaTo > 0 && color_.a < kAlphaChangeThreshold)) {
    for (const Ref<Renderer>& renderer : LiveItems(renderers)) renderer->setEnabled(alphaTo > 0);
  }
  if (std::abs(alphaTo - color_.a) >= kAlphaChangeThreshold) {
    // Letting go of a finished tween makes the next late update ask for a copy with its own colour
    // again.
    CheckTween();
    color_.a = alphaTo;
    setEnabled(true);
  }
}

Ref<tweening::SingleTween> NormalRendererColorAdjustor::TweenColor(Color endValue, float duration) {
  using Adjustor = NormalRendererColorAdjustor;
  RequireAlive();
  KillTween();
  // The tween writes through `TweenSetColor`, which does not check the tween, so `tweener_` stays
  // set and common copies stay in use.
  tweener_ = tweening::TweenProperty<&Adjustor::GetColor, &Adjustor::TweenSetColor>(
      Ref<Adjustor>(this), endValue, duration);
  return tweener_;
}

void NormalRendererColorAdjustor::Awake() {
  setEnabled(false);
  if (colorName.empty()) colorName = "_Color";
  colorNameId_ = colorName;
}

void NormalRendererColorAdjustor::LateUpdate() {
  // Comes before the early return, so that an object without a renderer does not try again every
  // frame.
  setEnabled(false);
  if (!renderers) {
    const Ref<Renderer> own = GetComponent<Renderer>();
    if (!own) return;
    renderers = Array<Ref<Renderer>>::Of({own});
  }
  // Scripts may have changed the list since the last time.
  GiveBackUnless([&](int i) {
    return i < renderers.length() && renderers[i] && renderers[i] == materials_[i].renderer;
  });
  // Slots past the new end can go, because the call above has already released their copies.
  materials_.resize(renderers.length());

  const TintedMaterials::Tint tint = {color_, colorNameId_, tweener_ != nullptr, transparentShader,
                                      transparentRendererQueue};
  for (int i = 0; i < renderers.length(); ++i) {
    materials_[i].renderer = renderers[i];
    if (renderers[i]) Apply(materials_[i], tint);
  }
}

void NormalRendererColorAdjustor::DropReferences() {
  KillTween();
  materials_.clear();
  Super::DropReferences();
}

bool NormalRendererColorAdjustor::DoSetColor(Color color) {
  if (Vector4::Distance(color.ToVector4(), color_.ToVector4()) < kColorTolerance) return false;
  color_ = color;
  setEnabled(true);
  return true;
}

void NormalRendererColorAdjustor::CheckTween() {
  if (!tweener_) return;
  if (!tweener_->isActive() || tweener_->target.object() != this || tweener_->isComplete())
    tweener_ = nullptr;
}

void NormalRendererColorAdjustor::KillTween() {
  // Cleared first, so that nothing set off by `Kill` finds the old tween here.
  const Ref<tweening::SingleTween> tween = std::exchange(tweener_, nullptr);
  if (tween && tween->isActive()) tween->Kill();
}

void NormalRendererColorAdjustor::Apply(Slot& slot, const TintedMaterials::Tint& tint) const {
  TintedMaterials& copies = Service<TintedMaterials>();
  Renderer& renderer = *slot.renderer;
  // The copy goes back if it is of the wrong kind or its key differs. Common keys only tell opaque
  // from transparent, so a tween from red to blue keeps its copy, while one whose alpha byte falls
  // from 255 to 254 changes it. A common copy that was given only because the colours had run out
  // is also returned here and asked for anew.
  if (slot.info && (slot.info->immutable == tint.forceCommon || slot.info->rgba != tint.key())) {
    // The source must be back before `Acquire` below, which takes the renderer's current material
    // as its source and would otherwise copy the copy.
    renderer.setSharedMaterial(slot.info->sourceMat);
    copies.Release(std::exchange(slot.info, nullptr));
  }
  if (!slot.info) {
    if (!renderer.sharedMaterial()) return;
    slot.info = copies.Acquire(renderer.sharedMaterial(), tint);
    renderer.setSharedMaterial(slot.info->mat);
  }

  // The rest of the block is other components': only the colour is this one's to change.
  if (slot.info->immutable) {
    // The copy has the colour itself, so a colour that a common copy left in the block must go.
    if (renderer.HasPropertyBlock()) {
      EditPropertyBlock(renderer, [&](MaterialPropertyBlock& block) {
        block.RemoveProperty(tint.property);
        if (slot.blockColor) block.RemoveProperty(*slot.blockColor);
      });
    }
    slot.blockColor.reset();
  } else {
    EditPropertyBlock(renderer, [&](MaterialPropertyBlock& block) {
      if (slot.blockColor && *slot.blockColor != tint.property)
        block.RemoveProperty(*slot.blockColor);
      block.SetColor(tint.property, tint.color);
    });
    slot.blockColor = tint.property;
  }
}

void NormalRendererColorAdjustor::GiveBackUnless(FunctionRef<bool(int index)> keep) {
  // Backwards, because a renderer that is listed twice has a copy of its first copy.
  for (int i = static_cast<int>(materials_.size()) - 1; i >= 0; --i) {
    if (!materials_[i].info || keep(i)) continue;
    const Slot slot = std::exchange(materials_[i], {});
    const Ref<Renderer>& renderer = slot.renderer;
    // A material that something else has set since is left alone, though the reference is still
    // released below. If slots 0 and 1 share a renderer, undoing slot 1 puts back the copy that
    // slot 0 then recognises here.
    if (renderer && renderer->sharedMaterial() == slot.info->mat) {
      renderer->setSharedMaterial(slot.info->sourceMat);
      // The name that was written, which a later `SetColorParamName` does not change.
      if (slot.blockColor) {
        EditPropertyBlock(*renderer, [&](MaterialPropertyBlock& block) {
          block.RemoveProperty(*slot.blockColor);
        });
      }
    }
    Service<TintedMaterials>().Release(slot.info);
  }
}

}  // namespace kr
