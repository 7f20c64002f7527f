/*
 * Drives the raw Java interface, where classes, objects, methods and fields are plain IntPtr
 * handles, together with the utility that finds members and converts values. Calls go through a
 * Java class, fixtures.Probe, whose handles the fixture looks up for each test. Handles have
 * lifetimes: a local reference ends with its frame or at Step, while global ones last until
 * deleted. Misuse has to surface as a C++ exception, and a Java exception stays pending until
 * something clears it.
 */
#include "platform/engine/java/java_native.h"

#include "platform/engine/java/java_class.h"
#include "platform/engine/java/java_exception.h"
#include "platform/engine/java/java_native_utility.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using J = JavaNative;
using Utility = JavaNativeUtility;

class JavaNativeTest : public EngineTest {
 protected:
  // Wraps a value as the argument list of a method that takes one parameter.
  static J::Arguments One(JavaValue value) { return J::Arguments::Of({value}); }

  // The members initialise in order of declaration, so the class must come first: the other
  // handles are looked up through it.
  IntPtr probeClass = J::FindClass("fixtures/Probe");
  IntPtr probe = J::NewObject(probeClass, J::GetMethodID(probeClass, "<init>", "()V"), nullptr);
  IntPtr half = J::GetStaticMethodID(probeClass, "half", "(I)D");
  IntPtr text = J::GetFieldID(probeClass, "text", "Ljava/lang/String;");
};

TEST_F(JavaNativeTest, CallsMethodsAndReachesFieldsAndArrays) {
  // The type argument has to agree with the signature: (I)D takes an int and returns a double, so
  // 5 gives 2.5.
  EXPECT_EQ(J::CallStaticMethod<double>(probeClass, half, One(JavaValue::Of(5))), 2.5);
  // A method id turned into a Java reflection object and back is the same id, and a search by
  // argument types finds it too.
  EXPECT_EQ(J::FromReflected(J::ToReflected(half)), half);
  EXPECT_EQ(Utility::FindMethodID(probeClass, "half", MakeJavaArguments(1), true), half);

  // The signature is derived from the values: a string and an int give (Ljava/lang/String;I), and
  // V serves as the return type, as constructors have.
  const JavaArguments arguments = MakeJavaArguments("made", 3);
  EXPECT_EQ(Utility::GetMethodSignature(arguments), "(Ljava/lang/String;I)V");
  const J::Arguments values = Utility::CreateArgumentArray(arguments);
  const IntPtr made =
      J::NewObject(probeClass, Utility::FindConstructorID(probeClass, arguments), values);
  // Released after the constructor call, which still reads the values, and with the same arguments
  // they were made from.
  Utility::DeleteArgumentArray(arguments, values);
  EXPECT_EQ(J::GetField<String>(made, text), "made");
  EXPECT_EQ(J::GetField<int>(made, Utility::FindFieldID(probeClass, "secret", false)), 3);

  const IntPtr numbers = J::ToArray(Array<int16_t>::Of({1, 2, 3}));
  J::SetArrayElement<int16_t>(numbers, 2, -9);
  EXPECT_EQ(J::GetArrayElement<int16_t>(numbers, 1), 2);
  EXPECT_EQ(J::FromArray<int16_t>(numbers).ToVector(), (std::vector<int16_t>{1, 2, -9}));
  // The empty handle stands for a Java null, so an object array may hold one.
  const IntPtr objects = J::ToObjectArray(Array<IntPtr>::Of({made, {}}), probeClass);
  EXPECT_TRUE(J::IsSameObject(J::FromArray<IntPtr>(objects)[0], made));
}

