#pragma once

#include <map>

#include "bindings/mirror/source_writer.h"
#include "bindings/wrap/class_binding.h"

namespace kr {

/// Every type of the mirror. One that is only mentioned has a binding without members.
using MirroredTypes = std::map<const Type*, ClassBinding>;

/// Writes the C# file for one host type.
class TypeWriter {
 public:
  TypeWriter(const ClassBinding& binding, const MirroredTypes& mirrored);

  std::string Write();

 private:
  void OpenEnclosingTypes();
  void WriteEnum();
  void WriteStruct();
  void WriteClass();
  void WriteInterface();
  void WriteDelegate();

  void WriteLayout(bool isSequential);
  void WriteAdapter(const std::string& bases);
  void WriteKey();
  void WriteRegistration();
  void WriteMembers();
  void WriteImplementations();
  void WriteAbstractExterns();

  /// The mirrored interfaces that the type has and its base has not.
  std::vector<const Type*> NewInterfaces() const;
  std::string NewInterfaceList() const;
  /// A delegate type's call.
  const BoundMember& InvokeMember() const;

  const ClassBinding& binding_;
  const MirroredTypes& mirrored_;
  const Type& type_;
  const std::string className_;
  SourceWriter out_;
};

}  // namespace kr
