/*
 * Tests the object layer above the raw Java interface: JavaObject and JavaClass find members by
 * name and convert values in both directions, and C++ callables and proxies are handed to Java.
 * The Java class fixtures.Probe records which overload ran and offers fields, failures and threads
 * to work with. Callbacks from other Java threads wait for a frame step, and Java's garbage
 * collector decides when the C++ side of a callback is released.
 */
#include "platform/engine/java/java_object.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/members.h"
#include "platform/engine/java/java_class.h"
#include "platform/engine/java/java_exception.h"
#include "platform/engine/java/java_proxy.h"
#include "platform/engine/java/java_runnable.h"
#include "platform/engine/java/java_vm.h"
#include "platform/engine/services/main_thread.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using testing::HasSubstr;

class JavaObjectTest : public EngineTest {
 protected:
  // Each Java overload of take writes its own label and the value into the static field seen, so
  // the returned text tells which overload was chosen.
  template <class... Values>
  std::string Take(const Values&... values) {
    probe->Call("take", MakeJavaArguments(values...));
    return probeClass->GetStatic<String>("seen").text();
  }

  // The field must not have been set on this probe yet, as it is first expected to be null. An
  // empty array must then come back as an array of length 0, not as null.
  template <class T>
  void ExpectArraySurvives(const char* field, std::initializer_list<T> elements) {
    EXPECT_EQ(probe->Get<Array<T>>(field), nullptr) << field;
    for (const Array<T>& array : {Array<T>::Of(elements), Array<T>::OfLength(0)}) {
      probe->Set(field, array);
      EXPECT_TRUE(probe->Get<Array<T>>(field).ToVector() == array.ToVector()) << field;
    }
  }

  // Built anew for each test, with "one" as its text and 1 as its secret.
  Ref<JavaClass> probeClass = New<JavaClass>("fixtures.Probe");
  Ref<JavaObject> probe = New<JavaObject>("fixtures.Probe", MakeJavaArguments("one", 1));
};

TEST_F(JavaObjectTest, EveryKindOfValueCrossesBothWays) {
  // The C++ types select the Java ones, int8_t a byte and char16_t a char. The shifted value is
  // 1099511627776, too large for 32 bits, and the emoji needs two UTF-16 units.
  const auto arguments = MakeJavaArguments(true, int8_t{-128}, u'é', int16_t{-3}, 4,
                                           int64_t{1} << 40, 0.5f, 0.25, "😀");
  EXPECT_EQ(probeClass->CallStatic<String>("all", arguments),
            "true -128 é -3 4 1099511627776 0.5 0.25 😀");
  EXPECT_EQ(probe->Get<int>("secret"), 1);
  EXPECT_EQ(probe->Get<Ref<JavaObject>>("other"), nullptr);
  // Static fields can also be reached through an instance.
  probe->SetStatic("sharedClass", probeClass);
  EXPECT_EQ(probe->GetStatic<Ref<JavaClass>>("sharedClass")->ToString(), "class fixtures.Probe");

  ExpectArraySurvives("flags", {true, false, true});
  ExpectArraySurvives<int8_t>("bytes", {-128, 127});
  ExpectArraySurvives("chars", {u'\xFFFF', u'a'});
  ExpectArraySurvives<int16_t>("shorts", {-1, 2});
  ExpectArraySurvives("ints", {1, 2, 3});
  ExpectArraySurvives<int64_t>("longs", {INT64_MIN});
  ExpectArraySurvives("floats", {1.5f});
  ExpectArraySurvives("doubles", {2.5, -0.125});
  ExpectArraySurvives<String>("texts", {"a", nullptr, ""});
}