TEST_F(JavaNativeTest, WhatWouldCrashTheMachineThrowsInstead) {
  const IntPtr string = J::NewString("no probe");
  const IntPtr numbers = J::NewArray<int>(2);
  // Integer.TYPE is the class of the primitive int. It has no fields and cannot be the element
  // type of an object array, which two entries below rely on.
  const IntPtr intClass = J::GetStaticField<IntPtr>(
      J::FindClass("java/lang/Integer"),
      J::GetStaticFieldID(J::FindClass("java/lang/Integer"), "TYPE", "Ljava/lang/Class;"));
  // This overload takes a CharSequence, so neither a Probe nor a double is a valid argument for
  // it.
  const IntPtr takeText = J::GetMethodID(probeClass, "take", "(Ljava/lang/CharSequence;)V");
  // Each entry breaks one rule: a null or made-up handle, a handle of the wrong kind, a type that
  // disagrees with the signature, an index or length out of range, or a frame or global reference
  // that was never made. Plain JNI leaves most such calls undefined, so the wrapper must check
  // before it calls into Java.
  const std::function<void()> misuses[] = {
      [&] { J::GetObjectClass({}); },
      [&] { J::GetObjectClass(IntPtr{0x12345678}); },
      [&] { J::GetSuperclass(probe); },
      [&] { J::GetFieldID(intClass, "value", "I"); },
      [&] { J::GetStaticMethodID(J::FindClass("java/lang/Integer"), "<clinit>", "()V"); },
      [&] { J::NewObjectArray(1, intClass, {}); },
      [&] { J::NewArray<int>(-1); },
      [&] { J::GetField<String>(string, text); },
      [&] { J::GetField<int64_t>(probe, text); },
      [&] { J::GetField<int>(probe, half); },
      [&] { J::GetStaticField<String>(probeClass, text); },
      [&] { J::SetField(probe, text, probe); },
      [&] { J::CallStaticMethod<double>(probeClass, half, nullptr); },
      [&] { J::CallMethod<void>(probe, IntPtr{-1}, nullptr); },
      [&] { J::CallMethod<void>(probe, takeText, One(JavaValue::Of(probe))); },
      [&] { J::CallMethod<void>(probe, takeText, One(JavaValue::Of(1.5))); },
      [&] { J::NewObject(probeClass, takeText, nullptr); },
      [&] { J::GetArrayLength(string); },
      [&] { J::GetArrayElement<int>(numbers, 2); },
      [&] { J::GetArrayElement<double>(numbers, 1); },
      [&] { J::SetArrayElement(J::NewObjectArray(1, probeClass, {}), 0, string); },
      [&] { J::GetStringLength(probe); },
      [&] { J::Throw(probe); },
      [&] { J::DeleteGlobalRef(probe); },
      [&] { J::PopLocalFrame({}); },
  };
  // The pointer difference prints the entry's position in the array, which tells which misuse
  // failed to throw.
  for (const auto& misuse : misuses) EXPECT_THROW(misuse(), Exception) << &misuse - misuses;
}

TEST_F(JavaNativeTest, AJavaExceptionStaysPendingUntilCleared) {
  // The C++ exception reports the failure while the Java one stays pending. Java's
  // NoClassDefFoundError is a LinkageError, hence the check on the next line, which also shows
  // that a class lookup works in this state.
  EXPECT_THROW(J::FindClass("no/Such"), JavaException);
  EXPECT_TRUE(J::IsInstanceOf(J::ExceptionOccurred(), J::FindClass("java/lang/LinkageError")));
  // This replaces the pending exception. Describing it logs it and clears it, so the final check
  // finds none.
  J::ThrowNew(J::FindClass("java/lang/Error"), "thrown by hand");
  J::ExceptionDescribe();
  EXPECT_EQ(log.Count("java.lang.Error: thrown by hand"), 1);
  EXPECT_FALSE(J::ExceptionCheck());
}

TEST_F(JavaNativeTest, EachKindOfReferenceLastsAsLongAsItShould) {
  J::PushLocalFrame();
  const IntPtr inner = J::NewString("inner");
  // Popping the frame ends the local references made in it. The result passed in comes back as a
  // new reference in the outer frame, so survivor is valid and inner is not.
  const IntPtr survivor = J::PopLocalFrame(inner);
  EXPECT_THROW(J::GetStringChars(inner), ArgumentException);
  EXPECT_EQ(J::GetStringChars(survivor), "inner");

  const IntPtr global = J::NewGlobalRef(survivor);
  const IntPtr weak = J::NewWeakGlobalRef(probe);
  JavaObject lender("java.lang.String", MakeJavaArguments("lent"));
  const IntPtr borrowed = lender.GetRawObject();
  // A frame step ends the outer local references as well. That leaves probe with no strong
  // reference, so the collection that follows can clear the weak one.
  Step();
  JavaClass("java.lang.System").CallStatic("gc");

  EXPECT_THROW(J::GetStringChars(survivor), ArgumentException);
  EXPECT_EQ(J::GetStringChars(global), "inner");
  // A weak reference whose object was collected compares equal to null.
  EXPECT_TRUE(J::IsSameObject(weak, {}));
  // The raw handle belongs to lender, so it outlives the step but not the disposal.
  EXPECT_EQ(J::GetStringChars(borrowed), "lent");
  lender.Dispose();
  EXPECT_THROW(J::GetStringChars(borrowed), ArgumentException);
}

