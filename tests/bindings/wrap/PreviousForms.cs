using System.Runtime.CompilerServices;

// The calls of a script assembly that was compiled against an earlier ScriptInterface, declared as
// that mirror declared them: a struct goes to a setter or an indexer setter by value, and comes
// back from a getter by value. It knows nothing of today's mirror, only the names of the calls,
// as an assembly kept in the store over an update of the app does.

namespace Host_Engine
{
    struct Vector3
    {
        public float x, y, z;
    }

    struct Quaternion
    {
        public float x, y, z, w;
    }

    struct Matrix4x4
    {
        public float m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23, m33;
    }

    static class Transform
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Vector3 G_position_Impl1887516116(int self);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void S_position_Impl2864301616(int self, Vector3 value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Quaternion G_rotation_Impl4242099399(int self);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void S_rotation_Impl2179018467(int self, Quaternion value);
    }
}

namespace Host_System.Collections.Generic
{
    using Host_Engine;

    static class List_Vector3
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Vector3 GetItem_Impl2787718208(int self, int index);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void SetItem_Impl2787718208(int self, int index, Vector3 value);
    }

    static class List_Matrix4x4
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Matrix4x4 GetItem_Impl479167779(int self, int index);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void SetItem_Impl479167779(int self, int index, Matrix4x4 value);
    }
}

/// <summary>The old calls, on the handles of today's proxies. The JIT resolves an internal call
/// when it compiles the method that makes it, so none of these may be compiled into a caller
/// before today's mirror has registered the calls.</summary>
public static class PreviousForms
{
    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void SetPosition(int transform, float x, float y, float z)
    {
        var value = new Host_Engine.Vector3 { x = x, y = y, z = z };
        Host_Engine.Transform.S_position_Impl2864301616(transform, value);
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static float[] Position(int transform)
    {
        Host_Engine.Vector3 value = Host_Engine.Transform.G_position_Impl1887516116(transform);
        return new[] { value.x, value.y, value.z };
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void SetRotation(int transform, float x, float y, float z, float w)
    {
        var value = new Host_Engine.Quaternion { x = x, y = y, z = z, w = w };
        Host_Engine.Transform.S_rotation_Impl2179018467(transform, value);
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static float[] Rotation(int transform)
    {
        Host_Engine.Quaternion value = Host_Engine.Transform.G_rotation_Impl4242099399(transform);
        return new[] { value.x, value.y, value.z, value.w };
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void SetPoint(int list, int index, float x, float y, float z)
    {
        var value = new Host_Engine.Vector3 { x = x, y = y, z = z };
        Host_System.Collections.Generic.List_Vector3.SetItem_Impl2787718208(list, index, value);
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static float[] Point(int list, int index)
    {
        Host_Engine.Vector3 value =
            Host_System.Collections.Generic.List_Vector3.GetItem_Impl2787718208(list, index);
        return new[] { value.x, value.y, value.z };
    }

    /// <summary>Sets the matrix whose first element is `first`, the next one more, and so on.</summary>
    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void SetCountingMatrix(int list, int index, float first)
    {
        var value = new Host_Engine.Matrix4x4
        {
            m00 = first, m10 = first + 1, m20 = first + 2, m30 = first + 3,
            m01 = first + 4, m11 = first + 5, m21 = first + 6, m31 = first + 7,
            m02 = first + 8, m12 = first + 9, m22 = first + 10, m32 = first + 11,
            m03 = first + 12, m13 = first + 13, m23 = first + 14, m33 = first + 15,
        };
        Host_System.Collections.Generic.List_Matrix4x4.SetItem_Impl479167779(list, index, value);
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static float[] Matrix(int list, int index)
    {
        Host_Engine.Matrix4x4 m =
            Host_System.Collections.Generic.List_Matrix4x4.GetItem_Impl479167779(list, index);
        return new[]
        {
            m.m00, m.m10, m.m20, m.m30, m.m01, m.m11, m.m21, m.m31,
            m.m02, m.m12, m.m22, m.m32, m.m03, m.m13, m.m23, m.m33,
        };
    }
}