TEST_F(JavaObjectTest, TheMostSpecificOverloadThatAcceptsTheArgumentsIsCalled) {
  EXPECT_EQ(Take(5), "int 5");
  // A String is both an Object and a CharSequence, and the narrower type wins. The probe on the
  // next line fits just the Object overload.
  EXPECT_EQ(Take("text"), "characters text");
  EXPECT_EQ(Take(probe), "object probe one");
  EXPECT_EQ(Take(Array<int>::Of({1, 2, 3})), "ints [1, 2, 3]");
  EXPECT_EQ(Take(Array<Ref<JavaObject>>::Of({probe, nullptr})), "probes [probe one, null]");
  EXPECT_EQ(Take(Array<Ref<JavaClass>>::Of({probeClass})), "classes [class fixtures.Probe]");

  // Declared by an interface and implemented by a class that is not public.
  const JavaObject list("java.util.ArrayList", MakeJavaArguments());
  // Default-constructed arguments differ from the empty list that MakeJavaArguments() gives: add
  // still receives one argument, so the list has an element and hasNext is true.
  list.Call("add", JavaArguments());
  EXPECT_TRUE(list.Call<Ref<JavaObject>>("iterator")->Call<bool>("hasNext"));
}

TEST_F(JavaObjectTest, MisuseThrowsAndLeavesTheMachineUsable) {
  // An argument array that contains itself has no finite conversion, so it must be refused instead
  // of being followed for ever.
  const JavaArguments holdsItself = JavaArguments::OfLength(1);
  holdsItself.Set(0, holdsItself);
  EXPECT_THROW(Take(holdsItself), ArgumentException);
  // Breaks the cycle, so that the array no longer holds a reference to itself.
  holdsItself.Set(0, nullptr);

  EXPECT_THROW(JavaClass("no.Such"), JavaException);
  EXPECT_THROW(Take(1.5), JavaException);
  EXPECT_THROW(Take(New<Object>()), ArgumentException);
  EXPECT_THROW(probe->Call(nullptr), ArgumentNullException);
  // Asking for the wrong primitive type is an ArgumentException: toString returns no int, and the
  // int field secret is not widened to float.
  EXPECT_THROW(probe->Call<int>("toString"), ArgumentException);
  EXPECT_THROW(probe->Get<int>("missing"), JavaException);
  EXPECT_THROW(probe->Get<float>("secret"), ArgumentException);
  // For object types, by contrast, the field is found and its value then fails the cast.
  EXPECT_THROW(probe->Get<Ref<JavaClass>>("text"), InvalidCastException);
  EXPECT_THROW(probe->Get<Array<int>>("text"), InvalidCastException);
  EXPECT_THROW(probe->Set("text", probe), JavaException);

  try {
    probeClass->CallStatic("fail", MakeJavaArguments("on purpose"));
    FAIL();
  } catch (const JavaException& failure) {
    // The message carries the Java class name followed by the text given to the Java exception,
    // and the trace names the Java method that threw.
    EXPECT_EQ(failure.message(), "java.lang.IllegalStateException: on purpose");
    EXPECT_THAT(failure.stackTrace(), HasSubstr("fixtures.Probe.fail"));
  }

  // None of the failures above may leave an exception pending or the probe unusable.
  EXPECT_EQ(probe->Get<String>("text"), "one");
  probe->Dispose();
  EXPECT_THROW(probe->Get<String>("text"), InvalidOperationException);
}

TEST_F(JavaObjectTest, AThreadAttachesForItsFirstCallAndDetachesWhenItExits) {
  // Taken before the new thread starts. Inside, the first Java call attaches the thread and so
  // counts it; join waits for its exit, so the last count must be back at the starting value.
  const int before = probeClass->CallStatic<int>("threadCount");
  std::thread([&] {
    EXPECT_FALSE(JavaVm::isCurrentThreadAttached());
    EXPECT_EQ(probeClass->CallStatic<int>("threadCount"), before + 1);
  }).join();
  EXPECT_EQ(probeClass->CallStatic<int>("threadCount"), before);
}

