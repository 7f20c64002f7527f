using System;
using KR_Mono;

namespace Host_Engine
{
    /// <summary>A cell or size on a grid.</summary>
    [NativeName("Engine.Vector3Int, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")]
    public struct Vector3Int : IEquatable<Vector3Int>
    {
        public int x, y, z;

        public Vector3Int(int x, int y, int z)
        {
            this.x = x;
            this.y = y;
            this.z = z;
        }

        public static Vector3Int zero => new Vector3Int(0, 0, 0);
        public static Vector3Int one => new Vector3Int(1, 1, 1);
        public static Vector3Int up => new Vector3Int(0, 1, 0);
        public static Vector3Int down => new Vector3Int(0, -1, 0);
        public static Vector3Int left => new Vector3Int(-1, 0, 0);
        public static Vector3Int right => new Vector3Int(1, 0, 0);
        public static Vector3Int forward => new Vector3Int(0, 0, 1);
        public static Vector3Int back => new Vector3Int(0, 0, -1);

        public float magnitude => ((Vector3)this).magnitude;

        public static Vector3Int Scale(Vector3Int a, Vector3Int b) =>
            new Vector3Int(a.x * b.x, a.y * b.y, a.z * b.z);
        public static Vector3Int Min(Vector3Int a, Vector3Int b) =>
            new Vector3Int(Math.Min(a.x, b.x), Math.Min(a.y, b.y), Math.Min(a.z, b.z));
        public static Vector3Int Max(Vector3Int a, Vector3Int b) =>
            new Vector3Int(Math.Max(a.x, b.x), Math.Max(a.y, b.y), Math.Max(a.z, b.z));
        public static float Distance(Vector3Int a, Vector3Int b) => (a - b).magnitude;
        public static Vector3Int Round(Vector3 v) =>
            new Vector3Int((int)Math.Round(v.x), (int)Math.Round(v.y), (int)Math.Round(v.z));
        public static Vector3Int Floor(Vector3 v) =>
            new Vector3Int((int)Math.Floor(v.x), (int)Math.Floor(v.y), (int)Math.Floor(v.z));

        public static implicit operator Vector3(Vector3Int v) => new Vector3(v.x, v.y, v.z);
        public static Vector3Int operator +(Vector3Int a, Vector3Int b) =>
            new Vector3Int(a.x + b.x, a.y + b.y, a.z + b.z);
        public static Vector3Int operator -(Vector3Int a, Vector3Int b) =>
            new Vector3Int(a.x - b.x, a.y - b.y, a.z - b.z);
        public static Vector3Int operator -(Vector3Int value) => value * -1;
        public static Vector3Int operator *(Vector3Int value, int factor) =>
            new Vector3Int(value.x * factor, value.y * factor, value.z * factor);
        public static Vector3Int operator *(int factor, Vector3Int value) => value * factor;
        public static Vector3Int operator /(Vector3Int value, int divisor) =>
            new Vector3Int(value.x / divisor, value.y / divisor, value.z / divisor);

        public static bool operator ==(Vector3Int left, Vector3Int right) =>
            left.x == right.x && left.y == right.y && left.z == right.z;
        public static bool operator !=(Vector3Int left, Vector3Int right) => !(left == right);
        public bool Equals(Vector3Int other) =>
            x.Equals(other.x) && y.Equals(other.y) && z.Equals(other.z);
        public override bool Equals(object other) =>
            other is Vector3Int && Equals((Vector3Int)other);
        public override int GetHashCode() => (x, y, z).GetHashCode();
        public override string ToString() => FormattableString.Invariant($"({x}, {y}, {z})");
    }
}
