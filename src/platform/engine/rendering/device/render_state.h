#pragma once

#include <cstdint>

#include "base/checks.h"
#include "base/type_decl.h"

// The fixed-function state of a draw. Materials store the enumerators' numbers as floats, so the
// numbers are part of the content format. Scripts copy the records byte for byte, which is why
// their flags are bytes.

namespace kr {

enum class BlendFactor {
  Zero,
  One,
  DstColor,
  SrcColor,
  OneMinusDstColor,
  SrcAlpha,
  OneMinusSrcColor,
  DstAlpha,
  OneMinusDstAlpha,
  SrcAlphaSaturate,
  OneMinusSrcAlpha,
};
constexpr TypeDecl DeclareType(BlendFactor) {
  return DeclareEnum("Engine.Rendering.BlendFactor", Module::Engine, 15);
}

enum class BlendOperation { Add, Subtract, ReverseSubtract, Min, Max };
constexpr TypeDecl DeclareType(BlendOperation) {
  return DeclareEnum("Engine.Rendering.BlendOperation", Module::Engine, 7);
}

enum class CompareFunction {
  Disabled,
  Never,
  Less,
  Equal,
  LessEqual,
  Greater,
  NotEqual,
  GreaterEqual,
  Always,
};
constexpr TypeDecl DeclareType(CompareFunction) {
  return DeclareEnum("Engine.Rendering.CompareFunction", Module::Engine, 15);
}

enum class StencilOperation { Keep, Zero, Replace, Increment, Decrement, Invert };
constexpr TypeDecl DeclareType(StencilOperation) {
  return DeclareEnum("Engine.Rendering.StencilOperation", Module::Engine, 7);
}

/// Which faces are left out. A triangle faces the viewer when its corners run clockwise.
enum class CullMode { Off, Front, Back };
constexpr TypeDecl DeclareType(CullMode) {
  return DeclareEnum("Engine.Rendering.CullMode", Module::Engine, 3);
}

enum class ColorWriteMask { None = 0, Alpha = 1, Blue = 2, Green = 4, Red = 8, RGB = 14, All = 15 };
constexpr TypeDecl DeclareType(ColorWriteMask) {
  return DeclareEnum("Engine.Rendering.ColorWriteMask", Module::Engine, 15);
}

/// How a fragment's colour is combined with what its target holds.
struct TargetBlendState {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.TargetBlendState", Module::Engine);

  BlendFactor sourceColor = BlendFactor::One;
  BlendFactor destinationColor = BlendFactor::Zero;
  BlendFactor sourceAlpha = BlendFactor::One;
  BlendFactor destinationAlpha = BlendFactor::Zero;
  BlendOperation operation = BlendOperation::Add;  ///< For colour, and alpha unless it has its own.
  ColorWriteMask writeMask = ColorWriteMask::All;
  uint8_t separateAlpha = 0;
  BlendOperation ownAlphaOperation = BlendOperation::Add;

  BlendOperation alphaOperation() const { return separateAlpha ? ownAlphaOperation : operation; }
  void setAlphaOperation(BlendOperation alpha) {
    separateAlpha = 1;
    ownAlphaOperation = alpha;
  }
  bool operator==(const TargetBlendState&) const = default;
};

/// Blending for a whole draw. This device draws into one colour target, so only the first
/// target's state and the write mask act; the others are kept for the record.
struct BlendState {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.BlendState", Module::Engine);
  static constexpr int kTargets = 8;

  /// Throws outside 0 to `kTargets` - 1.
  TargetBlendState GetTarget(int index) const {
    const size_t at = CheckIndex(index, kTargets);
    return at == 0 ? target : others[at - 1];
  }
  void SetTarget(int index, const TargetBlendState& state) {
    const size_t at = CheckIndex(index, kTargets);
    (at == 0 ? target : others[at - 1]) = state;
  }
  /// Alpha becomes coverage only when drawing multi-sampled, which this device never does.
  bool alphaToMask() const { return alphaToCoverage != 0; }
  void setAlphaToMask(bool value) { alphaToCoverage = value; }
  bool separateTargetBlendStates() const { return separateTargets != 0; }
  void setSeparateTargetBlendStates(bool value) { separateTargets = value; }

