#pragma once

#include "bindings/mirror/type_writer.h"
#include "bindings/wrap/rows.h"

namespace kr {

/// The C# source of ScriptInterface: a class for each row, and a declaration for whatever else
/// their signatures mention.
class Mirror {
 public:
  explicit Mirror(const Rows& rows);

  /// Makes `folder` hold exactly these sources.
  void WriteTo(const std::string& folder) const;

  /// The classes, structs and delegate types that signatures mention but that have no row.
  std::vector<const Type*> TypesWithoutRows() const;

 private:
  void Include(const Type& type);

  const Rows& rows_;
  MirroredTypes types_;
};

}  // namespace kr
