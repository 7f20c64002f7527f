using Host_Engine;

static class MathTests
{
    static void ScriptArithmeticAgreesWithTheHost()
    {
        Quaternion turn = Quaternion.Euler(0, 20, 0) * Quaternion.Euler(10, 0, 30);
        Check.Near(Vector3.Distance(turn.eulerAngles, new Vector3(10, 20, 30)), 0);

        Matrix4x4 place = Matrix4x4.TRS(new Vector3(1, 2, 3), turn, Vector3.one * 2);
        var point = new Vector3(4, 5, 6);
        Vector3 expected = place.position + turn * point * 2;
        Check.Near(Vector3.Distance(place.MultiplyPoint(point), expected), 0);
        Check.Near(Vector3.Distance(place.MultiplyPoint3x4(point), expected), 0);
        Check.Near((place.inverse * place)[1, 1], 1);

        float enter;
        var ray = new Ray(new Vector3(0, 5, 0), Vector3.down * 9);
        Check.That(new Plane(Vector3.up, Vector3.one).Raycast(ray, out enter));
        Check.Equal(ray.GetPoint(enter), Vector3.up);
        Check.Equal((Color32)new Color(1, 0.5f, -1), new Color32(255, 128, 0));
        Check.Equal(new Vector2(1.5f, 2).ToString(), "(1.5, 2)");
    }

    static void RecordMembersDoTheirMaths()
    {
        Quaternion from = Quaternion.Euler(0, 340, 0), to = Quaternion.Euler(0, 40, 0);
        Check.Near(Quaternion.LerpUnclamped(from, to, 0.5f).eulerAngles.y, 10);
        Check.Near(Quaternion.LerpUnclamped(from, to, 1.5f).eulerAngles.y, 66.3736f);

        Matrix4x4 place = Matrix4x4.TRS(new Vector3(1, 2, 3), Quaternion.Euler(0, 90, 0), new Vector3(2, 3, 4));
        Matrix4x4 undone = Matrix4x4.Inverse(place) * place;
        Check.Near(undone[2, 2], 1);
        Check.Near(undone[0, 2], 0);
        Check.Near(Matrix4x4.Determinant(place), 24);
        Check.Equal(Matrix4x4.Transpose(place).GetRow(3), place.GetColumn(3));

        var seen = new System.Collections.Generic.Dictionary<Ray, int>();
        seen[new Ray(Vector3.zero, Vector3.up)] = 1;
        seen[new Ray(new Vector3(-0f, 0, 0), Vector3.up)] = 2;
        Check.Equal(seen.Count, 1);
        Check.That(!new Ray(Vector3.zero, Vector3.up).Equals(new Ray(Vector3.one, Vector3.up)));
    }

    static void ValuesKeepTheirLayoutAcrossCalls()
    {
        Check.Equal(new RectOffset(1, 2, 3, 4).Add(new Rect(0, 0, 10, 10)), new Rect(-1, -3, 13, 17));

        var bounds = new Bounds(Vector3.zero, Vector3.zero);
        bounds.Encapsulate(new Vector3(2, 4, 6));
        Check.Equal(bounds.center, new Vector3(1, 2, 3));

        var colors = new Host_System.Collections.Generic.List_Color32();
        colors.Add(new Color32(1, 2, 3, 4));
        Check.Equal(colors[0], new Color32(1, 2, 3, 4));

        Matrix4x4 matrix = Matrix4x4.identity;
        Check.Fails("ndex", () => matrix.SetRow(4, Vector4.one));
    }

    static void CurvesAndGradientsTakeScriptKeys()
    {
        var curve = new AnimationCurve(new Keyframe(2, 8, 4, 4), new Keyframe(0, 0, 4, 4));
        Check.Near(curve.Evaluate(0.5f), 2);
        Check.Equal(curve[1].value, 8f);

        var gradient = new Gradient();
        gradient.colorKeys = new[] { new GradientColorKey(Color.red, 0), new GradientColorKey(Color.blue, 1) };
        Check.Equal(gradient.Evaluate(0.5f), new Color(0.5f, 0, 0.5f));
    }

    static void GradientsCompareByKeysAndOffsetsMoveEdges()
    {
        var first = new Gradient(Color.red, Color.blue);
        var second = new Gradient(Color.red, Color.blue);
        Check.That(first.Equals(second));
        Check.That(first.Equals((object)second));
        Check.Equal(first.GetHashCode(), second.GetHashCode());
        second.mode = GradientMode.Fixed;
        Check.That(!first.Equals(second));
        Check.That(!first.Equals((object)new RectOffset()));
        Check.That(!first.Equals((Gradient)null));

        int[][] margins = { new[] { 1, 2, 3, 4 }, new[] { -2, 0, 0, -1 } };
        Rect[] added = { new Rect(9, 7, 23, 27), new Rect(2, 0, 2, 3) };
        Rect start = new Rect(10, 10, 20, 20);
        for (int i = 0; i < margins.Length; i++)
        {
            int[] m = margins[i];
            var offset = new RectOffset(m[0], m[1], m[2], m[3]);
            Rect rect = i == 0 ? start : new Rect(0, 0, 4, 4);
            Check.Equal(offset.Add(rect), added[i]);
            Check.Equal(offset.Remove(offset.Add(rect)), rect);
            Check.Equal(offset.horizontal, m[0] + m[1]);
            Check.Equal(offset.vertical, m[2] + m[3]);
        }
    }
}
