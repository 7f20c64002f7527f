using System.Runtime.CompilerServices;

// The calls of a script assembly that was compiled against a mirror between the earlier one and
// today's, declared as that mirror declared them: a struct goes to a setter or an indexer setter by
// its address, where the host takes it by value. Like PreviousForms, it knows only the names.

namespace Host_Engine
{
    struct Vector3
    {
        public float x, y, z;
    }

    struct Matrix4x4
    {
        public float m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23, m33;
    }

    static class Transform
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void S_position_Impl2864301616(int self, ref Vector3 value);
    }
}

namespace Host_System.Collections.Generic
{
    using Host_Engine;

    static class List_Matrix4x4
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void SetItem_Impl479167779(int self, int index, ref Matrix4x4 value);
    }
}

/// <summary>The calls, on the handles of today's proxies; none may be compiled into a caller
/// before today's mirror has registered them.</summary>
public static class IntermediateForms
{
    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void SetPosition(int transform, float x, float y, float z)
    {
        var value = new Host_Engine.Vector3 { x = x, y = y, z = z };
        Host_Engine.Transform.S_position_Impl2864301616(transform, ref value);
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void SetMatrix(int list, int index, float all)
    {
        var value = new Host_Engine.Matrix4x4 { m00 = all, m11 = all, m22 = all, m33 = all };
        Host_System.Collections.Generic.List_Matrix4x4.SetItem_Impl479167779(list, index, ref value);
    }
}
