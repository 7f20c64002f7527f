/*
 * Checks the descriptions of types at run time. A name built from a type must lead back to that
 * same type, subtype tests must follow classes, interfaces and arrays, and fields and methods must
 * be usable by name alone.
 */
#include <gtest/gtest.h>

#include "animals.h"
#include "base/dictionary.h"

namespace kr {
namespace {

// The assembly part of the names of types declared in Module::Game.
const std::string kGame = ", Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kCore =
    ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

TEST(Type, NamesFollowTheKeyGrammar) {
  // Type arguments carry their assembly within the brackets while the outer name goes without: Dog
  // alone is "Zoo.Dog", but as an argument of Func it is followed by kGame.
  const std::pair<const Type&, std::string> cases[] = {
      {TypeOf<Ref<Dog>>(), "Zoo.Dog"},
      {TypeOf<Diet>(), "Zoo.Animal+Diet"},
      {TypeOf<Array<Array<int>>>(), "System.Int32[][]"},
      {TypeOf<float>().MakeArrayType(2), "System.Single[,]"},
      {TypeOf<Action<>>(), "System.Action"},
      {TypeOf<Func<Ref<Dog>, bool>>(),
       "System.Func`2[[Zoo.Dog" + kGame + "],[System.Boolean" + kCore + "]]"},
      {TypeOf<ListRef<Array<int>>>(),
       "System.Collections.Generic.List`1[[System.Int32[]" + kCore + "]]"},
      {TypeOf<std::optional<Diet>>(), "System.Nullable`1[[Zoo.Animal+Diet" + kGame + "]]"},
  };
  for (const auto& [type, name] : cases) {
    EXPECT_EQ(type.fullName(), name);
    // Addresses are compared, so a type must have a single description, found both with and
    // without its assembly.
    EXPECT_EQ(Type::Find(name), &type);
    EXPECT_EQ(Type::Find(type.assemblyQualifiedName()), &type);
  }
  EXPECT_EQ(TypeOf<Diet>().namespaceName(), "Zoo");
  EXPECT_EQ(TypeOf<Diet>().name(), "Diet");
  // The assembly counts in the search: Dog belongs to Game, so asking for it in the core library
  // finds nothing.
  EXPECT_EQ(Type::Find("Zoo.Dog" + kCore), nullptr);
}

TEST(Type, AClassIsFoundAndMadeByNameBeforeItsFirstUse) {
  EXPECT_TRUE(Cast<Dog>(Type::Find("Zoo.Dog")->CreateInstance()));
}

TEST(Type, SubtypesIncludeInterfacesAndCovariantArrays) {
  EXPECT_TRUE(TypeOf<Dog>().IsA(TypeOf<IPet>()));
  EXPECT_TRUE(TypeOf<Array<Ref<Dog>>>().IsA(TypeOf<Array<Ref<Animal>>>()));
  EXPECT_TRUE(TypeOf<Action<int>>().IsA(Type::DelegateBase()));
  EXPECT_FALSE(TypeOf<Animal>().IsA(TypeOf<Dog>()));
  // Covariance holds for references only; the ints in an array are plain values, not objects.
  EXPECT_FALSE(TypeOf<Array<int>>().IsA(TypeOf<Array<Ref<Object>>>()));
}

TEST(Type, EnumeratorsAreNamedByTheCompiler) {
  std::string listed;
  for (const auto& [name, value] : TypeOf<Diet>().enumerators()) {
    listed += name + "=" + std::to_string(value) + " ";
  }
  EXPECT_EQ(listed, "Unknown=-1 Plants=0 Meat=1 Everything=256 ");
  EXPECT_EQ(BoxValue(Diet::Unknown)->ToString(), "Unknown");
  // No enumerator has the value 7, so the number itself is the text.
  EXPECT_EQ(BoxValue(Diet{7})->ToString(), "7");
}

TEST(Type, MembersAreReachedByNameOnDerivedObjects) {
  const Ref<Dog> dog = New<Dog>();
  const MemberTable& members = dog->GetType().members();
  // The field is declared by Animal, yet it is found through the members of Dog.
  members.FindField("legs")->SetValue(dog.get(), BoxValue(3).get());

  Ref<Object> arguments[] = {BoxValue(5)};
  const MethodInfo* swap = members.FindMethodFor("Swap", arguments);
  EXPECT_EQ(Unbox<int>(swap->Invoke(dog.get(), arguments)), 5);
  // Swap takes its argument by reference, so Invoke puts the changed value back into the array:
  // legs went from 3 to 5, and the old 3 comes out.
  EXPECT_EQ(Unbox<int>(arguments[0]), 3);
  EXPECT_THROW(swap->Invoke(BoxValue(1).get(), arguments), InvalidCastException);
  EXPECT_THROW(swap->Invoke(dog.get(), {}), ArgumentException);
}

}  // namespace
}  // namespace kr