TEST_F(JavaObjectTest, RunnablesRunOnTheMainThreadAndAreDroppedWithTheirJavaObject) {
  auto runs = std::make_shared<int>(0);
  const std::weak_ptr<int> watched = runs;
  // The counter moves into the callable, leaving the weak pointer to tell when the last copy is
  // gone. A run adds 1 on the main thread and 0 on any other, so a misplaced run would not count.
  JavaRunnable step = [runs = std::move(runs)] { *runs += MainThread::IsCurrent(); };

  // The constructor runs what it is given on the calling thread, here the main one, so the count
  // rises at once.
  JavaObject("fixtures.Probe", MakeJavaArguments(Array<JavaRunnable>::Of({step})));
  EXPECT_EQ(*watched.lock(), 1);
  // Started from another Java thread, the run is held back until the next step on the main thread,
  // so the count stays at 1 until then.
  probeClass->CallStatic("runElsewhere", MakeJavaArguments(step));
  EXPECT_EQ(*watched.lock(), 1);
  Step();
  EXPECT_EQ(*watched.lock(), 2);

  // Drops the host's own copy, leaving those held for Java objects. Collection is a request and
  // the release may take several frames, so both are repeated until the counter is gone.
  step = nullptr;
  StepUntil([&] {
    JavaClass("java.lang.System").CallStatic("gc");
    return watched.expired();
  });
}

// Implements java.util.function.Function. The name given in Reflect is the one Java calls by, so
// it must match the interface's method; without that entry the call is treated as one to an
// unknown method.
class Shouter : public Extends<Shouter, JavaProxy> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Shouter", Module::Game);
  static void Reflect(MemberTable& members) { members.Method<&Shouter::Apply>("apply"); }

  Shouter() : Extends("java.util.function.Function") {}
  Ref<JavaObject> Apply(Ref<JavaObject> text) { return text->Call<Ref<JavaObject>>("toUpperCase"); }
};

TEST_F(JavaObjectTest, AProxyServesTheMethodsThatItListsAndLogsTheOthers) {
  EXPECT_EQ(probeClass->CallStatic<String>("apply", MakeJavaArguments(New<Shouter>(), "hi")), "HI");

  // A proxy that lists no methods answers with null, which the Java side turns into the text
  // "null", and logs the missing name without throwing.
  const auto bare = New<JavaProxy>("java.util.function.Function");
  EXPECT_EQ(probeClass->CallStatic<String>("apply", MakeJavaArguments(bare, "hi")), "null");
  EXPECT_EQ(log.Count("no method apply"), 1);
}

TEST_F(JavaObjectTest, JavaAsksTheProxyItselfWhetherItIsEqualAndHowToDescribeIt) {
  const auto proxy = New<JavaProxy>("java.util.function.Function");
  const auto other = New<JavaProxy>("java.util.function.Function");
  // The static helpers of java.util.Objects call equals, hashCode and toString on their arguments,
  // so Java is the one that asks the proxy.
  const JavaClass objects("java.util.Objects");
  // Each crossing makes a Java object of its own, and they must still be equal.
  EXPECT_TRUE(objects.CallStatic<bool>("equals", MakeJavaArguments(proxy, proxy)));
  EXPECT_FALSE(objects.CallStatic<bool>("equals", MakeJavaArguments(proxy, other)));
  EXPECT_FALSE(objects.CallStatic<bool>("equals", MakeJavaArguments(proxy, probe)));
  EXPECT_EQ(objects.CallStatic<int>("hashCode", MakeJavaArguments(proxy)), proxy->JavaHashCode());
  EXPECT_EQ(objects.CallStatic<String>("toString", MakeJavaArguments(proxy)),
            "Engine.JavaProxy for interface java.util.function.Function");

  // requireNonNull returns its argument, which yields the Java object standing for the proxy.
  // JavaEquals recognises it as its own, and turns down another proxy's object, an ordinary Java
  // object and null.
  const auto asJava = JavaClass("java.util.Objects")
                          .CallStatic<Ref<JavaObject>>("requireNonNull", MakeJavaArguments(proxy));
  EXPECT_TRUE(proxy->JavaEquals(asJava));
  EXPECT_FALSE(other->JavaEquals(asJava));
  EXPECT_FALSE(proxy->JavaEquals(probe));
  EXPECT_FALSE(proxy->JavaEquals(nullptr));

  // The host is not there to ask on another thread, and Java's own answers serve.
  std::thread([&] {
    EXPECT_THAT(objects.CallStatic<String>("toString", MakeJavaArguments(proxy)).text(),
                HasSubstr("host callback"));
  }).join();
}

}  // namespace
}  // namespace kr
