using System;
using KR_Mono;

namespace Host_Engine
{
    /// <summary>A cell or size on a grid.</summary>
    [NativeName("Engine.Vector2Int, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")]
    public struct Vector2Int : IEquatable<Vector2Int>
    {
        public int x, y;

        public Vector2Int(int x, int y)
        {
            this.x = x;
            this.y = y;
        }

        public static Vector2Int zero => new Vector2Int(0, 0);
        public static Vector2Int one => new Vector2Int(1, 1);
        public static Vector2Int up => new Vector2Int(0, 1);
        public static Vector2Int down => new Vector2Int(0, -1);
        public static Vector2Int left => new Vector2Int(-1, 0);
        public static Vector2Int right => new Vector2Int(1, 0);

        public float magnitude => ((Vector2)this).magnitude;

        public static Vector2Int Scale(Vector2Int a, Vector2Int b) =>
            new Vector2Int(a.x * b.x, a.y * b.y);
        public static Vector2Int Min(Vector2Int a, Vector2Int b) =>
            new Vector2Int(Math.Min(a.x, b.x), Math.Min(a.y, b.y));
        public static Vector2Int Max(Vector2Int a, Vector2Int b) =>
            new Vector2Int(Math.Max(a.x, b.x), Math.Max(a.y, b.y));
        public static float Distance(Vector2Int a, Vector2Int b) => (a - b).magnitude;
        public static Vector2Int Round(Vector2 v) =>
            new Vector2Int((int)Math.Round(v.x), (int)Math.Round(v.y));
        public static Vector2Int Floor(Vector2 v) =>
            new Vector2Int((int)Math.Floor(v.x), (int)Math.Floor(v.y));

        public static implicit operator Vector2(Vector2Int v) => new Vector2(v.x, v.y);
        public static Vector2Int operator +(Vector2Int a, Vector2Int b) =>
            new Vector2Int(a.x + b.x, a.y + b.y);
        public static Vector2Int operator -(Vector2Int a, Vector2Int b) =>
            new Vector2Int(a.x - b.x, a.y - b.y);
        public static Vector2Int operator -(Vector2Int value) => value * -1;
        public static Vector2Int operator *(Vector2Int value, int factor) =>
            new Vector2Int(value.x * factor, value.y * factor);
        public static Vector2Int operator *(int factor, Vector2Int value) => value * factor;
        public static Vector2Int operator /(Vector2Int value, int divisor) =>
            new Vector2Int(value.x / divisor, value.y / divisor);

        public static bool operator ==(Vector2Int left, Vector2Int right) =>
            left.x == right.x && left.y == right.y;
        public static bool operator !=(Vector2Int left, Vector2Int right) => !(left == right);
        public bool Equals(Vector2Int other) => x.Equals(other.x) && y.Equals(other.y);
        public override bool Equals(object other) =>
            other is Vector2Int && Equals((Vector2Int)other);
        public override int GetHashCode() => (x, y).GetHashCode();
        public override string ToString() => FormattableString.Invariant($"({x}, {y})");
    }
}
