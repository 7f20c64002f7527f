/*
 * Implements what the test scripts call on the host, and the delegates through which the host
 * calls scripts. The Reflect methods enter members under the names that scripts use, while Open
 * makes the types known and registers CreateDelegate. A script delegate then crosses as a host
 * delegate bound to an adapter, and Call finds the script target through that adapter.
 */
#include "zoo.h"

#include "bridge/delegate_adapter.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"

namespace kr::zoo {
namespace {

Ref<Object> Echo(Ref<Object> value) {
  return value;
}

String Describe(Ref<Object> value) {
  return value.get() ? value->GetType().name() + " " + value->ToString().text() : "null";
}

Array<Ref<Object>> Make(String typeName) {
  return Array<Ref<Object>>::Of({Type::Find(typeName)->CreateInstance()});
}

Ref<Object> Failure() {
  // Returned and not thrown, so the exception crosses as an ordinary object.
  return New<FormatException>("bad food");
}

void Swap(int& number, Array<int>& numbers) {
  // Read before the array is replaced, and the array must not be empty. With 5 and {7, 8} the
  // caller ends up with 7 and {5}.
  const int first = numbers[0];
  numbers = Array<int>::Of({number});
  number = first;
}

int Divide(int dividend, int divisor) {
  // In C++ an integer division by zero is undefined and raises no exception of its own.
  if (divisor == 0) throw DivideByZeroException("nothing to divide by");
  return dividend / divisor;
}

Ref<Object> Negator() {
  return Func<int, int>([](int number) { return -number; });
}

int Compare(Ref<Object> left, Ref<Object> right) {
  // The swapped arguments turn the order round, so that sorting with it descends.
  return CompareObjects(right.get(), left.get());
}

void Unload() {
  KR_MonoEnv::Cleanup(false);
}

ScriptPtr Call(Object* adapter, void* argument) {
  ScriptPtr target = Cast<KR_MonoDelegateNativeAdapter>(adapter)->target();
  // The address of the parameter serves as an array of one argument, whose entry is null for a
  // delegate that takes none. Without a target nothing is called and the result is null.
  return target ? KR_MonoDLL::InvokeMonoDelegate(target, &argument) : nullptr;
}

Ref<DelegateObject> CreateDelegate(std::string_view name, ScriptPtr script, uint32_t guid,
                                   DelegateHash hash) {
  const Handle adapter = New<KR_MonoDelegateNativeAdapter>(script, guid, hash);
  // Stays empty when the name is none of the three below, and so does the result.
  Handle made;
  if (name == TypeOf<Action<>>().fullName()) {
    made = Action<>::FromFunction(adapter, [](Object* self) { Call(self, nullptr); });
  } else if (name == TypeOf<Action<String>>().fullName()) {
    made = Action<String>::FromFunction(adapter, [](Object* self, const String& text) {
      Call(self, KR_MonoHelper::GetMonoStringPtr(text));
    });
  } else if (name == TypeOf<Func<int, int>>().fullName()) {
    made = Func<int, int>::FromFunction(adapter, [](Object* self, const int& number) {
      // An int is passed by its address and comes back boxed, whereas the string above is passed
      // as the script string itself.
      return KR_MonoHelper::GetBlittableTypeUnboxValue<int>(Call(self, const_cast<int*>(&number)));
    });
  }
  return {Unchecked{}, made};
}

}  // namespace

Animal::Animal(int age) : age(age) {
  // Thrown before the count goes up: no destructor runs for an object whose constructor threw, so
  // the count stays balanced.
  if (age < 0) throw ArgumentException("not born yet");
  ++alive;
}

void Animal::Reflect(MemberTable& members) {
  members.Constructor<Animal, int>();
  members.Field<&Animal::age>("age");
}

void Descending::Reflect(MemberTable& members) {
  members.Method<&Compare>("Compare");
}

void Keeper::Reflect(MemberTable& members) {
  members.Field<&Keeper::kept>("kept");
  members.Method<&Echo>("Echo");
  members.Method<&Describe>("Describe");
  members.Method<&Make>("Make");
  members.Method<&Failure>("Failure");
  members.Method<&Swap>("Swap");
  members.Method<&Divide>("Divide");
  members.Method<&Negator>("Negator");
  members.Method<&Unload>("Unload");
}

void Open() {
  for (const TypeGetter type :
       {&TypeOf<Mood>, &TypeOf<Spot>, &TypeOf<Stamp>, &TypeOf<Tag>, &TypeOf<Keeper>, &TypeOf<Cub>,
        &TypeOf<Robot>, &TypeOf<Descending>, &TypeOf<Action<String>>, &TypeOf<Func<int, int>>})
    type();
  BindingRegistry::Enter(BindingRegistry::kName, {.DelegateAdapterCreateFunc = &CreateDelegate});
}

}  // namespace kr::zoo
