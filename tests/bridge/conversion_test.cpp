#include "bridge/delegate_manager.h"
#include "bridge/guarded_call.h"
#include "bridge/mono_dll.h"
#include "bridge_test.h"

namespace kr {
namespace {

using testing::HasSubstr;

/// A script method that makes its own checks, and the errors that it makes the host log.
struct ScriptCase {
  std::string method;
  std::vector<std::string> errors;
};

class ScriptCaseTest : public BridgeTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptCaseTest, Passes) {
  Run(GetParam().method);
  ExpectErrors(GetParam().errors);
}

const ScriptCase kCases[] = {
    {"ValueCases.Primitives"},
    {"ValueCases.Strings"},
    {"ValueCases.BlittableValues"},
    {"ValueCases.BoxedStructsAreCopied"},
    {"ValueCases.ObjectsKeepTheirProxy"},
    {"ValueCases.ObjectsWithoutAClass"},
    {"ValueCases.Types"},
    {"ValueCases.Exceptions"},
    {"ValueCases.ScriptOnlyValuesArriveAsNull", {"Can't find  in host project"}},
    {"ReflectionCases.ConstructorsAndFields"},
    {"ReflectionCases.ByReferenceArguments"},
    {"ReflectionCases.MissingMembersAreSilent"},
    {"ReflectionCases.FailuresAreLogged",
     {"nothing to divide by", "not born yet", "No constructor", "GCHandle failed", "NullReference",
      "InvalidCast", "modifier"}},
    {"ReflectionCases.RegistrationStates",
     {"Zoo.Animal already initialized by ReflectionCases/Impostor"}},
    {"ReflectionCases.OtherThreadsAreRefused", {"main thread"}},
    {"ArrayCases.BlittableElementsAreShared"},
    {"ArrayCases.OtherElements"},
    {"ArrayCases.ScriptArraysAreCopied"},
    {"ArrayCases.SeveralDimensions"},
    {"ArrayCases.SearchingAndSorting"},
    {"ArrayCases.Copying"},
    {"ArrayCases.BadRequests",
     {"IndexOutOfRange", "Argument", "InvalidCast", "Rank", "Int32 differs in size", "nested"}},
    {"ArrayCases.OtherThreadsGetNoPin", {"main thread"}},
    {"DelegateCases.RoundTrip"},
    {"DelegateCases.HostDelegatesComeBackAsThemselves"},
};

INSTANTIATE_TEST_SUITE_P(Bridge, ScriptCaseTest, testing::ValuesIn(kCases), [](const auto& info) {
  return info.param.method.substr(info.param.method.find('.') + 1);
});

TEST_F(BridgeTest, StaticCallsChooseTheOverloadThatFits) {
  EXPECT_EQ(Get<String>("ValueCases.Overloaded", {BoxValue(3), BoxValue(zoo::Mood::Cross)}),
            "3 Cross");
  EXPECT_EQ(Get<String>("ValueCases.Overloaded", {New<zoo::Animal>(4), nullptr}), "aged 4");
  EXPECT_EQ(Get<int>("ValueCases.Overloaded", {BoxValue(1.5f), nullptr}), 0);
  ExpectErrors({"Can't find static method ValueCases.Overloaded"});
  EXPECT_THROW(Get<int>("ValueCases.Overloaded", {New<zoo::Animal>(), nullptr}),
               InvalidCastException);
}

// Offered every frame, such a value refuses the call that would take it each time, and the line
// that says why is logged once.
TEST_F(BridgeTest, AScriptValueOfAnotherSizeIsRefusedAndLoggedOnce) {
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_THROW(KR_MonoHelper::ConvertValueToObject(Run("ValueCases.OldStamp")), RefusedValue);
    EXPECT_THROW(KR_MonoHelper::ConvertValueToObject(Run("ValueCases.OldStamps")), RefusedValue);
  }
  ExpectErrors({"Host_Zoo.Stamp differs in size from the host's value"});
  EXPECT_EQ(KR_MonoHelper::GetBlittableTypeUnboxValue<zoo::Stamp>(Run("ValueCases.OldStamp")).day,
            0);
  ExpectErrors({"Host_Zoo.Stamp differs in size from the host's value"});
}

