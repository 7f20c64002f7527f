#pragma once

#include "base/delegate.h"

namespace kr {

struct Triple {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Bench.Triple", Module::Game);

  float x = 0;
  float y = 0;
  float z = 0;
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
  Action<> plain;
  Action<float, Ref<Probe>> withArguments;

 private:
  Triple position_;
};

}  // namespace kr
