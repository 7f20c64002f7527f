#pragma once

#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/type.h"
#include "bridge/native_form.h"

namespace kr {

/// How one parameter or result travels, beyond what its type says.
enum class Passing : uint8_t {
  Value,
  Pointer,  ///< A blittable struct that is read through its address.
  Out,
  Ref,
  Copied,  ///< A script array of the slot's type, copied element by element.
};

struct Slot {
  TypeGetter type;
  Passing passing;
};

/// What scripts see of an entry function. The receiver is not among the parameters.
struct CallSignature {
  bool hasReceiver;
  Slot result;
  std::span<const Slot> parameters;
};

/// One internal call.
struct BoundCall {
  const void* function = nullptr;
  const CallSignature* signature = nullptr;
  /// How the function takes what scripts pass: the result's form, then each argument's, the
  /// receiver's first.
  std::span<const NativeForm> natives;
  uint32_t number = 0;  ///< 0 until it is computed.
  /// The binding gave the number, because the scripts fix it.
  bool numberIsGiven = false;
};

/// In the order in which a class registers them.
enum class MemberKind : uint8_t {
  Constructor,
  Method,
  Operator,
  Property,
  Field,
  Indexer,
  Event,
  DelegateCall,
};

/// A member with its one or two calls. `first` reads, adds or calls; `second` writes or removes.
struct BoundMember {
  /// Registers the member's calls under the class's "_Adapter" name.
  void Abstract() { isAbstract = true; }
  /// What a script author must know beyond the member's name; the mirror puts it above the member.
  BoundMember& Remarks(std::string_view text) {
    remarks = text;
    return *this;
  }

  const CallSignature& signature() const { return *(first.function ? first : second).signature; }
  bool isStatic() const { return !signature().hasReceiver && kind != MemberKind::Constructor; }

  MemberKind kind;
  std::string name;
  BoundCall first;
  BoundCall second;
  /// The names of the parameters that scripts list, separated by ", ". A setter's value, an
  /// event's delegate and the receiver are not among them.
  std::string_view parameters;
  /// Of a constructor or method with parameter names that calls a declared function: the C++
  /// types of those parameters, by which a check finds the host declaration whose names they
  /// must be. See `Spelled`.
  const std::type_info* declaredParameters = nullptr;
  bool isAbstract = false;
  bool isExtension = false;
  std::string_view remarks;
};

/// A field of a blittable struct, which scripts read and write in their own copy.
struct LayoutField {
  std::string_view name;  ///< Empty for one that they must not touch.
  const Type* type;
  size_t offset;
};

/// Everything that the declaration of one type says. `Wrap` fills it in; the registry and the C#
/// mirror are both made from it, so the two cannot disagree.
class ClassBinding {
 public:
  struct InternalCall {
    std::string name;
    const void* function;
    const CallSignature* signature;
    std::span<const NativeForm> natives;
  };

  explicit ClassBinding(const Type& type) : type_(type) {}

  /// The reference is good until the next member is added.
  BoundMember& Add(MemberKind kind, std::string_view name, BoundCall first, BoundCall second = {});
  void AddLayout(LayoutField field);
  /// Puts the members in the order of registration and gives every call its number.
  void Finish();

  const Type& type() const { return type_; }
  /// The C++ class, as a `Spelled`.
  const std::type_info* hostClass() const { return hostClass_; }
  void setHostClass(const std::type_info& hostClass) { hostClass_ = &hostClass; }
  const std::vector<BoundMember>& members() const { return members_; }
  const std::vector<LayoutField>& layout() const { return layout_; }

  std::vector<InternalCall> internalCalls() const;

 private:
  const Type& type_;
  const std::type_info* hostClass_ = nullptr;
  std::vector<BoundMember> members_;
  std::vector<LayoutField> layout_;
};

}  // namespace kr
