#pragma once

#include "base/array.h"
#include "base/list.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class MeshRenderer;

/// Loads a pack for each group of renderers when it starts, and then disables itself. A group whose
/// path names no pack keeps what it has.
class MeshResourcePackLoader : public Extends<MeshResourcePackLoader, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("MeshResourcePackLoader", Module::Framework);
  static void Reflect(MemberTable& members);

  struct PackGroup {
    static constexpr TypeDecl kType =
        DeclareBoxedStruct("MeshResourcePackLoader+PackGroup", Module::Framework);
    static void Reflect(MemberTable& members);

    ListRef<Ref<MeshRenderer>> renderers;
    String resPackPath;
  };

  void Start() override { LoadRemainingGroups(); }
  /// Goes on after a group that threw.
  void Update() override { LoadRemainingGroups(); }

  Array<PackGroup> packGroups;

 private:
  void LoadRemainingGroups();

  int currentIndex_ = 0;
};

}  // namespace kr
