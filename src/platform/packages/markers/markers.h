// The components of the path-curve and mesh-painting tools. The tools work only while a scene is
// authored; here their components just mark what an export takes away.
#pragma once

#include "platform/engine/scene/component.h"

namespace kr {

/// A component without state or behaviour.
template <FixedName Name>
class Marker : public Extends<Marker<Name>, Component> {
 public:
  static constexpr TypeDecl kType = DeclareClass(Name, Module::Game);
};

using CurvePath = Marker<"PathCurves.CurvePath">;
using MaterialCloner = Marker<"MeshPainting.MaterialCloner">;
using Paintable = Marker<"MeshPainting.Paintable">;
using PaintableTexture = Marker<"MeshPainting.PaintableTexture">;

}  // namespace kr