TEST_F(JavaNativeTest, TextComesOutInUtf16UnitsOrModifiedUtf8Bytes) {
  // Units are UTF-16 and bytes are modified UTF-8. In the third case each é takes two bytes and t
  // one, making 5. The emoji is a surrogate pair of two units at three bytes each, so 6 where
  // standard UTF-8 needs 4.
  const struct {
    const char* text;
    int units, bytes;
  } cases[] = {
      {"", 0, 0},
      {"abc", 3, 3},
      {"\u00e9t\u00e9", 3, 5},
      {"\U0001F600", 2, 6},  // each half of the pair is written on its own
  };
  for (const auto& c : cases) {
    const IntPtr text = J::NewStringUTF(c.text);
    EXPECT_EQ(J::GetStringUTFChars(text), c.text);
    EXPECT_EQ(J::GetStringLength(text), c.units) << c.text;
    EXPECT_EQ(J::GetStringUTFLength(text), c.bytes) << c.text;
    EXPECT_EQ(J::GetStringUTFRegion(text, 0, c.units), c.text);
  }
  // Modified UTF-8 writes a zero character as two bytes, so with the letter before it the length
  // is 3.
  const IntPtr nul = J::NewStringFromChars(Array<char16_t>::Of({u'a', 0}));
  EXPECT_EQ(J::GetStringUTFLength(nul), 3);

  const IntPtr hello = J::NewStringUTF("hello");
  EXPECT_EQ(J::GetStringUTFRegion(hello, 1, 3), "ell");
  // An empty region right at the end is still in range.
  EXPECT_EQ(J::GetStringUTFRegion(hello, 5, 0), "");
  // For a length of 5, start 4 with length 2 would end at 6, and start 6 is out of range even for
  // an empty region.
  for (const auto& [start, length] : {std::pair{-1, 1}, {4, 2}, {0, -1}, {6, 0}}) {
    EXPECT_THROW(J::GetStringUTFRegion(hello, start, length), ArgumentOutOfRangeException)
        << start << " " << length;
  }
}

TEST_F(JavaNativeTest, QueriesTellReferenceKindsAndBufferSizes) {
  const IntPtr integerClass = J::FindClass("java/lang/Integer");
  const IntPtr valueOf = J::GetStaticMethodID(integerClass, "valueOf", "(I)Ljava/lang/Integer;");
  const IntPtr seven = J::CallStaticMethod<IntPtr>(integerClass, valueOf, One(JavaValue::Of(7)));
  const IntPtr global = J::NewGlobalRef(seven);
  const IntPtr weak = J::NewWeakGlobalRef(seven);
  JavaObject lender("java.lang.String", MakeJavaArguments("lent"));
  const IntPtr deleted = J::NewLocalRef(seven);
  J::DeleteLocalRef(deleted);
  // The kinds are numbered as in JNI: 1 local, 2 global, 3 weak global. Null, deleted and made-up
  // handles all give 0 and do not throw.
  EXPECT_EQ(J::GetObjectRefType(seven), 1);
  EXPECT_EQ(J::GetObjectRefType(global), 2);
  EXPECT_EQ(J::GetObjectRefType(weak), 3);
  EXPECT_EQ(J::GetObjectRefType(lender.GetRawObject()), 2);
  EXPECT_EQ(J::GetObjectRefType({}), 0);
  EXPECT_EQ(J::GetObjectRefType(deleted), 0);
  EXPECT_EQ(J::GetObjectRefType(IntPtr{0x12345678}), 0);

  const IntPtr bufferClass = J::FindClass("java/nio/ByteBuffer");
  const IntPtr allocate = J::GetStaticMethodID(bufferClass, "allocate", "(I)Ljava/nio/ByteBuffer;");
  const IntPtr allocateDirect =
      J::GetStaticMethodID(bufferClass, "allocateDirect", "(I)Ljava/nio/ByteBuffer;");
  // Just the direct buffer has a capacity to report, its 16 bytes. A buffer on the Java heap, or
  // an object that is no buffer, gives -1.
  const struct {
    const char* what;
    IntPtr object;
    int64_t capacity;
  } buffers[] = {
      {"direct buffer",
       J::CallStaticMethod<IntPtr>(bufferClass, allocateDirect, One(JavaValue::Of(16))), 16},
      {"heap buffer", J::CallStaticMethod<IntPtr>(bufferClass, allocate, One(JavaValue::Of(16))),
       -1},
      {"integer", seven, -1},
      {"array", J::NewArray<int8_t>(16), -1},
  };
  for (const auto& b : buffers)
    EXPECT_EQ(J::GetDirectBufferCapacity(b.object), b.capacity) << b.what;
}

