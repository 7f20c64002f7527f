#pragma once

#include "base/delegate.h"
#include "base/list.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Mesh;

/// Drives every baked animation player from one update, and keeps track of the meshes they build.
class BakedAnimationUpdateFacade : public Extends<BakedAnimationUpdateFacade, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("BakedAnimationUpdateFacade", Module::Framework);

  /// The one that players join; made anew once its scene has gone.
  static Ref<BakedAnimationUpdateFacade> Shared();

  /// Every frame mesh built so far. Scripts may replace the list, also with null.
  static ListRef<Ref<Mesh>>& allMeshes();
  static void TrackMesh(const Ref<Mesh>& mesh);
  /// Destroys them all. A frame builds its mesh again when it is next shown.
  static void ClearAllMesh();

  void Update() override;

  /// Gets the smoothed frame time.
  Action<float> updateEvent;

 protected:
  void DropReferences() override;
};

}  // namespace kr
