#pragma once

#include <string_view>
#include <unordered_map>

#include "base/embedded_file.h"
#include "bindings/wrap/wrap.h"

namespace kr {

enum class Group : uint8_t { Bridge, Framework, Engine, Library, Tweening, Skeleton };

/// As `korvalith-bindings list` prints it: "bridge", "framework" and so on.
std::string_view GroupName(Group group);

/// One type that scripts may use. Its members are described only when somebody asks.
struct Row {
  using Erased = void (*)();

  /// Empty for a type that the scripts implement themselves.
  ClassBinding Describe() const;
  /// Hands every call of the type to the script runtime under the parameter list that the
  /// scripts' class declares, so that the runtime binds no extern of another list to it, in
  /// whatever assembly. A call that the class declares in another form, in several forms or not
  /// at all is refused, with one line for the class for the first two. Null for no class: every
  /// call is refused.
  void RegistInternalCalls(ScriptPtr scriptClass) const;

  const Type* type;
  Group group;
  void (*registerCalls)(ScriptPtr classPtr) = nullptr;
  void (*describe)(const Row& row, ClassBinding& binding) = nullptr;
  Erased declaration = nullptr;
  /// Of a delegate type: its call's number, the names of its parameters, and the function that
  /// forwards to a script delegate.
  uint32_t number = 0;
  std::string_view parameters;
  Erased invoker = nullptr;
};

/// The list of exposed types, to which each folder of bindings adds its own.
class Rows {
 public:
  /// The rows of this process, which the registry fills before it is first asked.
  static Rows& Current();

  template <class T>
  void Add(void (*declaration)(Wrap<T>&) = nullptr) {
    Add({&TypeOf<T>(), group_, &Register<T>, &Describe<T>,
         reinterpret_cast<Row::Erased>(declaration)});
  }

  /// A struct that the scripts implement wholly themselves; see `AddScriptSources`.
  template <BlittableStruct T>
  void AddScriptValue() {
    Add({&TypeOf<T>(), group_});
  }

  /// Puts an enumeration into the mirror that no bound signature mentions.
  template <class Enum>
  void AddEnum() {
    enums_.push_back(&TypeOf<Enum>());
  }

  /// Hand-written C# that goes into the mirror, whose classes and structs are all partial.
  void AddScriptSources(std::span<const EmbeddedFile> files);

  /// A second row for a type is ignored: several folders may need one list or delegate type. A
  /// second row that declares the type's members otherwise than the first throws, since its
  /// members would never reach the scripts, and so does one that declares members after a row
  /// without any. The language library's types go into its group, whoever adds them.
  void Add(Row row);

  Group group() const { return group_; }
  void setGroup(Group group) { group_ = group; }

  const std::vector<Row>& all() const { return rows_; }
  const Row* Find(const Type& type) const;
  const std::vector<const Type*>& enums() const { return enums_; }
  const std::vector<EmbeddedFile>& scriptSources() const { return scriptSources_; }

  template <class T>
  static void Register(ScriptPtr classPtr) {
    Current().Find(TypeOf<T>())->RegistInternalCalls(classPtr);
  }

 private:
  template <class T>
  static void Describe(const Row& row, ClassBinding& binding) {
    Wrap<T> wrap(binding);
    if (row.declaration) reinterpret_cast<void (*)(Wrap<T>&)>(row.declaration)(wrap);
  }

  Group group_ = Group::Bridge;
  std::vector<Row> rows_;
  std::unordered_map<const Type*, size_t> positions_;
  std::vector<const Type*> enums_;
  std::vector<EmbeddedFile> scriptSources_;
};

}  // namespace kr
