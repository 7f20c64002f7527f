using System;
using KR_Mono;

namespace Host_Engine
{
    /// <summary>A colour with a byte to each channel.</summary>
    [NativeName("Engine.Color32, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")]
    public struct Color32 : IEquatable<Color32>
    {
        public byte r, g, b, a;

        public Color32(byte r, byte g, byte b, byte a = 255)
        {
            this.r = r;
            this.g = g;
            this.b = b;
            this.a = a;
        }

        public static Color32 Lerp(Color32 from, Color32 to, float t) => Color.Lerp(from, to, t);

        public static implicit operator Color(Color32 c) => new Color(c.r, c.g, c.b, c.a) / 255;
        public static implicit operator Color32(Color c) =>
            new Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));

        static byte ToByte(float channel) => (byte)(MathFunctions.Clamp01(channel) * 255 + 0.5f);

        public static bool operator ==(Color32 left, Color32 right) =>
            left.r == right.r && left.g == right.g && left.b == right.b && left.a == right.a;
        public static bool operator !=(Color32 left, Color32 right) => !(left == right);
        public bool Equals(Color32 other) =>
            r.Equals(other.r) && g.Equals(other.g) && b.Equals(other.b) && a.Equals(other.a);
        public override bool Equals(object other) => other is Color32 && Equals((Color32)other);
        public override int GetHashCode() => (r, g, b, a).GetHashCode();
        public override string ToString() => FormattableString.Invariant($"({r}, {g}, {b}, {a})");
    }
}
