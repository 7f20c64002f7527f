/*
 * Checks how the names of host types become names of script classes and readable names, and which
 * types count as blittable. Everything comes from the type declarations, so no runtime is needed.
 * Declared names mark nesting with a plus and type parameters with a backtick and their number,
 * and the functions under test each rewrite these in their own way.
 */
#include "bridge/type_extensions.h"

#include <gtest/gtest.h>

#include "base/list.h"
#include "zoo.h"

namespace kr {
namespace {

using Nested = NamedDelegate<"Outer+Middle+Clicked", Module::Game, void(int)>;

// A generic type inside a generic type: the first argument belongs to Table, the second to Entry.
template <class Key, class Value>
struct Entry {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Zoo.Table`1+Entry`1", Module::Game);
  int index;
};

template <class T>
std::string ScriptName() {
  const Type& type = TypeOf<T>();
  return TypeExtensions::GetMonoNamespace(type) + " " +
         TypeExtensions::GetMonoNestedTypeName(type, TypeExtensions::IsDelegate(type));
}

TEST(TypeExtensionsTest, NamesScriptClasses) {
  const std::string generic = "Host_System.Collections.Generic ";
  // A type without a namespace lands in plain Host. An int argument is spelled int in the name of
  // a List but Int32 in that of a Func adapter, so the spellings cannot be exchanged.
  const std::pair<std::string, std::string> names[] = {
      {ScriptName<zoo::Animal>(), "Host_Zoo Animal"},
      {ScriptName<zoo::Mood>(), "Host_Zoo Animal/Mood"},
      {ScriptName<Nested>(), "Host Outer/Middle/Clicked_Adapter"},
      {ScriptName<Entry<int, String>>(), "Host_Zoo Table_int/Entry_string"},
      {ScriptName<Array<int>>(), "Host_System HostArray<int>"},
      {ScriptName<List<Array<int>>>(), generic + "List_HostArray_int"},
      {ScriptName<List<zoo::Mood>>(), generic + "List_Animal_Mood"},
      {ScriptName<List<Action<float>>>(), generic + "List_Action_float"},
      {ScriptName<Action<>>(), "Host_System Action_Adapter"},
      {ScriptName<Func<Ref<List<int>>, bool>>(), "Host_System Func_List_Int32_Boolean_Adapter"},
  };
  for (const auto& [name, expected] : names) EXPECT_EQ(name, expected);
}

TEST(TypeExtensionsTest, SpellsFriendlyNames) {
  const auto friendly = TypeExtensions::GetFriendlyName;
  EXPECT_EQ(friendly(TypeOf<int>().MakeArrayType(2), false), "int[,]");
  EXPECT_EQ(friendly(TypeOf<Action<int, zoo::Mood>>(), true),
            "System.Action<int, Zoo.Animal.Mood>");
  // The flag is the same as above, yet this nested generic comes without any namespace.
  EXPECT_EQ(friendly(TypeOf<Entry<int, zoo::Spot>>(), true), "Table<int>.Entry<Spot>");
  EXPECT_EQ(TypeExtensions::GetMonoTypeName(TypeOf<Func<int, String>>(), false, false),
            "Func<int,string>");
  EXPECT_EQ(TypeExtensions::GetNameWithoutNamespace(TypeOf<List<int>>(), true), "List_int");
}

TEST(TypeExtensionsTest, OnlyPlainNumbersAndStructsAreBlittable) {
  for (const Type* type : {&TypeOf<int>(), &TypeOf<zoo::Mood>(), &TypeOf<zoo::Spot>()}) {
    EXPECT_TRUE(TypeExtensions::IsBlittable(*type)) << type->name();
  }
  // The generic Entry is refused although it is declared blittable just like Spot.
  for (const Type* type :
       {&TypeOf<bool>(), &TypeOf<char16_t>(), &TypeOf<String>(), &TypeOf<zoo::Tag>(),
        &TypeOf<Entry<int, int>>(), &TypeOf<Array<int>>()}) {
    EXPECT_FALSE(TypeExtensions::IsBlittable(*type)) << type->name();
  }
}

}  // namespace
}  // namespace kr
