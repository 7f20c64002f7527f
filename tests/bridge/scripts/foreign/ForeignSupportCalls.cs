using System;
using System.Runtime.CompilerServices;

// Externs under the names of the support assembly's own calls, in an assembly of their own that
// knows nothing of it, as an old copy of its sources would declare them. Only FieldOpImpl is
// declared as the support assembly declares it; CreateInstance has its list, with a HostObject
// of its own.

namespace KR_Mono
{
    class HostObject
    {
    }

    static class NativeUtility
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern int RegisterScriptClass(long hostTypeName, long scriptType);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern int CreateInstance(HostObject nativeSelf, Type declaredType,
            object[] args);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern object FieldOpImpl(object target, object value, int fieldId,
            byte isSet);
    }

    static class BlittableArray<T>
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void M_FreePinnedArray(long pin);
    }
}

namespace Host_System
{
    static class Array
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern int G_Length_Impl(long self);
    }
}

public static class ForeignSupportCalls
{
    /// <summary>What each call gave, or the type of the exception that it threw.</summary>
    public static string CallEach()
    {
        return string.Join(",", new[]
        {
            Call(RegisterScriptClass), Call(CreateInstance), Call(FreePinnedArray),
            Call(Length), Call(FieldOpImpl),
        });
    }

    static string Call(Func<object> call)
    {
        try
        {
            return call()?.ToString() ?? "null";
        }
        catch (Exception refused)
        {
            return refused.GetType().Name;
        }
    }

    // The runtime binds an extern as it compiles its caller, which each of these is.
    [MethodImpl(MethodImplOptions.NoInlining)]
    static object RegisterScriptClass() => KR_Mono.NativeUtility.RegisterScriptClass(16, 16);

    [MethodImpl(MethodImplOptions.NoInlining)]
    static object CreateInstance() =>
        KR_Mono.NativeUtility.CreateInstance(new KR_Mono.HostObject(), typeof(string), null);

    [MethodImpl(MethodImplOptions.NoInlining)]
    static object FreePinnedArray()
    {
        KR_Mono.BlittableArray<int>.M_FreePinnedArray(1);
        return "freed";
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    static object Length() => Host_System.Array.G_Length_Impl(2);

    [MethodImpl(MethodImplOptions.NoInlining)]
    static object FieldOpImpl() => KR_Mono.NativeUtility.FieldOpImpl(null, null, -1, 0);
}
