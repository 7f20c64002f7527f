/*
 * Gathers the types that the C# sources must declare, then writes a file for each. The constructor
 * starts from the rows and enums and follows what they mention into one map, which WriteTo and
 * TypesWithoutRows only read. The rows must outlive the mirror, which keeps a reference to them.
 */
#include "bindings/mirror/mirror.h"

#include "bindings/mirror/csharp_names.h"
#include "platform/engine/services/files.h"

namespace kr {

Mirror::Mirror(const Rows& rows) : rows_(rows) {
  for (const Row& row : rows.all()) Include(*row.type);
  for (const Type* type : rows.enums()) Include(*type);
}

void Mirror::WriteTo(const std::string& folder) const {
  // Old sources go first, or a type that has since dropped out would leave its file behind.
  for (const std::string& file : Files::List(folder)) {
    if (file.ends_with(".cs")) Files::Delete(folder + "/" + file);
  }
  Files::CreateDirectory(folder);

  for (const auto& [type, binding] : types_) {
    const Row* row = rows_.Find(*type);
    // A type without a row is still written; only a row that has no `describe` is passed over.
    if (row && !row->describe) continue;
    Files::Write(fmt::format("{}/{}.cs", folder, csharp::ClassName(*type)),
                 TypeWriter(binding, types_).Write());
  }
  for (const auto& [name, text] : rows_.scriptSources()) {
    Files::Write(fmt::format("{}/{}", folder, name), text);
  }
}

std::vector<const Type*> Mirror::TypesWithoutRows() const {
  std::vector<const Type*> missing;
  for (const auto& [type, binding] : types_) {
    if (!type->isEnum() && !rows_.Find(*type)) missing.push_back(type);
  }
  return missing;
}

void Mirror::Include(const Type& type) {
  if (type.isArray()) return Include(*type.elementType());
  const bool needsAdapter = type.kind() == TypeKind::Delegate;
  if ((csharp::IsBuiltIn(type) && !needsAdapter) || types_.contains(&type)) return;

  const Row* row = rows_.Find(type);
  // The entry goes in before the recursion, so types that mention each other stop at the check
  // above. Map entries do not move, so `binding` stays valid while others are added.
  const ClassBinding& binding =
      types_.emplace(&type, row ? row->Describe() : ClassBinding(type)).first->second;

  if (type.base()) Include(*type.base());
  for (const Type* part : type.signature()) Include(*part);
  for (const LayoutField& field : binding.layout()) Include(*field.type);
  for (const BoundMember& member : binding.members()) {
    Include(member.signature().result.type());
    for (const Slot& parameter : member.signature().parameters) Include(parameter.type());
  }
}

}  // namespace kr
