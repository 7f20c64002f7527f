#pragma once

#include "base/hash_set.h"

namespace kr {

/// The assets that are downloaded instead of shipped. While there are any, a new package does not
/// throw the downloaded store away.
struct OutOfPackageAssets {
  static constexpr TypeDecl kType = DeclareStaticClass("OutOfPackageAssets", Module::Game);

  /// Their paths. Scripts may change the set, replace it, or make it null.
  static Ref<HashSet<String>> list();
  static void setList(const Ref<HashSet<String>>& paths);
};

}  // namespace kr
