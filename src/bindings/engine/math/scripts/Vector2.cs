using System;
using KR_Mono;

namespace Host_Engine
{
    /// <summary>A point or direction in the plane. Equality is exact.</summary>
    [NativeName("Engine.Vector2, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")]
    public struct Vector2 : IEquatable<Vector2>
    {
        public float x, y;

        public Vector2(float x, float y)
        {
            this.x = x;
            this.y = y;
        }

        public static Vector2 zero => new Vector2(0, 0);
        public static Vector2 one => new Vector2(1, 1);
        public static Vector2 up => new Vector2(0, 1);
        public static Vector2 down => new Vector2(0, -1);
        public static Vector2 left => new Vector2(-1, 0);
        public static Vector2 right => new Vector2(1, 0);

        public float this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0: return x;
                    case 1: return y;
                    default: throw new IndexOutOfRangeException();
                }
            }
            set
            {
                switch (index)
                {
                    case 0: x = value; break;
                    case 1: y = value; break;
                    default: throw new IndexOutOfRangeException();
                }
            }
        }

        public float sqrMagnitude => Dot(this, this);
        public float magnitude => (float)Math.Sqrt(sqrMagnitude);
        public Vector2 normalized => magnitude > MathFunctions.Tolerance ? this / magnitude : zero;

        public static float Dot(Vector2 a, Vector2 b) => a.x * b.x + a.y * b.y;
        public static Vector2 Scale(Vector2 a, Vector2 b) => new Vector2(a.x * b.x, a.y * b.y);
        public static Vector2 Min(Vector2 a, Vector2 b) =>
            new Vector2(Math.Min(a.x, b.x), Math.Min(a.y, b.y));
        public static Vector2 Max(Vector2 a, Vector2 b) =>
            new Vector2(Math.Max(a.x, b.x), Math.Max(a.y, b.y));
        public static float Distance(Vector2 a, Vector2 b) => (a - b).magnitude;
        public static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) => a + (b - a) * t;
        public static Vector2 Lerp(Vector2 a, Vector2 b, float t) =>
            LerpUnclamped(a, b, MathFunctions.Clamp01(t));
        public static Vector2 ClampMagnitude(Vector2 v, float maxLength) =>
            v.magnitude > maxLength ? v.normalized * maxLength : v;
        public static Vector2 MoveTowards(Vector2 from, Vector2 to, float maxDistance) =>
            Distance(from, to) <= maxDistance ? to : from + (to - from).normalized * maxDistance;
        public static float Angle(Vector2 from, Vector2 to) => Math.Abs(SignedAngle(from, to));
        public static float SignedAngle(Vector2 from, Vector2 to) =>
            Vector3.SignedAngle(from, to, Vector3.forward);

        public static implicit operator Vector2(Vector3 v) => new Vector2(v.x, v.y);
        public static implicit operator Vector3(Vector2 v) => new Vector3(v.x, v.y, 0);
        public static Vector2 operator +(Vector2 a, Vector2 b) => new Vector2(a.x + b.x, a.y + b.y);
        public static Vector2 operator -(Vector2 a, Vector2 b) => new Vector2(a.x - b.x, a.y - b.y);
        public static Vector2 operator -(Vector2 value) => value * -1;
        public static Vector2 operator *(Vector2 value, float factor) =>
            new Vector2(value.x * factor, value.y * factor);
        public static Vector2 operator *(float factor, Vector2 value) => value * factor;
        public static Vector2 operator /(Vector2 value, float divisor) =>
            new Vector2(value.x / divisor, value.y / divisor);

        public static bool operator ==(Vector2 left, Vector2 right) =>
            left.x == right.x && left.y == right.y;
        public static bool operator !=(Vector2 left, Vector2 right) => !(left == right);
        public bool Equals(Vector2 other) => x.Equals(other.x) && y.Equals(other.y);
        public override bool Equals(object other) => other is Vector2 && Equals((Vector2)other);
        public override int GetHashCode() => (x, y).GetHashCode();
        public override string ToString() => FormattableString.Invariant($"({x}, {y})");
    }
}
