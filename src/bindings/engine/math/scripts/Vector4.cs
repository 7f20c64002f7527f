using System;
using KR_Mono;

namespace Host_Engine
{
    /// <summary>Four numbers: a homogeneous point, a tangent or a shader value.</summary>
    [NativeName("Engine.Vector4, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")]
    public struct Vector4 : IEquatable<Vector4>
    {
        public float x, y, z, w;

        public Vector4(float x, float y, float z, float w)
        {
            this.x = x;
            this.y = y;
            this.z = z;
            this.w = w;
        }

        public static Vector4 zero => new Vector4(0, 0, 0, 0);
        public static Vector4 one => new Vector4(1, 1, 1, 1);

        public float this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0: return x;
                    case 1: return y;
                    case 2: return z;
                    case 3: return w;
                    default: throw new IndexOutOfRangeException();
                }
            }
            set
            {
                switch (index)
                {
                    case 0: x = value; break;
                    case 1: y = value; break;
                    case 2: z = value; break;
                    case 3: w = value; break;
                    default: throw new IndexOutOfRangeException();
                }
            }
        }

        public float sqrMagnitude => Dot(this, this);
        public float magnitude => (float)Math.Sqrt(sqrMagnitude);
        public Vector4 normalized => magnitude > MathFunctions.Tolerance ? this / magnitude : zero;

        public static float Dot(Vector4 a, Vector4 b) =>
            a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        public static Vector4 Scale(Vector4 a, Vector4 b) =>
            new Vector4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w);
        public static Vector4 Min(Vector4 a, Vector4 b) =>
            new Vector4(Math.Min(a.x, b.x), Math.Min(a.y, b.y), Math.Min(a.z, b.z), Math.Min(a.w,
                b.w));
        public static Vector4 Max(Vector4 a, Vector4 b) =>
            new Vector4(Math.Max(a.x, b.x), Math.Max(a.y, b.y), Math.Max(a.z, b.z), Math.Max(a.w,
                b.w));
        public static float Distance(Vector4 a, Vector4 b) => (a - b).magnitude;
        public static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) => a + (b - a) * t;
        public static Vector4 Lerp(Vector4 a, Vector4 b, float t) =>
            LerpUnclamped(a, b, MathFunctions.Clamp01(t));

        public static implicit operator Vector4(Vector3 v) => new Vector4(v.x, v.y, v.z, 0);
        public static explicit operator Vector3(Vector4 v) => new Vector3(v.x, v.y, v.z);
        public static Vector4 operator +(Vector4 a, Vector4 b) =>
            new Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
        public static Vector4 operator -(Vector4 a, Vector4 b) =>
            new Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
        public static Vector4 operator -(Vector4 value) => value * -1;
        public static Vector4 operator *(Vector4 value, float factor) =>
            new Vector4(value.x * factor, value.y * factor, value.z * factor, value.w * factor);
        public static Vector4 operator *(float factor, Vector4 value) => value * factor;
        public static Vector4 operator /(Vector4 value, float divisor) =>
            new Vector4(value.x / divisor, value.y / divisor, value.z / divisor, value.w / divisor);

        public static bool operator ==(Vector4 left, Vector4 right) =>
            left.x == right.x && left.y == right.y && left.z == right.z && left.w == right.w;
        public static bool operator !=(Vector4 left, Vector4 right) => !(left == right);
        public bool Equals(Vector4 other) =>
            x.Equals(other.x) && y.Equals(other.y) && z.Equals(other.z) && w.Equals(other.w);
        public override bool Equals(object other) => other is Vector4 && Equals((Vector4)other);
        public override int GetHashCode() => (x, y, z, w).GetHashCode();
        public override string ToString() => FormattableString.Invariant($"({x}, {y}, {z}, {w})");
    }
}
