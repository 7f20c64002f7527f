/*
 * Builds the run-time type objects and keeps them in one process-wide catalogue. Define turns a
 * recipe into an entry whose constructor flattens ancestors and interfaces, while names,
 * enumerators, members and derived types wait in Details until they are asked for. Find indexes
 * new entries by full name and can derive a missing one-dimensional array type from its element.
 * Load, Store and Text work on variables through the recipe's operations, falling back on the
 * type's names and enumerators for text.
 */
#include "base/type.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>

#include "base/array.h"
#include "base/box.h"
#include "base/exception.h"
#include "base/members.h"

namespace kr {

const ValueOps detail::kHandleOps = kOps<Handle>;

/// What is worked out only when first asked for. Naming a type may need its generic arguments,
/// and those may in turn derive from it.
struct Type::Details {
  std::string namespaceName;
  std::vector<std::string> nesting;
  std::string fullName;
  std::vector<Enumerator> enumerators;
  // Filled by members() under the catalogue's lock, not when the Details are built.
  std::optional<MemberTable> members;
  std::map<int, const Type*> derived;  // Arrays by rank; the by-reference type under 0.
};

namespace {

// The deque keeps the addresses of its entries as it grows, which base_, element_ and byFullName
// rely on. The mutex is recursive because Find calls itself and also reaches details(), which
// locks again.
struct Catalogue {
  std::recursive_mutex mutex;
  std::deque<Type> types;
  std::unordered_map<std::string_view, const Type*> byFullName;
  size_t indexed = 0;
};

// Never destroyed: objects may still ask for their type while the process ends.
Catalogue& TheCatalogue() {
  static auto* catalogue = new Catalogue;
  return *catalogue;
}

const Type& DefineAbstractBase(std::string_view name, TypeGetter base) {
  return Type::Define({DeclareAbstractClass(name, Module::Core), &detail::kHandleOps, base});
}

// An explicit base wins over the kind. A by-reference type has neither and ends up without a base.
const Type* BaseOf(const TypeRecipe& recipe) {
  if (recipe.base) return &recipe.base();
  switch (recipe.decl.kind) {
    case TypeKind::Enum:
    case TypeKind::BoxedEnum:
      return &Type::EnumBase();
    case TypeKind::Primitive:
    case TypeKind::BlittableStruct:
    case TypeKind::BoxedStruct:
      return &Type::ValueBase();
    case TypeKind::String:
    case TypeKind::StaticClass:
      return &TypeOf<Object>();
    default:
      return nullptr;
  }
}

std::vector<const Type*> Resolve(std::span<const TypeGetter> getters) {
  std::vector<const Type*> types;
  for (const TypeGetter getter : getters) types.push_back(&getter());
  return types;
}

std::vector<std::string> SplitNesting(std::string_view path) {
  std::vector<std::string> levels;
  // "Outer+Inner" gives two levels. The <= makes even an empty path yield one empty level, so
  // name() has a last element to return.
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('+', start), path.size());
    levels.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return levels;
}

std::string ArgumentList(const std::vector<const Type*>& arguments) {
  std::vector<std::string> names;
  names.reserve(arguments.size());
  for (const Type* argument : arguments) names.push_back(argument->assemblyQualifiedName());
  // Two arguments come out as [[first],[second]]; the inner brackets keep the commas of the
  // assembly-qualified names apart.
  return names.empty() ? "" : fmt::format("[[{}]]", fmt::join(names, "],["));
}

const Type& StorageType(const Type& type) {
  return type.isEnum() ? *type.underlyingType() : type;
}

}  // namespace

std::string ModuleFullName(Module module) {
  // Indexed by the enumerator's value, so the order must follow that of Module.
  constexpr std::string_view kNames[] = {
      "mscorlib", "System",       "System.Core",         "KRBridge", "Engine",        "Engine.UI",
      "KRBase",   "FrameworkExt", "Korvalith.Rendering", "Game",     "GameFirstPass", "Tweening",
      "TextMesh", "UIParticles"};
  const bool isLibrary = module <= Module::SystemCore;
  // The bool becomes the major version: 1 for the two modules named here, 0 for the other
  // non-library ones.
  const int version = isLibrary ? 4 : module == Module::EngineUI || module == Module::Tweening;
  return fmt::format("{}, Version={}.0.0.0, Culture=neutral, PublicKeyToken={}",
                     kNames[static_cast<size_t>(module)], version,
                     isLibrary ? "b77a5c561934e089" : "null");
}

Type::Type(const TypeRecipe& recipe, const Type* element, int rank)
    : recipe_(recipe), base_(BaseOf(recipe)), element_(element), rank_(rank) {
  if (base_) {
    // The length of ancestors_ is the type's depth. A root has depth 0 and sits at ancestors_[0]
    // of its descendants, which is the one slot that IsA has to test.
    ancestors_ = base_->ancestors_;
    ancestors_.push_back(base_);
    interfaces_ = base_->interfaces_;
  }
  // The same interface can arrive from the base and again through another interface, but is listed
  // once.
  const auto add = [this](const Type* interface) {
    if (std::find(interfaces_.begin(), interfaces_.end(), interface) == interfaces_.end()) {
      interfaces_.push_back(interface);
    }
  };
  for (const Type* interface : Resolve(recipe.interfaces)) {
    add(interface);
    std::for_each(interface->interfaces_.begin(), interface->interfaces_.end(), add);
  }
}

