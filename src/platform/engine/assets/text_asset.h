#pragma once

#include "base/array.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

/// The contents of a text or binary file, as an asset.
class TextAsset : public Extends<TextAsset, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.TextAsset", Module::Engine);
  static void Reflect(MemberTable& members);

  TextAsset() = default;
  explicit TextAsset(std::string_view contents) : contents_(contents) {}

  /// The bytes in place, good until the asset is destroyed.
  std::string_view contents() const { return contents_; }
  /// The contents as UTF-8, without a byte-order mark.
  String text() const;
  /// A new array on every call.
  Array<uint8_t> bytes() const;

  String ToString() const override;

 protected:
  void DropReferences() override;

 private:
  std::string contents_;
};

}  // namespace kr
