#pragma once

#include "bindings/mirror/source_writer.h"
#include "bindings/wrap/class_binding.h"

namespace kr {

/// Writes the C# for one member of a bound type.
///
/// The runtime resolves an internal call when it compiles the caller, and a failure sticks. So the
/// public member calls a forwarder, and only that calls the extern. The compiler runs the static
/// constructor, which registers the class, before it honours the forwarder's request to be inlined;
/// and where it declines, the forwarder is compiled on its first call, which is later still.
class MemberWriter {
 public:
  MemberWriter(SourceWriter& out, const Type& owner, const BoundMember& member)
      : out_(out), owner_(owner), member_(member) {}

  /// Equal for members that C# cannot tell apart, such as one bound again as abstract.
  std::string Identity() const;

  void WritePublicMember();
  void WriteInterfaceMember();
  /// For a class that implements the owner, an interface: goes through the owner's adapter.
  void WriteExplicitImplementation();
  void WriteForwarders();
  void WriteExterns();

 private:
  /// The expression that a call of the member comes down to.
  using Body = std::string (MemberWriter::*)(const BoundCall&) const;

  void WriteRemarks();
  void WriteMember(const std::string& modifiers, const std::string& qualifier, Body body);
  void WriteForwarder(const BoundCall& call);

  std::string Heading(const std::string& qualifier) const;
  std::string Modifiers() const;
  std::string ForwarderCall(const BoundCall& call) const;
  std::string AdapterCall(const BoundCall& call) const;
  std::vector<std::string> ReceiverDeclaration() const;
  std::span<const Slot> VisibleParameters() const;
  std::vector<std::string> VisibleNames() const;
  /// The member's names, and "value" for the one more that a setter or an event's accessor takes.
  std::vector<std::string> NamesOf(const BoundCall& call) const;
  bool hasAccessors() const;

  SourceWriter& out_;
  const Type& owner_;
  const BoundMember& member_;
};

}  // namespace kr