TEST_F(JavaNativeTest, MonitorsNestAndOnlyTheHolderMayLeave) {
  const IntPtr thread = J::FindClass("java/lang/Thread");
  const IntPtr holdsLock = J::GetStaticMethodID(thread, "holdsLock", "(Ljava/lang/Object;)Z");
  // Asks Java itself whether the current thread owns the object's monitor, independently of the
  // calls under test.
  const auto held = [&](IntPtr object) {
    return J::CallStaticMethod<bool>(thread, holdsLock, One(JavaValue::Of(object)));
  };
  const IntPtr integerClass = J::FindClass("java/lang/Integer");
  // The constructor makes a fresh object, while Integer.valueOf returns a shared cached one for
  // small numbers, whose monitor other code could also use.
  const IntPtr boxed = J::NewObject(integerClass, J::GetMethodID(integerClass, "<init>", "(I)V"),
                                    One(JavaValue::Of(1)));
  for (const IntPtr object : {boxed, J::NewString("locked"), J::NewArray<int>(1)}) {
    // Entries are counted: after two entries and one exit the monitor is still held, the second
    // exit frees it, and a third throws because the thread no longer owns it.
    J::MonitorEnter(object);
    J::MonitorEnter(object);
    J::MonitorExit(object);
    EXPECT_TRUE(held(object));
    J::MonitorExit(object);
    EXPECT_FALSE(held(object));
    EXPECT_THROW(J::MonitorExit(object), JavaException);
    // The failed exit left a Java exception pending, which must not carry over into the next
    // round.
    J::ExceptionClear();
  }
  EXPECT_THROW(J::MonitorEnter({}), Exception);
  EXPECT_THROW(J::GetStringUTFLength(boxed), Exception);
}

TEST_F(JavaNativeTest, ASignatureFindsTheOverloadThatTheArgumentsCannot) {
  const JavaArguments characters = MakeJavaArguments("raw");
  // A string argument leads the search to the CharSequence overload. Naming the signature reaches
  // the Object one, and the text it leaves in seen proves which one ran.
  const IntPtr byType = Utility::FindMethodID(probeClass, "take", characters, false);
  const IntPtr asObject = Utility::FindMethodID(probeClass, "take", "(Ljava/lang/Object;)V", false);
  EXPECT_NE(byType, asObject);
  J::CallMethod<void>(probe, asObject, One(JavaValue::Of(J::NewString("raw"))));
  EXPECT_EQ(J::GetStaticField<String>(
                probeClass, J::GetStaticFieldID(probeClass, "seen", "Ljava/lang/String;")),
            "object raw");

  EXPECT_EQ(Utility::FindMethodID(probeClass, "half", "(I)D", true), half);
  EXPECT_EQ(Utility::FindConstructorID(probeClass, "(Ljava/lang/String;I)V"),
            Utility::FindConstructorID(probeClass, MakeJavaArguments("made", 3)));
  EXPECT_EQ(Utility::FindFieldID(probeClass, "text", "Ljava/lang/String;", false), text);
  // The last argument says whether the member is static. Since half is static, asking for an
  // instance method with its exact signature fails; so does asking for the int field secret as a
  // long (J).
  EXPECT_THROW(Utility::FindMethodID(probeClass, "half", "(I)D", false), JavaException);
  EXPECT_THROW(Utility::FindFieldID(probeClass, "secret", "J", false), JavaException);
  EXPECT_THROW(Utility::FindConstructorID(probeClass, String()), Exception);
}

