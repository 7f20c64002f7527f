#pragma once

#include <vector>

#include "base/type.h"

namespace kr {

class EngineObject;

/// The engine objects that one file of a bundle has become. They stay loaded, also after their
/// bundle has closed, until they are unloaded or a sweep finds that nothing refers to them.
class LoadedAsset final : public Object {
 public:
  /// An empty one, for a loader to fill.
  static Ref<LoadedAsset> Create();

  /// Unloads every asset that has no holder, and then those that only these held.
  static void UnloadUnused();

  /// Whether a loaded asset was read with a reference to the one that `object` is.
  static bool IsNeededByAnother(const EngineObject& object);

  /// The object that a request for `type` means: the asset itself, a component of a template, or
  /// one of its parts. `member` is a part's name or the path of a template's child. May be null.
  Ref<EngineObject> Select(const Type& type, std::string_view member = "") const;

  /// Ends the loading. References beyond those that exist now are holders.
  void Seal();
  bool isSealed() const { return sealed_; }
  /// For an asset that was handed out before it was sealed, whose holders cannot be told apart.
  void ExemptFromSweeps() { exempt_ = true; }

  void Unload();

  Ref<EngineObject> main;
  std::vector<Ref<EngineObject>> parts;
  std::vector<WeakRef<LoadedAsset>> referenced;

 private:
  int CountReferences() const;
  bool IsUnused() const;

  int ownReferences_ = 0;
  bool sealed_ = false;
  bool exempt_ = false;
};

}  // namespace kr
