#pragma once

#include "framework/components/ui/click_debouncer.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/ui/graphics/graphic.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/packages/tweening/tween.h"

namespace kr {

enum class ButtonAnimMode { Color = 1, SpriteSwap = 2, None = 999 };

constexpr TypeDecl DeclareType(ButtonAnimMode) {
  return DeclareEnum("ButtonAnimMode", Module::Framework, 999);
}

/// A button that delivers one click per `clickInterval` of real time, and shows a press by
/// shrinking and by a colour or a sprite, in place of the plain button's transition.
class OGUIButtonEx : public Extends<OGUIButtonEx, Button> {
 public:
  static constexpr TypeDecl kType = DeclareClass("OGUIButtonEx", Module::Framework);
  static void Reflect(MemberTable& members);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const Ref<PointerEventData>& event) override;
  void OnPointerUp(const Ref<PointerEventData>& event) override;
  void OnPointerClick(const Ref<PointerEventData>& event) override;

  float clickInterval = 0.1f;
  bool messageDisabled = false;
  bool mute = false;      ///< For the scripts.
  String clickAudioName;  ///< For the scripts.
  Ref<Transform> scaleTweemTarget;
  Vector3 pressScale = {0.7f, 0.7f, 0.7f};
  Vector3 normalScale = Vector3::one();
  Ref<Graphic> colorTweenTarget;
  Color pressColor = {0.8f, 0.8f, 0.8f, 1};
  Color normalColor = Color::white();
  ButtonAnimMode animMode = ButtonAnimMode::Color;
  Ref<Sprite> pressSprite;

 protected:
  void DropReferences() override;

 private:
  void ShowPressed(bool pressed);
  void TweenScaleTo(Vector3 scale);
  void StopScaleTween();
  void ReturnToRest();

  Ref<tweening::Tween> scaleTweener_;
  bool press_ = false;
  ClickDebouncer debouncer_;
};

}  // namespace kr
