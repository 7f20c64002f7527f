#include "base/members.h"

#include <algorithm>

#include "base/checks.h"
#include "base/exception.h"

namespace kr {
namespace {

void* OwnerAddress(const Type* owner, Object* target) {
  if (!owner) return nullptr;
  if (!target) ThrowNullReference();
  if (!target->GetType().IsA(*owner)) ThrowInvalidCast(target->GetType(), *owner);
  Box* box = Box::From(target);
  return box ? box->data() : target;
}

bool Fits(const Type* parameter, const Ref<Object>& argument) {
  const bool byRef = parameter->kind() == TypeKind::ByRef;
  const Type& type = byRef ? *parameter->elementType() : *parameter;
  return argument.get() ? argument->GetType().IsA(type) : byRef || !type.isValueType();
}

template <class Member, class Test>
Member* FindLast(const std::vector<Ref<Member>>& members, Test test) {
  const auto found = std::find_if(members.rbegin(), members.rend(),
                                  [&](const Ref<Member>& member) { return test(*member); });
  return found == members.rend() ? nullptr : found->get();
}

}  // namespace

MethodInfo::MethodInfo(std::string_view name, const Type* owner,
                       std::vector<const Type*> parameters, Body body)
    : name_(name), owner_(owner), parameters_(std::move(parameters)), body_(body) {}

bool MethodInfo::Accepts(std::span<const Ref<Object>> arguments) const {
  return std::equal(parameters_.begin(), parameters_.end(), arguments.begin(), arguments.end(),
                    Fits);
}

Ref<Object> MethodInfo::Invoke(Object* target, Arguments arguments) const {
  if (arguments.size() != parameters_.size()) {
    throw ArgumentException("The number of arguments does not match the method's parameters.");
  }
  const Handle keepAlive(target);
  return body_(OwnerAddress(owner_, target), arguments);
}

FieldInfo::FieldInfo(std::string_view name, const Type* owner, TypeGetter type, Locator locate)
    : name_(name), owner_(owner), type_(type), locate_(locate) {}

Ref<Object> FieldInfo::GetValue(Object* target) const {
  return fieldType().Load(locate_(OwnerAddress(owner_, target)));
}

void FieldInfo::SetValue(Object* target, const Object* value) const {
  fieldType().Store(locate_(OwnerAddress(owner_, target)), value);
}

void MemberTable::Inherit(const MemberTable& base) {
  fields_ = base.fields_;
  methods_ = base.methods_;
  copiers_ = base.copiers_;
}

FieldInfo* MemberTable::FindField(std::string_view name) const {
  return FindLast(fields_, [&](const FieldInfo& field) { return field.name() == name; });
}

MethodInfo* MemberTable::FindMethod(std::string_view name,
                                    std::span<const Type* const> parameters) const {
  return FindLast(methods_, [&](const MethodInfo& method) {
    const auto& declared = method.parameters();
    return method.name() == name &&
           std::equal(declared.begin(), declared.end(), parameters.begin(), parameters.end());
  });
}

MethodInfo* MemberTable::FindMethodFor(std::string_view name,
                                       std::span<const Ref<Object>> arguments) const {
  return FindLast(methods_, [&](const MethodInfo& method) {
    return method.name() == name && method.Accepts(arguments);
  });
}

MethodInfo* MemberTable::FindConstructorFor(std::span<const Ref<Object>> arguments) const {
  return FindLast(constructors_, [&](const MethodInfo& each) { return each.Accepts(arguments); });
}

}  // namespace kr
