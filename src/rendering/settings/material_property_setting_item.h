/*
 * Defines items that write one value into shader properties, with a template that makes a class
 * for each value type. Callers use the Apply that takes lists: a local item goes on through the
 * base, which gathers the materials and calls the other Apply on each, while a global item writes
 * once and ignores the lists. Both ways end in WriteTo, since materials and the globals take the
 * same calls.
 */
#pragma once

#include "base/members.h"
#include "framework/core/util/text_parsing.h"
#include "platform/engine/rendering/components/renderer.h"

namespace kr {

/// The renderers' shared materials, then the listed ones, without what is missing.
std::vector<Ref<Material>> CollectMaterials(const ListRef<Ref<Renderer>>& renderers,
                                            const ListRef<Ref<Material>>& materials);

/// Something that a `MaterialPropertiesSetting` writes into materials.
class MaterialPropertySettingItemBase : public Extends<MaterialPropertySettingItemBase> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass(
      "Korvalith.Rendering.MaterialPropertySettingItemBase", Module::Rendering);

  virtual void Apply(const ListRef<Ref<Renderer>>& renderers,
                     const ListRef<Ref<Material>>& materials);
  virtual void Apply(Material& material) = 0;
};

/// A value for one shader property: of the materials if it is local, else of the globals.
template <FixedName Name, class T>
class MaterialPropertySettingItem
    : public Extends<MaterialPropertySettingItem<Name, T>, MaterialPropertySettingItemBase> {
 public:
  static constexpr TypeDecl kType = DeclareClass(Name, Module::Rendering);
  static void Reflect(MemberTable& members) {
    members.Field<&MaterialPropertySettingItem::attribute>("attribute");
    members.Field<&MaterialPropertySettingItem::value>("value");
    members.Field<&MaterialPropertySettingItem::local>("local");
  }

  // Both overloads are overridden in this class, as overriding one alone would hide the other from
  // its callers.
  void Apply(const ListRef<Ref<Renderer>>& renderers,
             const ListRef<Ref<Material>>& materials) override {
    // A blank name selects no property, so the item does nothing.
    if (Trim(attribute).empty()) return;
    if (local) {
      // The qualified name reaches the base version; without it this method would call itself
      // without end.
      MaterialPropertySettingItemBase::Apply(renderers, materials);
    } else {
      ApplyGlobal();
    }
  }
  // Looks neither at `local` nor for a blank name; the overload above has done so by then.
  void Apply(Material& material) override { WriteTo(material); }
  void ApplyGlobal() { WriteTo(Shader::globals()); }

  String attribute;
  T value{};
  bool local = false;

 private:
  // Picks the setter from T at compile time. The last branch takes float and also bool, which
  // converts: true is written as 1 and false as 0.
  void WriteTo(ShaderProperties& properties) const {
    if constexpr (std::is_same_v<T, Vector4>) {
      properties.SetVector(attribute, value);
    } else if constexpr (std::is_same_v<T, Ref<Texture>>) {
      properties.SetTexture(attribute, value);
    } else if constexpr (std::is_same_v<T, int>) {
      properties.SetInt(attribute, value);
    } else {
      properties.SetFloat(attribute, value);
    }
  }
};

using BoolMaterialPropertySettingItem =
    MaterialPropertySettingItem<"Korvalith.Rendering.BoolMaterialPropertySettingItem", bool>;
using FloatMaterialPropertySettingItem =
    MaterialPropertySettingItem<"Korvalith.Rendering.FloatMaterialPropertySettingItem", float>;
using IntMaterialPropertySettingItem =
    MaterialPropertySettingItem<"Korvalith.Rendering.IntMaterialPropertySettingItem", int>;
using TextureMaterialPropertySettingItem =
    MaterialPropertySettingItem<"Korvalith.Rendering.TextureMaterialPropertySettingItem",
                                Ref<Texture>>;
using Vector4MaterialPropertySettingItem =
    MaterialPropertySettingItem<"Korvalith.Rendering.Vector4MaterialPropertySettingItem", Vector4>;

}  // namespace kr