// The scripts lack the class that the value would be boxed into: the call that would hand it over
// fails and answers zero, so a script method is not run with a null in its place and the host's
// field reads as nothing, and the line that says why comes once for each environment.
TEST_F(BridgeTest, AStructThatTheScriptsHaveNoClassForFailsTheCallWithOneLine) {
  for (int environment = 1; environment <= 2; ++environment) {
    for (int call = 0; call < 3; ++call) {
      EXPECT_EQ(Run("ValueCases.IsNull", {BoxValue(zoo::Paw{})}), nullptr) << environment;
      zoo::Keeper::kept = BoxValue(zoo::Paw{});
      EXPECT_TRUE(Get<bool>("ValueCases.KeptIsNull")) << environment;
      zoo::Keeper::kept = nullptr;
    }
    ExpectErrors({"Can't find boxHelper for blittable type Zoo.Paw"});
    Restart();
  }
}

TEST_F(BridgeTest, ANestedEnumFindsItsClassWhenTheHostNamesItFirst) {
  const Ref<Object> mood(const_cast<Type*>(&TypeOf<zoo::Mood>()));
  EXPECT_EQ(Get<String>("ValueCases.NameOf", {mood}), "Host_Zoo.Animal+Mood");
}

TEST_F(BridgeTest, ScriptExceptionsKeepTheirStack) {
  EXPECT_EQ(Run("ValueCases.Throw"), nullptr);
  ExpectErrors({"at ValueCases.Throw"});

  const auto caught = Get<Ref<Exception>>("ValueCases.Caught");
  EXPECT_EQ(caught->message(), "InvalidOperationException:thrown");
  EXPECT_THAT(caught->stackTrace(), HasSubstr("ValueCases.Throw"));
}

TEST_F(BridgeTest, ADeclaredInterfaceLendsItsAdapterClass) {
  const auto robot = New<zoo::Robot>();
  const Type& type = robot->GetType();
  EXPECT_EQ(KR_MonoHelper::GetMonoObjectPtr(robot.get(), false), nullptr);
  EXPECT_EQ(KR_MonoDLL::GetMonoObjClassName(
                KR_MonoHelper::GetMonoObjectPtr(&type, &TypeOf<zoo::ITame>(), robot.get(), false)),
            "ITame_Adapter");
}

// A proxy made while the object was wanted as an interface stays of that interface's class. Its
// view as the class is made once: scripts compare the two crossings by reference.
TEST_F(BridgeTest, AProxyLentByAnInterfaceIsViewedAsTheClassThatIsWanted) {
  const auto pet = New<zoo::Pet>();
  const auto as = [&](const Type& declared) {
    return KR_MonoHelper::GetClassMonoObjectPtrPtr(&pet->GetType(), &declared, pet.get(), false);
  };
  const ScriptPtr tame = as(TypeOf<zoo::ITame>());
  const ScriptPtr animal = as(TypeOf<zoo::Animal>());
  EXPECT_EQ(KR_MonoDLL::GetMonoObjClassName(tame), "ITame_Adapter");
  EXPECT_EQ(KR_MonoDLL::GetMonoObjClassName(animal), "Animal");
  EXPECT_EQ(KR_MonoDLL::GetObjectHostHandleId(animal), KR_MonoDLL::GetObjectHostHandleId(tame));
  EXPECT_EQ(as(TypeOf<zoo::ITame>()), tame);
  EXPECT_EQ(as(TypeOf<Object>()), tame);
  EXPECT_EQ(as(TypeOf<zoo::Animal>()), animal);

  // A new domain keeps no view of the old one: the object is lent and viewed afresh there.
  Restart();
  const ScriptPtr tameAgain = as(TypeOf<zoo::ITame>());
  const ScriptPtr animalAgain = as(TypeOf<zoo::Animal>());
  EXPECT_EQ(KR_MonoDLL::GetMonoObjClassName(tameAgain), "ITame_Adapter");
  EXPECT_EQ(KR_MonoDLL::GetMonoObjClassName(animalAgain), "Animal");
  EXPECT_EQ(as(TypeOf<zoo::Animal>()), animalAgain);
  EXPECT_EQ(KR_MonoDLL::GetObjectHostHandleId(animalAgain),
            KR_MonoDLL::GetObjectHostHandleId(tameAgain));
}

