using System;

namespace Host_Engine
{
    /// <summary>A point or direction in space: left-handed, with y up and z forward.</summary>
    public partial struct Vector3 : IEquatable<Vector3>
    {
        public Vector3(float x, float y, float z = 0)
        {
            this.x = x;
            this.y = y;
            this.z = z;
        }

        public static Vector3 zero => new Vector3(0, 0, 0);
        public static Vector3 one => new Vector3(1, 1, 1);
        public static Vector3 up => new Vector3(0, 1, 0);
        public static Vector3 down => new Vector3(0, -1, 0);
        public static Vector3 left => new Vector3(-1, 0, 0);
        public static Vector3 right => new Vector3(1, 0, 0);
        public static Vector3 forward => new Vector3(0, 0, 1);
        public static Vector3 back => new Vector3(0, 0, -1);

        public float this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0: return x;
                    case 1: return y;
                    case 2: return z;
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
                    default: throw new IndexOutOfRangeException();
                }
            }
        }

        public float sqrMagnitude => Dot(this, this);
        public float magnitude => (float)Math.Sqrt(sqrMagnitude);
        public Vector3 normalized => magnitude > MathFunctions.Tolerance ? this / magnitude : zero;

        public static float Dot(Vector3 a, Vector3 b) => a.x * b.x + a.y * b.y + a.z * b.z;
        public static Vector3 Scale(Vector3 a, Vector3 b) =>
            new Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
        public static Vector3 Min(Vector3 a, Vector3 b) =>
            new Vector3(Math.Min(a.x, b.x), Math.Min(a.y, b.y), Math.Min(a.z, b.z));
        public static Vector3 Max(Vector3 a, Vector3 b) =>
            new Vector3(Math.Max(a.x, b.x), Math.Max(a.y, b.y), Math.Max(a.z, b.z));
        public static float Distance(Vector3 a, Vector3 b) => (a - b).magnitude;
        public static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) => a + (b - a) * t;
        public static Vector3 Lerp(Vector3 a, Vector3 b, float t) =>
            LerpUnclamped(a, b, MathFunctions.Clamp01(t));
        public static Vector3 ClampMagnitude(Vector3 v, float maxLength) =>
            v.magnitude > maxLength ? v.normalized * maxLength : v;
        public static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) =>
            Distance(from, to) <= maxDistance ? to : from + (to - from).normalized * maxDistance;
        public static Vector3 Cross(Vector3 a, Vector3 b) =>
            new Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
        public static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) => v - Project(v, normal);
        public static Vector3 Mirror(Vector3 v, Vector3 normal) => v - 2 * Dot(v, normal) * normal;

        public static Vector3 operator +(Vector3 a, Vector3 b) =>
            new Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
        public static Vector3 operator -(Vector3 a, Vector3 b) =>
            new Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
        public static Vector3 operator -(Vector3 value) => value * -1;
        public static Vector3 operator *(Vector3 value, float factor) =>
            new Vector3(value.x * factor, value.y * factor, value.z * factor);
        public static Vector3 operator *(float factor, Vector3 value) => value * factor;
        public static Vector3 operator /(Vector3 value, float divisor) =>
            new Vector3(value.x / divisor, value.y / divisor, value.z / divisor);

        public static bool operator ==(Vector3 left, Vector3 right) =>
            left.x == right.x && left.y == right.y && left.z == right.z;
        public static bool operator !=(Vector3 left, Vector3 right) => !(left == right);
        public bool Equals(Vector3 other) =>
            x.Equals(other.x) && y.Equals(other.y) && z.Equals(other.z);
        public override bool Equals(object other) => other is Vector3 && Equals((Vector3)other);
        public override int GetHashCode() => (x, y, z).GetHashCode();
        public override string ToString() => FormattableString.Invariant($"({x}, {y}, {z})");
    }
}