TEST_F(JavaNativeTest, JavaBoxesAndArraysComeBackAsHostValues) {
  const IntPtr mixed = J::GetStaticField<IntPtr>(
      probeClass, J::GetStaticFieldID(probeClass, "mixed", "[Ljava/lang/Object;"));
  // An Object array becomes an array of host objects. Boxes turn into the matching C++ type at
  // full range, a string into String, a class into JavaClass, any other object here into
  // JavaObject, and null stays null.
  const auto values = Cast<Array<Ref<Object>>>(Utility::FromJavaArray(mixed));
  ASSERT_EQ(values.length(), 12);
  EXPECT_EQ(Unbox<int>(values[0]), 7);
  EXPECT_EQ(Unbox<bool>(values[1]), true);
  EXPECT_EQ(Unbox<char16_t>(values[2]), u'\xFFFF');
  EXPECT_EQ(Unbox<int8_t>(values[3]), -128);
  EXPECT_EQ(Unbox<int16_t>(values[4]), -2);
  EXPECT_EQ(Unbox<int64_t>(values[5]), INT64_MIN);
  EXPECT_EQ(Unbox<float>(values[6]), 0.5f);
  EXPECT_EQ(Unbox<double>(values[7]), -0.25);
  EXPECT_EQ(Unbox<String>(values[8]), "text");
  EXPECT_EQ(Cast<JavaClass>(values[9])->ToString(), "class fixtures.Probe");
  EXPECT_EQ(Cast<JavaObject>(values[10])->ToString(), "probe kept");
  EXPECT_EQ(values[11], nullptr);
  // Unboxing element by element must give the same types as converting the whole array; a null
  // element is compared as a null type.
  for (int i = 0; i < values.length(); ++i) {
    const Ref<Object> one = Utility::Unbox(J::GetArrayElement<IntPtr>(mixed, i));
    EXPECT_EQ(one ? &one->GetType() : nullptr, values[i] ? &values[i]->GetType() : nullptr) << i;
  }

  // Typed Java arrays keep their element type, so the result casts to Array<int16_t> or
  // Array<String>, not to an array of objects.
  const auto shorts =
      Cast<Array<int16_t>>(Utility::FromJavaArray(J::ToArray(Array<int16_t>::Of({-1, 2}))));
  EXPECT_EQ(shorts.ToVector(), (std::vector<int16_t>{-1, 2}));
  const auto texts =
      Cast<Array<String>>(Utility::FromJavaArray(J::ToArray(Array<String>::Of({"a", nullptr}))));
  EXPECT_EQ(texts.ToVector(), (std::vector<String>{"a", nullptr}));
  EXPECT_EQ(Utility::FromJavaArray({}), nullptr);
  // A valid object that is no array and a handle that refers to nothing fail in different ways.
  EXPECT_THROW(Utility::FromJavaArray(probe), InvalidCastException);
  EXPECT_THROW(Utility::Unbox(IntPtr{0x12345678}), ArgumentException);
}

TEST_F(JavaNativeTest, AJavaObjectMadeFromARawReferenceHoldsItsOwn) {
  EXPECT_TRUE(Cast<JavaClass>(Utility::ToJavaObject(probeClass)));
  EXPECT_EQ(Utility::ToJavaObject({}), nullptr);
  // The wrapper takes a reference of its own, so it survives both deleting the local one and the
  // step that ends local references. The text reads null because probe was made without arguments.
  const Ref<JavaObject> held = Utility::ToJavaObject(probe);
  J::DeleteLocalRef(probe);
  Step();
  EXPECT_EQ(held->ToString(), "probe null");
}

TEST_F(JavaNativeTest, TheDebugSwitchLogsNamesAndSignaturesButNoValues) {
  Utility::setDebug(true);
  Utility::FindMethodID(probeClass, "take", MakeJavaArguments(5), false);
  // The logged signature has no return type, since the argument array alone does not tell it.
  Utility::CreateArgumentArray(MakeJavaArguments("a secret", 3));
  EXPECT_EQ(log.Count("JavaNativeUtility.FindMethodID: public void fixtures.Probe.take(int)"), 1);
  EXPECT_EQ(log.Count("JavaNativeUtility.CreateArgumentArray: (Ljava/lang/String;I)"), 1);
  EXPECT_EQ(log.Count("a secret"), 0);

  Utility::setDebug(false);
  EXPECT_FALSE(Utility::debug());
  Utility::FindMethodID(probeClass, "take", MakeJavaArguments(5), false);
  // The two entries are those from before the switch was turned off; the repeated search added
  // none.
  EXPECT_EQ(log.Count("JavaNativeUtility"), 2);
}

}  // namespace
}  // namespace kr