TEST_F(BridgeTest, HostArraysAreCopiedWithTheirShape) {
  const auto spell = [](const ArrayObject& array) {
    const ScriptPtr copy[] = {KR_MonoHelper::CopyToMonoArray(&array, array.elementType())};
    return KR_MonoDLL::GetStringFromMonoString(
        KR_MonoDLL::InvokeMonoStaticMethod("BridgeScripts", "", "ArrayCases", "Spell", copy, 1));
  };
  EXPECT_EQ(spell(Array<int>::OfLength(0).untyped()), "Int32[] from 0: ");
  EXPECT_EQ(spell(Array<bool>::Of({true, false}).untyped()), "Boolean[] from 0: True,False");
  EXPECT_EQ(spell(Array<char16_t>::Of({u'a', u'é'}).untyped()), "Char[] from 0: a,é");
  EXPECT_EQ(spell(Array<String>::Of({"a", nullptr, "c"}).untyped()), "String[] from 0: a,,c");
  EXPECT_EQ(spell(Array<Ref<zoo::Animal>>::Of({New<zoo::Cub>()}).untyped()),
            "Animal[] from 0: Host_Zoo.Animal");

  ArrayObject grid(TypeOf<int16_t>(), {{2, 5}, {2, 0}});
  grid.SetValue(1, BoxValue(int16_t{7}).get());
  EXPECT_EQ(spell(grid), "Int16[,] from 5: 0,7,0,0");

  // Elements that the scripts have no class for cannot be copied at all.
  const auto robots = Array<Ref<zoo::Robot>>::Of({New<zoo::Robot>()});
  EXPECT_EQ(KR_MonoHelper::CopyToMonoArray(&robots.untyped(), TypeOf<zoo::Robot>()), nullptr);
}

TEST_F(BridgeTest, ADelegateMustFitTheSignature) {
  const auto as = [](const char* method, const Type& type) -> Handle {
    return KR_MonoEnv::GetDelegate(Run(method), type.fullName());
  };
  // Offered every frame, a misfit is logged once, and refused each time.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_THROW(as("DelegateCases.Doubler", TypeOf<Action<String>>()), RefusedValue);
  }
  EXPECT_THROW(as("DelegateCases.Recorder", TypeOf<Action<>>()), RefusedValue);
  EXPECT_EQ(KR_MonoEnv::delegateManager().size(), 0) << "a misfit is neither kept nor pinned";
  const auto misfit = [](const Type& script, const Type& wanted) {
    return std::string(script.fullName()) + " does not fit " + std::string(wanted.fullName());
  };
  ExpectErrors({misfit(TypeOf<Func<int, int>>(), TypeOf<Action<String>>()),
                misfit(TypeOf<Action<Ref<Object>>>(), TypeOf<Action<>>())});

  // It takes any object, and so a string too.
  Cast<Action<String>>(as("DelegateCases.Recorder", TypeOf<Action<String>>()))("heard");
  EXPECT_EQ(Get<String>("DelegateCases.Recorded"), "heard");

  EXPECT_EQ(as("DelegateCases.Doubler", TypeOf<Action<double>>()), nullptr);
  ExpectErrors({"Can't find delegate type System.Action`1[[System.Double"});
}

TEST_F(BridgeTest, AThrowingDelegateIsLoggedAndGivesZero) {
  EXPECT_EQ((Get<Func<int, int>>("DelegateCases.Divider")(0)), 0);
  Get<Action<>>("DelegateCases.Thrower")();
  ExpectErrors({"DivideByZeroException", "at ValueCases.Throw"});
}

}  // namespace
}  // namespace kr