Type::~Type() {
  delete details_;
}

const Type& Type::Define(const TypeRecipe& recipe) {
  // Bases and interfaces define themselves on first use, which must not happen under the lock.
  BaseOf(recipe);
  Resolve(recipe.interfaces);

  Catalogue& catalogue = TheCatalogue();
  const std::lock_guard lock(catalogue.mutex);
  return catalogue.types.emplace_back(recipe, nullptr, 0);
}

const Type* Type::Find(std::string_view name) {
  Catalogue& catalogue = TheCatalogue();
  const std::lock_guard lock(catalogue.mutex);
  // Only entries added since the last call are indexed. Naming a type may define its generic
  // arguments and so append to the deque, which is why the size is read afresh each round.
  for (; catalogue.indexed < catalogue.types.size(); ++catalogue.indexed) {
    const Type& type = catalogue.types[catalogue.indexed];
    // The key is a view of the string in the type's Details, which stay in place once published.
    catalogue.byFullName.emplace(type.fullName(), &type);
  }

  // Commas inside generic arguments must not end the name, so the search starts after the last
  // bracket: "System.Int32[], mscorlib" is cut to "System.Int32[]". Without a bracket, npos + 1
  // wraps to 0.
  const size_t afterArguments = name.rfind(']') + 1;
  const std::string_view fullName = name.substr(0, name.find(',', afterArguments));
  const auto found = catalogue.byFullName.find(fullName);
  if (found == catalogue.byFullName.end()) {
    const Type* element =
        fullName.ends_with("[]") ? Find(fullName.substr(0, fullName.size() - 2)) : nullptr;
    // An element without ops would make Derive throw, so the answer is null instead.
    return element && element->recipe_.ops ? &element->MakeArrayType() : nullptr;
  }
  const bool matches = fullName == name || found->second->assemblyQualifiedName() == name;
  return matches ? found->second : nullptr;
}

const Type& Type::ValueBase() {
  static const Type& type = DefineAbstractBase("System.ValueType", &TypeOf<Object>);
  return type;
}

const Type& Type::EnumBase() {
  static const Type& type = DefineAbstractBase("System.Enum", &ValueBase);
  return type;
}

const Type& Type::DelegateBase() {
  static const Type& type = DefineAbstractBase("System.Delegate", &TypeOf<Object>);
  return type;
}

const Type& Type::GetType() const {
  return TypeOf<Type>();
}

// Takes the lock only to publish, so two threads may both do the work; the later copy is dropped.
// The acquire load pairs with the release store, so whoever sees the pointer also sees the
// finished contents.
Type::Details& Type::details() const {
  if (Details* known = __atomic_load_n(&details_, __ATOMIC_ACQUIRE)) return *known;

  Details fresh;
  if (element_) {
    // Rank 1 gives "[]", rank 3 gives "[,,]", and rank 0 marks a by-reference type.
    const std::string suffix = rank_ ? "[" + std::string(rank_ - 1, ',') + "]" : "&";
    fresh.namespaceName = element_->namespaceName();
    fresh.nesting = {element_->name() + suffix};
    fresh.fullName = element_->fullName() + suffix;
  } else {
    std::string path(recipe_.decl.name);
    if (isGeneric() && path.find('`') == std::string::npos) {
      path += fmt::format("`{}", recipe_.genericArguments.size());
    }
    // The last point before the first + ends the namespace: "A.B.Outer+Inner" gives "A.B". With no
    // point, lastPoint + 1 wraps to 0 and the whole path is nesting.
    const size_t lastPoint = path.rfind('.', path.find('+'));
    if (lastPoint != std::string::npos) fresh.namespaceName = path.substr(0, lastPoint);
    fresh.nesting = SplitNesting(std::string_view(path).substr(lastPoint + 1));
    fresh.fullName = path + ArgumentList(genericArguments());
  }
  if (recipe_.spellEnumerators) {
    const std::string& integer = underlyingType()->name();
    // "UInt32" and "Byte" match neither test and so count as unsigned.
    const bool isSigned = integer.starts_with("Int") || integer == "SByte";
    fresh.enumerators = detail::ParseEnumerators(recipe_.spellEnumerators(), ops().size, isSigned);
  }

  const std::lock_guard lock(TheCatalogue().mutex);
  if (!details_) __atomic_store_n(&details_, new Details(std::move(fresh)), __ATOMIC_RELEASE);
  return *details_;
}

const std::string& Type::name() const {
  return details().nesting.back();
}

std::string_view Type::namespaceName() const {
  return details().namespaceName;
}

