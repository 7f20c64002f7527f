using System;
using KR_Mono;

namespace Host_Engine
{
    /// <summary>A rectangle of whole cells or pixels.</summary>
    [NativeName("Engine.RectInt, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")]
    public struct RectInt : IEquatable<RectInt>
    {
        public int x, y, width, height;

        public RectInt(int x, int y, int width, int height)
        {
            this.x = x;
            this.y = y;
            this.width = width;
            this.height = height;
        }

        public RectInt(Vector2Int position, Vector2Int size)
            : this(position.x, position.y, size.x, size.y) { }

        public static RectInt zero => new RectInt();
        public static RectInt MinMaxRect(int xMin, int yMin, int xMax, int yMax) =>
            new RectInt(xMin, yMin, xMax - xMin, yMax - yMin);

        public int xMin => x;
        public int yMin => y;
        public int xMax => x + width;
        public int yMax => y + height;
        public Vector2Int position => new Vector2Int(x, y);
        public Vector2Int size => new Vector2Int(width, height);
        public Vector2Int min => position;
        public Vector2Int max => position + size;
        public Vector2 center => (Vector2)(min + max) / 2;

        /// <summary>The low edges are inside, the high edges are not.</summary>
        public bool Contains(Vector2Int point) =>
            point.x >= x && point.x < xMax && point.y >= y && point.y < yMax;
        public bool Overlaps(RectInt other) =>
            other.xMax > x && other.x < xMax && other.yMax > y && other.y < yMax;

        public static bool operator ==(RectInt left, RectInt right) =>
            left.x == right.x && left.y == right.y && left.width == right.width &&
                left.height == right.height;
        public static bool operator !=(RectInt left, RectInt right) => !(left == right);
        public bool Equals(RectInt other) =>
            x.Equals(other.x) && y.Equals(other.y) && width.Equals(other.width) &&
                height.Equals(other.height);
        public override bool Equals(object other) => other is RectInt && Equals((RectInt)other);
        public override int GetHashCode() => (x, y, width, height).GetHashCode();
        public override string ToString() =>
            FormattableString.Invariant($"({x}, {y}, {width}, {height})");
    }
}
