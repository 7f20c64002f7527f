using System;

namespace Host_Engine
{
    /// <summary>A rotation. Angles are in degrees and turn about z, then x, then y.</summary>
    public partial struct Quaternion : IEquatable<Quaternion>
    {
        public Quaternion(float x, float y, float z, float w)
        {
            this.x = x;
            this.y = y;
            this.z = z;
            this.w = w;
        }

        public static Quaternion identity => new Quaternion(0, 0, 0, 1);

        public static Quaternion Euler(float x, float y, float z) => Euler(new Vector3(x, y, z));
        public static Quaternion LookRotation(Vector3 forward) => LookRotation(forward, Vector3.up);
        public static Quaternion Inverse(Quaternion q) => new Quaternion(-q.x, -q.y, -q.z, q.w);
        public static float Dot(Quaternion a, Quaternion b) =>
            a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;

        /// <summary>Turns by b first, then by a.</summary>
        public static Quaternion operator *(Quaternion a, Quaternion b) =>
            new Quaternion(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                           a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                           a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                           a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);

        public static Vector3 operator *(Quaternion q, Vector3 v)
        {
            var axis = new Vector3(q.x, q.y, q.z);
            Vector3 side = 2 * Vector3.Cross(axis, v);
            return v + q.w * side + Vector3.Cross(axis, side);
        }

        public static bool operator ==(Quaternion left, Quaternion right) =>
            left.x == right.x && left.y == right.y && left.z == right.z && left.w == right.w;
        public static bool operator !=(Quaternion left, Quaternion right) => !(left == right);
        public bool Equals(Quaternion other) =>
            x.Equals(other.x) && y.Equals(other.y) && z.Equals(other.z) && w.Equals(other.w);
        public override bool Equals(object other) =>
            other is Quaternion && Equals((Quaternion)other);
        public override int GetHashCode() => (x, y, z, w).GetHashCode();
        public override string ToString() => FormattableString.Invariant($"({x}, {y}, {z}, {w})");
    }
}
