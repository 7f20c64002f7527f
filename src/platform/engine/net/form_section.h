#pragma once

#include "base/array.h"

namespace kr {

/// One section of a multipart form.
class IFormSection : public Interface<IFormSection> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Networking.IFormSection", Module::Engine);

  virtual String sectionName() const = 0;
  /// Each of these three may be null.
  virtual Array<uint8_t> sectionData() const = 0;
  virtual String fileName() const = 0;
  virtual String contentType() const = 0;
};

}  // namespace kr
