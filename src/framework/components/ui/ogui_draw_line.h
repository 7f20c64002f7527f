#pragma once

#include "platform/engine/ui/graphics/maskable_graphic.h"

namespace kr {

/// One line through points in its graphic's local space.
class DrawLineData : public Extends<DrawLineData> {
 public:
  static constexpr TypeDecl kType = DeclareClass("DrawLineData", Module::Framework);
  static void Reflect(MemberTable& members);

  /// Adds a point, and colours the whole line.
  void UpdateFrom(Vector2 position, Color color);

  ListRef<Vector2> linePosData = New<List<Vector2>>();
  Color showColor = {0, 0, 0, 0};
};

/// Draws thick lines with rounded ends. Changes show at the next rebuild, which `AddPointer` and
/// `ReDraw` ask for.
class OGUIDrawLine : public Extends<OGUIDrawLine, MaskableGraphic> {
 public:
  static constexpr TypeDecl kType = DeclareClass("OGUIDrawLine", Module::Framework);
  static void Reflect(MemberTable& members);

  void ResetPointer() { pointData->Clear(); }
  void AddPointer(const Ref<DrawLineData>& data);
  void ReDraw() { SetVerticesDirty(); }

  float radio = 30;        ///< Half the width of a line.
  int headPointCount = 3;  ///< The points that round each end; 0 to 179 count.
  ListRef<Ref<DrawLineData>> pointData = New<List<Ref<DrawLineData>>>();

 protected:
  void FillMesh(VertexBuilder& mesh) override;

 private:
  void AddSegment(VertexBuilder& mesh, Vector2 start, Vector2 end, Color32 color) const;
  void AddCap(VertexBuilder& mesh, Vector2 center, Vector2 radius, Color32 color) const;
};

}  // namespace kr
