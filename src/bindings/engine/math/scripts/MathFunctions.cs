using System;

namespace Host_Engine
{
    /// <summary>The scalar functions that are too small to be worth a call to the host.</summary>
    public partial struct MathFunctions
    {
        public const float Pi = (float)Math.PI;
        public const float DegToRad = Pi / 180;
        public const float RadToDeg = 180 / Pi;
        /// <summary>Lengths and distances below this count as zero.</summary>
        public const float Tolerance = 1e-5f;

        public static float Clamp(float value, float min, float max) =>
            value >= min ? (value > max ? max : value) : min;
        public static int Clamp(int value, int min, int max) =>
            value >= min ? (value > max ? max : value) : min;
        public static float Clamp01(float value) => Clamp(value, 0f, 1f);
        public static float Sign(float value) => value < 0 ? -1 : 1;
        public static float LerpUnclamped(float a, float b, float t) => a + (b - a) * t;
        public static float Lerp(float a, float b, float t) => LerpUnclamped(a, b, Clamp01(t));
        public static float InverseLerp(float a, float b, float value) =>
            a == b ? 0 : Clamp01((value - a) / (b - a));
    }
}
