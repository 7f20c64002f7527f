using System;
using KR_Mono;

namespace Host_Engine
{
    /// <summary>A colour with channels from 0 to 1, or beyond for high dynamic range.</summary>
    [NativeName("Engine.Color, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")]
    public struct Color : IEquatable<Color>
    {
        public float r, g, b, a;

        public Color(float r, float g, float b, float a = 1)
        {
            this.r = r;
            this.g = g;
            this.b = b;
            this.a = a;
        }

        public static Color clear => new Color(0, 0, 0, 0);
        public static Color black => new Color(0, 0, 0);
        public static Color white => new Color(1, 1, 1);
        public static Color gray => new Color(0.5f, 0.5f, 0.5f);
        public static Color red => new Color(1, 0, 0);
        public static Color green => new Color(0, 1, 0);
        public static Color blue => new Color(0, 0, 1);
        public static Color yellow => new Color(1, 1, 0);
        public static Color cyan => new Color(0, 1, 1);
        public static Color magenta => new Color(1, 0, 1);

        public Color linear =>
            new Color(MathFunctions.GammaToLinear(r), MathFunctions.GammaToLinear(g),
                MathFunctions.GammaToLinear(b), a);
        public Color gamma =>
            new Color(MathFunctions.LinearToGamma(r), MathFunctions.LinearToGamma(g),
                MathFunctions.LinearToGamma(b), a);

        public Color WithAlpha(float alpha) => new Color(r, g, b, alpha);
        public static Color LerpUnclamped(Color from, Color to, float t) => from + (to - from) * t;
        public static Color Lerp(Color from, Color to, float t) =>
            LerpUnclamped(from, to, MathFunctions.Clamp01(t));

        public static implicit operator Vector4(Color c) => new Vector4(c.r, c.g, c.b, c.a);
        public static implicit operator Color(Vector4 v) => new Color(v.x, v.y, v.z, v.w);
        public static Color operator *(Color x, Color y) => Vector4.Scale(x, y);
        public static Color operator +(Color x, Color y) =>
            new Color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a);
        public static Color operator -(Color x, Color y) =>
            new Color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a);
        public static Color operator -(Color value) => value * -1;
        public static Color operator *(Color value, float factor) =>
            new Color(value.r * factor, value.g * factor, value.b * factor, value.a * factor);
        public static Color operator *(float factor, Color value) => value * factor;
        public static Color operator /(Color value, float divisor) =>
            new Color(value.r / divisor, value.g / divisor, value.b / divisor, value.a / divisor);

        public static bool operator ==(Color left, Color right) =>
            left.r == right.r && left.g == right.g && left.b == right.b && left.a == right.a;
        public static bool operator !=(Color left, Color right) => !(left == right);
        public bool Equals(Color other) =>
            r.Equals(other.r) && g.Equals(other.g) && b.Equals(other.b) && a.Equals(other.a);
        public override bool Equals(object other) => other is Color && Equals((Color)other);
        public override int GetHashCode() => (r, g, b, a).GetHashCode();
        public override string ToString() => FormattableString.Invariant($"({r}, {g}, {b}, {a})");
    }
}
