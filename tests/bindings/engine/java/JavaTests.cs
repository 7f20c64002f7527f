using System;
using Host;
using Host_Engine;
using KR_Mono;
using Ext = Host.AndroidJavaObjectExt;

static class JavaTests
{
    static readonly JavaClass probeClass = new JavaClass("fixtures.Probe");
    static readonly JavaObject probe = new JavaObject("fixtures.Probe", "one", 1);

    static string Seen => Ext.GetStaticString(probeClass, "seen");

    static void Same<T>(T[] actual, T[] expected)
    {
        Check.Equal(string.Join("|", actual), string.Join("|", expected));
    }

    static void RoundTrip<T>(string field, Action<JavaObject, string, T[]> set,
                             Func<JavaObject, string, T[]> get, params T[] elements)
    {
        set(probe, field, elements);
        Same(get(probe, field), elements);
        set(probe, field, new T[0]);
        Check.Equal(get(probe, field).Length, 0);
        set(probe, field, null);
        Check.Equal(get(probe, field), null);
    }

    static void EachKindOfArrayIsCopiedBothWays()
    {
        RoundTrip("texts", Ext.SetStringArray, Ext.GetStringArray, "a", null, "é");
        RoundTrip<sbyte>("bytes", Ext.SetI8Array, Ext.GetI8Array, -128, 127);
        RoundTrip<short>("shorts", Ext.SetI16Array, Ext.GetI16Array, -1, 2);
        RoundTrip("ints", Ext.SetI32Array, Ext.GetI32Array, 1, 2, 3);
        RoundTrip("longs", Ext.SetI64Array, Ext.GetI64Array, long.MinValue);
        RoundTrip("floats", Ext.SetF32Array, Ext.GetF32Array, 0.5f);
        RoundTrip("doubles", Ext.SetF64Array, Ext.GetF64Array, 0.25, -8);
        RoundTrip("flags", Ext.SetBoolArray, Ext.GetBoolArray, true, false, true);
        RoundTrip("chars", Ext.SetCharArray, Ext.GetCharArray, '\uFFFF', 'a');
        RoundTrip("others", Ext.SetAJOArray, Ext.GetAJOArray, probe, null, probe);

        int[] numbers = { 1, 2, 3 };
        Ext.Call(probe, "take", numbers);
        Check.Equal(Seen, "ints [1, 2, 3]");
        Same(numbers, new[] { 1, 2, 3 });
        Ext.Call(probe, "take", new[] { probeClass });
        Check.Equal(Seen, "classes [class fixtures.Probe]");
    }

    static void CallsTakeAnyArguments()
    {
        Check.Equal(Ext.CallStaticReturnString(probeClass, "all", true, (sbyte)-1, 'c', (short)2, 3,
                                               4L, 0.5f, 0.25, "text"),
                    "true -1 c 2 3 4 0.5 0.25 text");
        Check.Equal(Ext.CallStaticReturnF64(probeClass, "half", 5), 2.5);
        Check.Equal(Ext.CallReturnAJC(probe, "getClass").ToString(), "class fixtures.Probe");
        probe.Call("take", probe);
        Check.Equal(Seen, "object probe one");
        probe.Call("take", new object[] { new[] { 4, 5 } });
        Check.Equal(Seen, "ints [4, 5]");

        AndroidUtil.CallStatic("java.lang.System", "setProperty", "from.script", "yes");
        Check.Equal(Ext.CallStaticReturnString(new JavaClass("java.lang.System"), "getProperty",
                                               "from.script"), "yes");
    }

    static void MisuseIsLoggedAndGivesZero()
    {
        Check.Fails("NullReference", () => Check.Equal(Ext.CallReturnF32(null, "any"), 0f));
        Check.Fails("NoSuchField", () => Check.Equal(Ext.GetI32Array(probe, "missing"), null));
        Check.Fails("on purpose", () => probeClass.CallStatic("fail", "on purpose"));
        Check.Fails("not a live", () => JavaNative.GetArrayLength((IntPtr)123456));
    }

