using System;
using KR_Mono;

namespace Host_Engine
{
    /// <summary>The points whose dot product with the normal is minus the distance.</summary>
    [NativeName("Engine.Plane, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")]
    public struct Plane : IEquatable<Plane>
    {
        public Vector3 normal;
        public float distance;

        public Plane(Vector3 normal, float distance)
        {
            this.normal = normal.normalized;
            this.distance = distance;
        }

        public Plane(Vector3 normal, Vector3 point)
            : this(normal, -Vector3.Dot(normal.normalized, point)) { }

        public Plane(Vector3 a, Vector3 b, Vector3 c) : this(Vector3.Cross(b - a, c - a), a) { }

        public float GetDistanceToPoint(Vector3 point) => Vector3.Dot(normal, point) + distance;
        public bool GetSide(Vector3 point) => GetDistanceToPoint(point) > 0;

        /// <summary>Whether the ray meets the plane ahead of its origin, and how far on.</summary>
        public bool Raycast(Ray ray, out float enter)
        {
            float approach = Vector3.Dot(ray.direction, normal);
            enter = Math.Abs(approach) > 1e-7f ? -GetDistanceToPoint(ray.origin) / approach : 0;
            return enter > 0;
        }

        public static bool operator ==(Plane left, Plane right) =>
            left.normal == right.normal && left.distance == right.distance;
        public static bool operator !=(Plane left, Plane right) => !(left == right);
        public bool Equals(Plane other) =>
            normal.Equals(other.normal) && distance.Equals(other.distance);
        public override bool Equals(object other) => other is Plane && Equals((Plane)other);
        public override int GetHashCode() => (normal, distance).GetHashCode();
        public override string ToString() => FormattableString.Invariant($"({normal}, {distance})");
    }
}
