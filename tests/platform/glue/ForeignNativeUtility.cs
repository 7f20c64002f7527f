using System;
using System.Runtime.CompilerServices;

// One of the support assembly's calls, declared with its parameter list but a HostObject of this
// assembly's own.

namespace KR_Mono
{
    class HostObject
    {
    }

    static class NativeUtility
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern int CreateInstance(HostObject nativeSelf, Type declaredType,
            object[] args);
    }
}
