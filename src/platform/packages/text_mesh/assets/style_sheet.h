#pragma once

#include "base/list.h"
#include "platform/engine/scene/data_asset.h"

namespace kr::text_mesh {

/// A name for a pair of markup texts, which go before and behind the text in that style.
class TextStyle : public Extends<TextStyle> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.TextStyle", Module::TextMesh);
  static void Reflect(MemberTable& members);

  TextStyle() = default;
  TextStyle(const String& name, const String& opening, const String& closing);

  /// The style without markup.
  static Ref<TextStyle> normal();

  /// Works out the hash from the name.
  void Refresh();

  String opening() const { return opening_; }
  String closing() const { return closing_; }
  Array<int> openingCodePoints() const;
  Array<int> closingCodePoints() const;

  String name;
  int nameHash = 0;

 private:
  String opening_ = "";
  String closing_ = "";
};

/// The styles that a label's markup can name, in any case.
class StyleSheet : public Extends<StyleSheet, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.StyleSheet", Module::TextMesh);
  static void Reflect(MemberTable& members);

  void Add(const Ref<TextStyle>& style);
  /// Null if there is none.
  Ref<TextStyle> Find(int hash);
  Ref<TextStyle> Find(const String& name);
  void Refresh();

 private:
  /// A record may give the styles as null, which then stands for none.
  void KeepStyles();

  ListRef<Ref<TextStyle>> styles_ = New<List<Ref<TextStyle>>>();
  bool refreshed_ = false;
};

}  // namespace kr::text_mesh