    static void RunnablesCallBack()
    {
        int runs = 0;
        JavaRunnable count = () => runs++;
        new JavaObject("java.lang.Thread", new[] { count }).Call("run");
        Check.Equal(runs, 1);
        probeClass.CallStatic("runElsewhere", count);
        Check.Equal(runs, 1);
        Check.Step();
        Check.Equal(runs, 2);
    }

    static void TheRawInterfaceCallsJava()
    {
        IntPtr type = probeClass.GetRawClass();
        IntPtr half = JavaNative.GetStaticMethodID(type, "half", "(I)D");
        Check.Equal(JavaNative.CallStaticDoubleMethod(type, half, new JavaValue { asInt = 3 }), 1.5);

        object[] arguments = { "raw" };
        IntPtr take = JavaNativeUtility.FindMethodID(type, "take", arguments, false);
        JavaValue[] values = JavaNativeUtility.CreateArgumentArray(arguments);
        JavaNative.CallVoidMethod(probe.GetRawObject(), take, values);
        JavaNativeUtility.DeleteArgumentArray(arguments, values);
        Check.Equal(Seen, "characters raw");

        Same(JavaNative.FromBooleanArray(JavaNative.ToBooleanArray(true, false)),
             new[] { true, false });
        IntPtr texts = JavaNative.ToObjectArray(new[] { JavaNative.NewStringFromChars('h', 'i') });
        Check.Equal(JavaNative.GetStringChars(JavaNative.FromObjectArray(texts)[0]), "hi");
    }

    static void RawQueriesReadStringsIntegersAndArrays()
    {
        string[] texts = { "", "abc", "\u00e9t\u00e9", "\U0001F600" };
        int[] units = { 0, 3, 3, 2 };
        int[] bytes = { 0, 3, 5, 6 };
        for (int i = 0; i < texts.Length; i++)
        {
            IntPtr text = JavaNative.NewStringUTF(texts[i]);
            Check.Equal(JavaNative.GetStringUTFChars(text), texts[i]);
            Check.Equal(JavaNative.GetStringLength(text), units[i]);
            Check.Equal(JavaNative.GetStringUTFLength(text), bytes[i]);
        }
        IntPtr hello = JavaNative.NewStringUTF("hello");
        Check.Equal(JavaNative.GetStringUTFRegion(hello, 1, 3), "ell");
        Check.Fails("outside the text",
                    () => Check.Equal(JavaNative.GetStringUTFRegion(hello, 4, 2), null));

        IntPtr integers = JavaNative.FindClass("java/lang/Integer");
        IntPtr valueOf = JavaNative.GetStaticMethodID(integers, "valueOf", "(I)Ljava/lang/Integer;");
        IntPtr seven = JavaNative.CallStaticObjectMethod(integers, valueOf, new JavaValue { asInt = 7 });
        IntPtr global = JavaNative.NewGlobalRef(seven);
        Check.Equal(JavaNative.GetObjectRefType(seven), 1);
        Check.Equal(JavaNative.GetObjectRefType(global), 2);
        JavaNative.DeleteGlobalRef(global);
        Check.Equal(JavaNative.GetObjectRefType(global), 0);

        IntPtr thread = JavaNative.FindClass("java/lang/Thread");
        IntPtr holdsLock = JavaNative.GetStaticMethodID(thread, "holdsLock", "(Ljava/lang/Object;)Z");
        IntPtr numbers = JavaNative.ToIntArray(new[] { 1, 2, 3 });
        foreach (IntPtr locked in new[] { seven, numbers })
        {
            JavaNative.MonitorEnter(locked);
            Check.That(JavaNative.CallStaticBooleanMethod(thread, holdsLock,
                                                          new JavaValue { asObject = locked }));
            JavaNative.MonitorExit(locked);
            Check.Fails("IllegalMonitorState", () => JavaNative.MonitorExit(locked));
            JavaNative.ExceptionClear();
        }

        IntPtr buffers = JavaNative.FindClass("java/nio/ByteBuffer");
        IntPtr allocateDirect =
            JavaNative.GetStaticMethodID(buffers, "allocateDirect", "(I)Ljava/nio/ByteBuffer;");
        IntPtr buffer =
            JavaNative.CallStaticObjectMethod(buffers, allocateDirect, new JavaValue { asInt = 8 });
        Check.Equal(JavaNative.GetDirectBufferCapacity(buffer), 8L);
        Check.Equal(JavaNative.GetDirectBufferCapacity(numbers), -1L);
    }

