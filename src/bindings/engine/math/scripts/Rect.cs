using System;
using KR_Mono;

namespace Host_Engine
{
    /// <summary>An upright rectangle, given by its lowest corner and its size.</summary>
    [NativeName("Engine.Rect, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")]
    public struct Rect : IEquatable<Rect>
    {
        public float x, y, width, height;

        public Rect(float x, float y, float width, float height)
        {
            this.x = x;
            this.y = y;
            this.width = width;
            this.height = height;
        }

        public Rect(Vector2 position, Vector2 size)
            : this(position.x, position.y, size.x, size.y) { }

        public static Rect zero => new Rect();
        public static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) =>
            new Rect(xMin, yMin, xMax - xMin, yMax - yMin);

        public float xMin => x;
        public float yMin => y;
        public float xMax => x + width;
        public float yMax => y + height;
        public Vector2 position => new Vector2(x, y);
        public Vector2 size => new Vector2(width, height);
        public Vector2 min => position;
        public Vector2 max => position + size;
        public Vector2 center => (Vector2)(min + max) / 2;

        /// <summary>The low edges are inside, the high edges are not.</summary>
        public bool Contains(Vector2 point) =>
            point.x >= x && point.x < xMax && point.y >= y && point.y < yMax;
        public bool Overlaps(Rect other) =>
            other.xMax > x && other.x < xMax && other.yMax > y && other.y < yMax;

        public static bool operator ==(Rect left, Rect right) =>
            left.x == right.x && left.y == right.y && left.width == right.width &&
                left.height == right.height;
        public static bool operator !=(Rect left, Rect right) => !(left == right);
        public bool Equals(Rect other) =>
            x.Equals(other.x) && y.Equals(other.y) && width.Equals(other.width) &&
                height.Equals(other.height);
        public override bool Equals(object other) => other is Rect && Equals((Rect)other);
        public override int GetHashCode() => (x, y, width, height).GetHashCode();
        public override string ToString() =>
            FormattableString.Invariant($"({x}, {y}, {width}, {height})");
    }
}