  TargetBlendState target;
  TargetBlendState others[kTargets - 1];
  uint8_t alphaToCoverage = 0;
  uint8_t separateTargets = 0;

  bool operator==(const BlendState&) const = default;
};

struct RasterState {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.RasterState", Module::Engine);

  /// Whether depths beyond the near and far planes are cut off rather than held at them. Where
  /// the driver cannot hold them, they are always cut off.
  bool depthClip() const { return depthClamps == 0; }
  void setDepthClip(bool clips) { depthClamps = !clips; }

  CullMode cullMode = CullMode::Back;
  float offsetFactor = 0;
  float offsetUnits = 0;
  uint8_t depthClamps = 0;  ///< So that a script's all-zero state clips.

  bool operator==(const RasterState&) const = default;
};

struct DepthState {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.DepthState", Module::Engine);

  bool writeEnabled() const { return writes != 0; }
  void setWriteEnabled(bool enabled) { writes = enabled; }
  bool operator==(const DepthState&) const = default;

  uint8_t writes = 1;
  CompareFunction compareFunction = CompareFunction::LessEqual;
};

/// The compare function and operations are those of faces that face the viewer, and of both faces
/// until one of the back's own is set.
struct StencilState {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.StencilState", Module::Engine);

  /// What back faces use.
  struct Face {
    CompareFunction compareFunction;
    StencilOperation passOperation;
    StencilOperation failOperation;
    StencilOperation depthFailOperation;
  };

  bool enabled() const { return tests != 0; }
  void setEnabled(bool enabled) { tests = enabled; }

  Face back() const {
    return separateBack ? Face{backCompare, backPass, backFail, backDepthFail}
                        : Face{compareFunction, passOperation, failOperation, depthFailOperation};
  }
  CompareFunction backCompareFunction() const { return back().compareFunction; }
  StencilOperation backPassOperation() const { return back().passOperation; }
  StencilOperation backFailOperation() const { return back().failOperation; }
  StencilOperation backDepthFailOperation() const { return back().depthFailOperation; }
  void setBackCompareFunction(CompareFunction function) {
    SeparateBack().compareFunction = function;
  }
  void setBackPassOperation(StencilOperation operation) {
    SeparateBack().passOperation = operation;
  }
  void setBackFailOperation(StencilOperation operation) {
    SeparateBack().failOperation = operation;
  }
  void setBackDepthFailOperation(StencilOperation operation) {
    SeparateBack().depthFailOperation = operation;
  }

  // These four set both faces.
  void SetCompareFunction(CompareFunction function) { compareFunction = backCompare = function; }
  void SetPassOperation(StencilOperation operation) { passOperation = backPass = operation; }
  void SetFailOperation(StencilOperation operation) { failOperation = backFail = operation; }
  void SetDepthFailOperation(StencilOperation operation) {
    depthFailOperation = backDepthFail = operation;
  }

  bool operator==(const StencilState&) const = default;

  uint8_t tests = 0;
  uint8_t readMask = 255;
  uint8_t writeMask = 255;
  CompareFunction compareFunction = CompareFunction::Always;
  StencilOperation passOperation = StencilOperation::Keep;
  StencilOperation failOperation = StencilOperation::Keep;
  StencilOperation depthFailOperation = StencilOperation::Keep;
  uint8_t separateBack = 0;
  CompareFunction backCompare = CompareFunction::Always;
  StencilOperation backPass = StencilOperation::Keep;
  StencilOperation backFail = StencilOperation::Keep;
  StencilOperation backDepthFail = StencilOperation::Keep;

 private:
  /// The back's own fields, which start as the front's.
  struct FaceFields {
    CompareFunction& compareFunction;
    StencilOperation& passOperation;
    StencilOperation& failOperation;
    StencilOperation& depthFailOperation;
  };
  FaceFields SeparateBack() {
    if (!separateBack) {
      const Face front = back();
      backCompare = front.compareFunction;
      backPass = front.passOperation;
      backFail = front.failOperation;
      backDepthFail = front.depthFailOperation;
      separateBack = 1;
    }
    return {backCompare, backPass, backFail, backDepthFail};
  }
};

struct RenderState {
  BlendState blend;
  RasterState raster;
  DepthState depth;
  StencilState stencil;
  int stencilReference = 0;
};

}  // namespace kr
