using System;

namespace Host_Engine
{
    /// <summary>A half-line. Its direction is kept at length 1.</summary>
    public partial struct Ray : IEquatable<Ray>
    {
        public Ray(Vector3 origin, Vector3 direction) : this()
        {
            this.origin = origin;
            this.direction = direction;
        }

        public static bool operator ==(Ray left, Ray right) =>
            left.origin == right.origin && left.direction == right.direction;
        public static bool operator !=(Ray left, Ray right) => !(left == right);
        public override bool Equals(object other) => other is Ray && Equals((Ray)other);
        public override string ToString() =>
            FormattableString.Invariant($"({origin}, {direction})");
    }
}
