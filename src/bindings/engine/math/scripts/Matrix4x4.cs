using System;

namespace Host_Engine
{
    /// <summary>A transformation of column vectors; mRC is row R of column C.</summary>
    public partial struct Matrix4x4
    {
        public Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        {
            m00 = c0.x; m10 = c0.y; m20 = c0.z; m30 = c0.w;
            m01 = c1.x; m11 = c1.y; m21 = c1.z; m31 = c1.w;
            m02 = c2.x; m12 = c2.y; m22 = c2.z; m32 = c2.w;
            m03 = c3.x; m13 = c3.y; m23 = c3.z; m33 = c3.w;
        }

        public static Matrix4x4 zero => new Matrix4x4();
        public static Matrix4x4 identity => Scale(Vector3.one);
        public static Matrix4x4 Scale(Vector3 scale) =>
            new Matrix4x4 { m00 = scale.x, m11 = scale.y, m22 = scale.z, m33 = 1 };

        public Vector3 position => new Vector3(m03, m13, m23);

        public float this[int row, int column]
        {
            get { return GetColumn(column)[row]; }
            set
            {
                Vector4 values = GetColumn(column);
                values[row] = value;
                SetColumn(column, values);
            }
        }

        public Vector4 GetColumn(int column)
        {
            switch (column)
            {
                case 0: return new Vector4(m00, m10, m20, m30);
                case 1: return new Vector4(m01, m11, m21, m31);
                case 2: return new Vector4(m02, m12, m22, m32);
                case 3: return new Vector4(m03, m13, m23, m33);
                default: throw new IndexOutOfRangeException();
            }
        }

        public Vector4 GetRow(int row) =>
            new Vector4(this[row, 0], this[row, 1], this[row, 2], this[row, 3]);

        public Vector3 MultiplyVector(Vector3 v) => (Vector3)(this * (Vector4)v);
        public Vector3 MultiplyPoint3x4(Vector3 point) => MultiplyVector(point) + position;

        public static Vector4 operator *(Matrix4x4 m, Vector4 v) =>
            new Vector4(m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
                        m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
                        m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
                        m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w);
        public static Matrix4x4 operator *(Matrix4x4 a, Matrix4x4 b) =>
            new Matrix4x4(a * b.GetColumn(0), a * b.GetColumn(1), a * b.GetColumn(2),
                a * b.GetColumn(3));

        public static bool operator ==(Matrix4x4 a, Matrix4x4 b) =>
            a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) &&
                a.GetColumn(2) == b.GetColumn(2) && a.GetColumn(3) == b.GetColumn(3);
        public static bool operator !=(Matrix4x4 a, Matrix4x4 b) => !(a == b);
        public override bool Equals(object other) => other is Matrix4x4 && this == (Matrix4x4)other;
        public override int GetHashCode() =>
            (GetColumn(0), GetColumn(1), GetColumn(2), GetColumn(3)).GetHashCode();
        public override string ToString() => $"{GetRow(0)} {GetRow(1)} {GetRow(2)} {GetRow(3)}";
    }
}
