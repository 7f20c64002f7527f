#pragma once

#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/scene/collider.h"
#include "platform/engine/ui/graphics/image.h"
#include "platform/engine/ui/graphics/text.h"
#include "platform/engine/ui/widgets/scrollbar.h"

// Components that fill a few texts and images of a template with one call. A part that is missing
// or destroyed throws, unless it is marked optional (and is then skipped); what was set before it
// stays set.

namespace kr {

class PropertyLabel : public Extends<PropertyLabel, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("PropertyLabel", Module::Framework);
  static void Reflect(MemberTable& members);

  void SetContent(const String& propName, const String& propVal);

  Ref<Text> nameLbl;   ///< Optional.
  Ref<Text> valueLbl;  ///< Optional.
};

class Property2ValLabel : public Extends<Property2ValLabel, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Property2ValLabel", Module::Framework);
  static void Reflect(MemberTable& members);

  void SetContent(const String& propName, const String& propVal1, const String& propVal2);

  Ref<Text> nameLbl;
  Ref<Text> valueLbl1;
  Ref<Text> valueLbl2;
};

class IconPropertyLabel : public Extends<IconPropertyLabel, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("IconPropertyLabel", Module::Framework);
  static void Reflect(MemberTable& members);

  void SetContent(const Ref<Sprite>& icon, const String& propName, const String& propVal,
                  const String& originalValue = "");

  Ref<Image> img;
  Ref<Text> nameLbl;
  Ref<Text> valueLbl;
  Ref<Text> originalValueLbl;       ///< Optional.
  Ref<GameObject> originalValueBg;  ///< For the scripts.
};

class IconProperty2ValLabel : public Extends<IconProperty2ValLabel, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("IconProperty2ValLabel", Module::Framework);
  static void Reflect(MemberTable& members);

  void SetContent(const Ref<Sprite>& icon, const String& propName, const String& propVal1,
                  const String& propVal2);
  void SetContent(const String& propVal1, const String& propVal2);
  void SetName(const String& propName);

  Ref<Image> img;
  Ref<Text> nameLbl;
  Ref<Text> valueLbl1;
  Ref<Text> valueLbl2;
};

class PropertyProgressLabel : public Extends<PropertyProgressLabel, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("PropertyProgressLabel", Module::Framework);
  static void Reflect(MemberTable& members);

  void SetContent(const Ref<Sprite>& sprite, const String& propVal);

  Ref<Image> icon;        ///< Optional.
  Ref<Text> valueLbl;     ///< Optional.
  Ref<Image> progressBg;  ///< For the scripts.
};

class ProgressComponent : public Extends<ProgressComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ProgressComponent", Module::Framework);
  static void Reflect(MemberTable& members);

  void SetVaule(float progress, const String& label);
  float GetVaule() const;

  Ref<Scrollbar> progressBar;
  Ref<Text> progressLabel;
};

class IconProgressComponent : public Extends<IconProgressComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("IconProgressComponent", Module::Framework);
  static void Reflect(MemberTable& members);

  void SetVaule(const Ref<Sprite>& icon, float progress, const String& label);

  Ref<Image> progressIcon;
  Ref<Scrollbar> progressBar;
  Ref<Text> progressLabel;
};

/// A label on a background.
class LabelSpriteComponent : public Extends<LabelSpriteComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("LabelSpriteComponent", Module::Framework);
  static void Reflect(MemberTable& members);

  String text() const;
  void setText(const String& text);
  /// Of the object's collider, if it has one.
  bool enableCollider();
  void setEnableCollider(bool enable);

  Ref<Image> bgSprite;
  Ref<Text> label;

 protected:
  void DropReferences() override;

 private:
  /// For authoring tools, which call it by name: finds the missing parts at or below the object.
  void SetValue();
  Ref<Collider> collider();

  Ref<Collider> collider_;
};

/// Its fields are for the scripts.
class ScaledLabelSpriteComponent
    : public Extends<ScaledLabelSpriteComponent, LabelSpriteComponent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScaledLabelSpriteComponent", Module::Framework);
  static void Reflect(MemberTable& members);

  bool withoutTweenScale = false;
  String clickAudioId;
  bool mute = false;  ///< Not saved or copied.
};

}  // namespace kr