    static void UtilitiesFindBySignatureAndConvertBack()
    {
        IntPtr type = probeClass.GetRawClass();
        IntPtr asObject = JavaNativeUtility.FindMethodID(type, "take", "(Ljava/lang/Object;)V", false);
        JavaNative.CallVoidMethod(probe.GetRawObject(), asObject,
                                  new JavaValue { asObject = JavaNative.NewStringUTF("raw") });
        Check.Equal(Seen, "object raw");
        Check.Equal(JavaNativeUtility.FindFieldID(type, "secret", "I", false),
                    JavaNativeUtility.FindFieldID(type, "secret", false));
        Check.Equal(JavaNativeUtility.FindConstructorID(type, "()V"), JavaNativeUtility.FindConstructorID(type));

        IntPtr mixed = JavaNative.GetStaticObjectField(
            type, JavaNative.GetStaticFieldID(type, "mixed", "[Ljava/lang/Object;"));
        object[] values = ((HostArray<object>)JavaNativeUtility.FromJavaArray(mixed)).ToArray();
        Check.Equal(values.Length, 12);
        Check.Equal(values[0], 7);
        Check.Equal(values[2], '\uFFFF');
        Check.Equal(values[5], long.MinValue);
        Check.Equal(values[8], "text");
        Check.Equal(values[9].ToString(), "class fixtures.Probe");
        Check.Equal(values[11], null);
        Check.Equal(JavaNativeUtility.Unbox(JavaNative.GetObjectArrayElement(mixed, 7)), -0.25);
        Same(((HostArray<int>)JavaNativeUtility.FromJavaArray(JavaNative.ToIntArray(4, 5))).ToArray(),
             new[] { 4, 5 });
        Check.Equal(JavaNativeUtility.ToJavaObject(probe.GetRawObject()).ToString(), "probe one");

        JavaNativeUtility.debug = true;
        JavaNativeUtility.GetSignature(1.5);
        JavaNativeUtility.debug = false;
        Check.That(!JavaNativeUtility.debug);
        Check.Fails("no array", () => Check.Equal(JavaNativeUtility.FromJavaArray(type), null));
    }

    static void ProxiesAnswerJavasOwnCalls()
    {
        var proxy = new JavaProxy("java.util.function.Function");
        var other = new JavaProxy(new JavaClass("java.util.function.Function"));
        var objects = new JavaClass("java.util.Objects");
        Check.That(Ext.CallStaticReturnBool(objects, "equals", proxy, proxy));
        Check.That(!Ext.CallStaticReturnBool(objects, "equals", proxy, other));
        Check.Equal(Ext.CallStaticReturnI32(objects, "hashCode", proxy), proxy.hashCode());
        Check.Equal(Ext.CallStaticReturnString(objects, "toString", proxy), proxy.toString());

        JavaObject asJava = JavaNativeUtility.ToJavaObject(JavaNativeUtility.CreateProxy(proxy));
        Check.That(proxy.equals(asJava));
        Check.That(!other.equals(asJava));
        Check.That(!proxy.equals(probe));
        Check.That(!proxy.equals(null));
    }

    // Each runtime turns a segmentation fault into its own exception, and must pass on the other's.
    static void BothRuntimesHandleTheirNulls()
    {
        Check.Fails("NullPointerException", () => probe.Call("take", 0, (string)null));
        try
        {
            Check.Equal(Ext.GetI32Array(probe, "ints").Length, -1);
        }
        catch (NullReferenceException)
        {
        }
    }
}
