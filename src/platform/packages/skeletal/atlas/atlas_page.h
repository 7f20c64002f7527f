/*
 * Describes one atlas texture in its packer's terms and makes the enums that do so known to the
 * type system, with one DeclareType overload chosen by the enum's type.
 */
#pragma once

#include "base/type_of.h"

namespace kr::skeletal {

enum class PageFormat { Alpha, Intensity, LuminanceAlpha, Rgb565, Rgba4444, Rgb888, Rgba8888 };

enum class PageFilter {
  Nearest,
  Linear,
  MipMap,
  MipMapNearestNearest,
  MipMapLinearNearest,
  MipMapNearestLinear,
  MipMapLinearLinear,
};

enum class PageWrap { MirroredRepeat, ClampToEdge, Repeat };

constexpr TypeDecl DeclareType(PageFormat) {
  return DeclareEnum("Skeletal.PageFormat", Module::Game);
}
constexpr TypeDecl DeclareType(PageFilter) {
  return DeclareEnum("Skeletal.PageFilter", Module::Game);
}
constexpr TypeDecl DeclareType(PageWrap) {
  return DeclareEnum("Skeletal.PageWrap", Module::Game);
}

/// One texture of an atlas, as its packer described it.
class AtlasPage : public Extends<AtlasPage> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.AtlasPage", Module::Game);

  // Copies member by member, so the copy refers to the same renderer object as this page.
  Ref<AtlasPage> Copy() const { return New<AtlasPage>(*this); }

  String name;
  // The empty braces select the first enumerators, so an unfilled page is Alpha, Nearest and
  // MirroredRepeat.
  PageFormat format{};
  PageFilter minificationFilter{};
  PageFilter magnificationFilter{};
  PageWrap horizontalWrap{};
  PageWrap verticalWrap{};
  /// The material that draws the page.
  Ref<Object> rendererObject;
  int width = 0;
  int height = 0;
};

}  // namespace kr::skeletal
