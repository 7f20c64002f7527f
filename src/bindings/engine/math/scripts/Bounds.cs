using System;

namespace Host_Engine
{
    /// <summary>A box along the axes; its extents are half its size.</summary>
    public partial struct Bounds : IEquatable<Bounds>
    {
        public Bounds(Vector3 center, Vector3 size)
        {
            this.center = center;
            extents = size / 2;
        }

        public static Bounds FromMinMax(Vector3 min, Vector3 max) =>
            new Bounds((min + max) / 2, max - min);

        public Vector3 size => extents * 2;
        public Vector3 min => center - extents;
        public Vector3 max => center + extents;

        public static bool operator ==(Bounds left, Bounds right) =>
            left.center == right.center && left.extents == right.extents;
        public static bool operator !=(Bounds left, Bounds right) => !(left == right);
        public bool Equals(Bounds other) =>
            center.Equals(other.center) && extents.Equals(other.extents);
        public override bool Equals(object other) => other is Bounds && Equals((Bounds)other);
        public override int GetHashCode() => (center, extents).GetHashCode();
        public override string ToString() => FormattableString.Invariant($"({center}, {extents})");
    }
}
