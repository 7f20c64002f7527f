#pragma once

#include "base/members.h"
#include "platform/packages/markers/markers.h"

namespace kr {

/// Names the two paths between which the editor builds a wind wave's mesh.
class WindWaveMeshCreator : public Extends<WindWaveMeshCreator, Component> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.WindWaveMeshCreator", Module::Rendering);
  static void Reflect(MemberTable& members) {
    members.Field<&WindWaveMeshCreator::sourcePath>("sourcePath");
    members.Field<&WindWaveMeshCreator::targetPath>("targetPath");
  }

  Ref<CurvePath> sourcePath;
  Ref<CurvePath> targetPath;
};

}  // namespace kr