const std::vector<std::string>& Type::nesting() const {
  return details().nesting;
}

const std::string& Type::fullName() const {
  return details().fullName;
}

std::string Type::assemblyQualifiedName() const {
  return fullName() + ", " + ModuleFullName(module());
}

bool Type::isValueType() const {
  // Relies on the value kinds standing together in TypeKind, from Primitive to BoxedStruct.
  return kind() >= TypeKind::Primitive && kind() <= TypeKind::BoxedStruct;
}

std::vector<const Type*> Type::genericArguments() const {
  return Resolve(recipe_.genericArguments);
}

const Type* Type::underlyingType() const {
  return recipe_.underlying ? &recipe_.underlying() : nullptr;
}

const std::vector<Enumerator>& Type::enumerators() const {
  return details().enumerators;
}

std::vector<const Type*> Type::signature() const {
  return Resolve(recipe_.signature);
}

const MemberTable& Type::members() const {
  std::optional<MemberTable>& members = details().members;
  const std::lock_guard lock(TheCatalogue().mutex);
  if (!members) {
    members.emplace();
    if (base_) members->Inherit(base_->members());
    // A type that has the same reflect function as its base must not run it again, because the
    // inherited table already holds its result.
    const bool isInherited = base_ && base_->recipe_.reflect == recipe_.reflect;
    if (recipe_.reflect && !isInherited) recipe_.reflect(*members);
  }
  return *members;
}

bool Type::IsAssignableTo(const Type& other) const {
  if (other.isInterface()) {
    return std::find(interfaces_.begin(), interfaces_.end(), &other) != interfaces_.end();
  }
  if (!isArray() || rank_ != other.rank_ || !element_->isReference()) return false;
  // Object is tested by itself because an interface element need not have it among its ancestors.
  return other.element_ == &TypeOf<Object>() || element_->IsA(*other.element_);
}

const Type& Type::Derive(TypeKind kind, int rank) const {
  if (!recipe_.ops) throw ArgumentException("There are no variables of the type " + fullName());
  const TypeGetter base = kind == TypeKind::Array ? &TypeOf<ArrayObject> : nullptr;
  // Called before the lock is taken, so that the base can define itself outside it, as in Define.
  if (base) base();

  Details& known = details();
  Catalogue& catalogue = TheCatalogue();
  const std::lock_guard lock(catalogue.mutex);
  const Type*& type = known.derived[rank];
  if (!type) {
    // The name stays empty because details() builds it from the element's name and the rank.
    const TypeRecipe recipe = {{"", module(), kind}, &detail::kHandleOps, base};
    type = &catalogue.types.emplace_back(recipe, this, rank);
  }
  return *type;
}

const Type& Type::MakeArrayType(int rank) const {
  constexpr int kHighestRank = 32;
  if (rank < 1 || rank > kHighestRank) throw ArgumentOutOfRangeException("rank");
  return Derive(TypeKind::Array, rank);
}

const Type& Type::MakeByRefType() const {
  return Derive(TypeKind::ByRef, 0);
}

Ref<Object> Type::CreateInstance() const {
  if (isValueType()) return New<Box>(*this);
  return recipe_.create ? recipe_.create() : nullptr;
}

Ref<Object> Type::Load(const void* variable) const {
  if (isReference()) return *static_cast<const Handle*>(variable);
  // A null string loads as a null reference, not as a box around one.
  if (kind() == TypeKind::String && static_cast<const String*>(variable)->isNull()) return nullptr;
  return New<Box>(*this, variable);
}

void Type::Store(void* variable, const Object* value) const {
  if (isReference()) {
    if (value && !value->GetType().IsA(*this)) ThrowInvalidCast(value->GetType(), *this);
    *static_cast<Handle*>(variable) = Handle(value);
  } else if (!value && kind() == TypeKind::String) {
    *static_cast<String*>(variable) = nullptr;
  } else {
    if (!value) ThrowNullReference();
    const Type& held = value->GetType();
    // Enumerations compare by their integer type, so a boxed Int32 fits an enumeration over Int32
    // and the reverse, but not one over Byte.
    if (&StorageType(held) != &StorageType(*this)) ThrowInvalidCast(held, *this);
    ops().assign(variable, Box::From(value)->data());
  }
}

String Type::Text(const void* variable) const {
  if (!isEnum()) {
    String text = ops().text(variable);
    // Null text from a type other than a string means it has none of its own, so the type's name
    // stands in.
    return text.isNull() && kind() != TypeKind::String ? String(fullName()) : text;
  }
  for (const Enumerator& enumerator : enumerators()) {
    // Compares just the variable's own bytes with the start of the 64-bit value, which are its low
    // bytes on a little-endian machine. If two enumerators share a value, the first is named.
    if (std::memcmp(&enumerator.value, variable, ops().size) == 0) return enumerator.name;
  }
  // A value that no enumerator has is given as its integer.
  return underlyingType()->Text(variable);
}

}  // namespace kr
