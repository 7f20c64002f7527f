#pragma once

#include "base/delegate.h"

namespace kr {

struct Triple {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Bench.Triple", Module::Game);

  float x = 0;
  float y = 0;
  float z = 0;
};

class IProbed : public Interface<IProbed> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("Bench.IProbed", Module::Game);
};

/// Members that do next to nothing, so that calling them measures the crossing.
class Probe : public Extends<Probe> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Bench.Probe", Module::Game);

  Triple Scale(Triple value) const {
    return {value.x * factor, value.y * factor, value.z * factor};
  }
  String Echo(String text) const { return text; }

  Triple position() const { return position_; }
  void setPosition(const Triple& position) { position_ = position; }

  int count = 1;
  float factor = 1;
  Ref<Probe> partner;
  /// A `Kin`: a result whose class derives from the one declared.
  Ref<Probe> relative;
  /// A `Stranger`, which crosses first as the interface.
  Ref<IProbed> stranger;
  Action<> plain;
  Action<float, Ref<Probe>> withArguments;

 private:
  Triple position_;
};

/// What scripts make their probe's relative: a value declared as its base class.
class Kin : public Extends<Kin, Probe> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Bench.Kin", Module::Game);
};

/// Scripts have no class for it, but for its base and its interface: crossing as the interface
/// lends it the interface's class.
class Stranger : public Extends<Stranger, Probe, IProbed> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Bench.Stranger", Module::Game);
};

}  // namespace kr
