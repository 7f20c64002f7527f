#pragma once

#include "base/list.h"
#include "platform/engine/rendering/volumes/volume_component.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// A set of effects that volumes share.
class VolumeProfile : public Extends<VolumeProfile, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.VolumeProfile", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The first effect of that type, or null.
  Ref<VolumeComponent> Find(const Type& type) const;
  template <class T>
  Ref<T> Find() const {
    return Cast<T>(Find(TypeOf<T>()));
  }

  template <class T>
  Ref<T> Add() {
    const Ref<T> effect = New<T>();
    components->Add(effect);
    return effect;
  }

  ListRef<Ref<VolumeComponent>> components = New<List<Ref<VolumeComponent>>>();
};

/// Puts a profile into the scene.
class Volume : public Extends<Volume, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.Volume", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The enabled volumes, the oldest first. It is always the same list, kept up to date.
  static const ListRef<Ref<Volume>>& all();
  /// The effect of that type that frames show: the active one of the most recently enabled volume
  /// whose profile has one, or null.
  static Ref<VolumeComponent> EffectInForce(const Type& type);
  template <class T>
  static Ref<T> EffectInForce() {
    return Cast<T>(EffectInForce(TypeOf<T>()));
  }

  void OnEnable() override { all()->Add(this); }
  void OnDisable() override { all()->Remove(this); }

  Ref<VolumeProfile> sharedProfile;
};

}  // namespace kr
