/*
 * Tests how a host type is paired with a script class: by its own name, through its bases, or
 * through a declared type given as a backup, with unknownType as the last resort. Find replaces
 * the search in script assemblies and notes each name, so that the tests see the answer as well as
 * the searches it took.
 */
#include "bridge/script_classes.h"

#include <gtest/gtest.h>

#include "zoo.h"

namespace kr {
namespace {

/// Pairs without a script domain: its classes are made-up pointers, found by name alone.
class ScriptClassesTest : public testing::Test {
 protected:
  static ScriptPtr Class(int number) { return reinterpret_cast<ScriptPtr>(uintptr_t(number)); }

  static ScriptPtr Find(const char* nameSpace, const char* name) {
    searches.push_back(std::string(nameSpace) + "." + name);
    for (const auto& [known, scriptClass] : kClasses) {
      if (searches.back() == known) return scriptClass;
    }
    return nullptr;
  }

  ScriptPtr For(const Type& type, const Type* backupType = nullptr) {
    return classes.ScriptClassFor(type, backupType, true);
  }

  static inline const std::pair<std::string, ScriptPtr> kClasses[] = {
      {"Host_Zoo.Animal", Class(1)}, {"Host_Zoo.ITame_Adapter", Class(2)}};
  static inline const ScriptPtr kUnknown = Class(3);
  // Shared by all tests of the fixture, so it must be cleared before counting.
  static inline std::vector<std::string> searches;

  ScriptClasses classes{{.unknownType = kUnknown, .findClass = &Find}};
};

TEST_F(ScriptClassesTest, ADeclaredInterfaceWinsOverTheNearestBaseClass) {
  const Type& pet = TypeOf<zoo::Pet>();
  EXPECT_EQ(For(pet, &TypeOf<zoo::Animal>()), Class(1));
  EXPECT_EQ(For(pet, &TypeOf<zoo::ITame>()), Class(2));
  // The interface's class was lent for that one call: without the declaration the base class is
  // back.
  EXPECT_EQ(For(pet), Class(1));
  EXPECT_EQ(For(pet, &TypeOf<Object>()), Class(1));

  // Without a base of its own, the first declared type lends its class for good.
  const Type& robot = TypeOf<zoo::Robot>();
  EXPECT_EQ(For(robot), kUnknown);
  EXPECT_EQ(For(robot, &TypeOf<zoo::ITame>()), Class(2));
  EXPECT_EQ(For(robot), Class(2));
}

TEST_F(ScriptClassesTest, ATypeWithoutAClassIsSearchedForOnceUntilAnAssemblyLoads) {
  const auto searchesFor = [&](const Type& type) {
    searches.clear();
    // Asks three times, of which only the first may search.
    for (int i = 0; i < 3; ++i) For(type);
    return searches;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(searchesFor(TypeOf<zoo::Cub>()), (Names{"Host_Zoo.Cub", "Host_Zoo.Animal"}));
  EXPECT_EQ(searchesFor(TypeOf<zoo::Robot>()), Names{"Host_Zoo.Robot"});
  EXPECT_EQ(searchesFor(TypeOf<zoo::Cub>()), Names());

  classes.ForgetMisses();
  // Animal was found earlier and is no miss, so only the name of Cub is searched for again.
  EXPECT_EQ(searchesFor(TypeOf<zoo::Cub>()), Names{"Host_Zoo.Cub"});
  EXPECT_EQ(searchesFor(TypeOf<zoo::Robot>()), Names{"Host_Zoo.Robot"});
}

}  // namespace
}  // namespace kr
