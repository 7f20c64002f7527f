using System.Linq;
using System.Runtime.CompilerServices;
using KR_Mono;
using Host;
using Host_Engine;

/// <summary>The framework's utilities as the scripts call them.</summary>
static class UtilityTests
{
    static void Parsing()
    {
        Check.Equal(CommonUtil.commaSeparator, ',');
        Check.Equal(CommonUtil.lineSeparator, '|');
        Check.Fails("NullReference", () => Check.Equal(CommonUtil.GetIntValue(null, "key", 7), 0));
        Check.Equal(CommonUtil.GetIntValue("12x", 7), 7);
        Check.Equal(CommonUtil.GetLongValue("-9000000000"), -9000000000L);
        Check.Equal(CommonUtil.GetRomanNumber(1994), "MCMXCIV");

        Check.Equal(CommonUtil.SplitString("", ','), null);
        var parts = CommonUtil.SplitString("a,,b", ',');
        Check.Equal(parts.Length, 3);
        Check.Equal(parts[1], "");
        Check.Fails("FormatException",
                    () => Check.Equal(CommonUtil.SplitStringToIntArray("1,x", ','), null));
        Check.Equal(CommonUtil.SplitStringToVector3("1|2", '|'), Vector3.zero);

        Host_System.Collections.Generic.Dictionary_int_float weights;
        CommonUtil.ParseToDictionary("1:0.5,2:1.5", ',', ':', out weights);
        Check.Equal(weights.Count, 2);
        Check.Equal(weights[2], 1.5f);
        Check.Fails("ArgumentException",
                    () => CommonUtil.ParseToDictionary("1:0.5,1:2", ',', ':', out weights));
        Check.Equal(weights, null);
        CommonUtil.ParseToDictionary(null, ',', ':', out weights);
        Check.Equal(weights.Count, 0);
        Host_System.Collections.Generic.Dictionary_int_int counts = null;
        Check.Fails("NullReferenceException",
                    () => CommonUtil.ParseToDictionary(null, ',', ':', out counts));
        Check.Equal(counts, null);
    }

    static void Bytes()
    {
        var four = CommonUtil.SplitStringToByteArray("0,0,0,0", ',');
        Check.Equal(CommonUtil.WriteInt2BEBytes(four, 0x01020304, 0), 4);
        Check.Equal(four[0], (byte)1);
        Check.Equal(four[3], (byte)4);
        Check.Equal(CommonUtil.ReadIntFromBEBytes(four, 0), 0x01020304);
        // Past the end: it stops where the array does, and what it wrote stays.
        Check.Fails("IndexOutOfRangeException",
                    () => Check.Equal(CommonUtil.WriteInt2BEBytes(four, 7, 1), 0));
        Check.Equal(four[0], (byte)1);
        Check.Equal(four[3], (byte)0);

        var zeros = string.Join(",", Enumerable.Repeat("0", 100));
        var many = CommonUtil.SplitStringToByteArray(zeros, ',');
        CommonUtil.MemSet(many, 171);
        Check.That(many.All(value => value == 171));
        Check.Fails("ArgumentNullException: The argument 'array'",
                    () => CommonUtil.MemSet(null, 1));
        var minusTwo = CommonUtil.SplitStringToByteArray("255,254", ',');
        Check.Equal(CommonUtil.ReadShortFromBEBytes(minusTwo, 0), (short)-2);

        var empty = new HostArray<byte>(0);
        Check.Equal(CommonUtil.GetBytesMD5(empty), "d41d8cd98f00b204e9800998ecf8427e");
        Check.Equal(CommonUtil.GetBytesHash(empty),
                    "D4-1D-8C-D9-8F-00-B2-04-E9-80-09-98-EC-F8-42-7E");
        Check.Equal(CommonUtil.GetBytesMD5(four), "4352d88a78aa39750bf70cd6f27bcaa5");
    }

    static void EngineObjects()
    {
        Check.That(CommonUtil.IsNull(null) && !CommonUtil.IsNotNull(null));
        var gone = GameObject.Create("gone");
        Check.That(CommonUtil.IsNotNull(gone));
        EngineObject.DestroyImmediate(gone);
        Check.That(CommonUtil.IsNull(gone) && !CommonUtil.IsNotNull(gone));

        var parent = GameObject.Create("parent");
        var child = GameObject.Create("child");
        child.transform.SetParent(parent.transform);
        parent.transform.position = new Vector3(5, 0, 0);
        Check.Equal(CommonUtil.GetGameObjectFullPath(child), "parent/child");
        Check.Equal(CommonUtil.GetChildByName(parent, "child", false), child);

        // A missing transform puts the object at the root where it stood; a missing object is an
        // error.
        child.SetParent((Transform)null);
        Check.Equal(child.transform.parent, null);
        Check.Equal(child.transform.position, new Vector3(5, 0, 0));
        child.transform.SetParent(parent.transform);
        Check.Fails("NullReference", () => child.SetParent((GameObject)null));
        Check.Equal(child.transform.parent, parent.transform);

        var first = child.GetComponentOrAdd(typeof(MeshFilter));
        Check.That(first != null);
        Check.Equal(child.GetComponentOrAdd(typeof(MeshFilter)), first);
        Check.Equal(child.GetComponents(typeof(MeshFilter)).Length, 1);

        child.SetLocalScale(new Vector3(2, 2, 2));
        Check.Equal(child.transform.localScale, new Vector3(2, 2, 2));
        EngineObject.DestroyImmediate(gone);
        gone.SetLocalScale(Vector3.one);
        // It takes the vector by value, so there is nothing to see but that the call is bound.
        new Vector3(1, 2, 3).Set(new Vector2(7, 8));
    }

    /// <summary>What is queued to be drawn this frame, as a camera that sees all finds it.</summary>
    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern Mesh[] QueuedMeshes();

    static void Drawing()
    {
        var meshes = new HostArray<Mesh>(2);
        var quad = CommonUtil.CreateXYPlaneMesh(1, 1, null, null, null, false);
        meshes[1] = quad;
        var materials = new HostArray<Material>(1);
        var places = new HostArray<Matrix4x4>(1);
        Check.Fails("Index",
                    () => EngineExtensions.DrawMeshInstanced(meshes, 2, 0, materials, 0, places));
        Check.Fails("NullReference",
                    () => EngineExtensions.DrawMeshInstanced(null, 0, 0, materials, 0, places));
        Check.Fails("'mesh'", () => EngineExtensions.DrawMesh(meshes, 0, Vector3.one,
                                                              Quaternion.identity, materials, 0,
                                                              0));
        materials[0] = new Material(Shader.Find("Unlit"));
        EngineExtensions.DrawMesh(meshes, 1, Vector3.one, Quaternion.identity, materials, 0, 0);
        Check.Equal(QueuedMeshes().Single(), quad);
        Check.Step();
        Check.Equal(QueuedMeshes().Length, 0);
        Check.That(!GizmosUtil.ShouldRenderGizmos());

        // 63 points on the ground, at 0, 0.1 and so on up to 6.2 radians, and 63 lines: one to each
        // next point and the last back to the first.
        DebugDrawUtil.DrawCircle(new Vector3(2, 5, 3), 1, Color.red);
        Mesh circle = QueuedMeshes().Single();
        Check.Equal(circle.GetTopology(0), MeshTopology.LineStrip);
        Vector3[] points = circle.vertices.ToArray();
        Check.Equal(points.Length, 63);
        for (int i = 0; i < points.Length; ++i)
        {
            Check.Near(points[i].x, 2 + System.Math.Cos(i * 0.1));
            Check.Equal(points[i].y, 0f);
            Check.Near(points[i].z, 3 + System.Math.Sin(i * 0.1));
        }
        int[] lines = circle.GetIndices(0).ToArray();
        Check.Equal(lines.Length, 64);
        Check.That(lines.Take(63).SequenceEqual(Enumerable.Range(0, 63)) && lines[63] == 0);
        Check.That(circle.colors.All(color => color == Color.red));
    }

    static void LineData()
    {
        var line = new DrawLineData();
        var points = line.linePosData;
        line.UpdateFrom(new Vector2(1, 2), Color.red);
        Check.Equal(points.Count, 1);
        Check.Equal(points[0], new Vector2(1, 2));
        Check.Equal(line.showColor, Color.red);
        line.linePosData = null;
        Check.Fails("NullReferenceException",
                    () => line.UpdateFrom(new Vector2(3, 4), Color.blue));

        var pack = Components.Add<OrrerySpritePack>(GameObject.Create("pack"));
        TakeNoFailure(() => Check.Equal(pack.GetSprite("absent"), null));
    }

    static void WebView()
    {
        var view = Components.Add<WebViewComponent>(GameObject.Create("view"));
        view.Url = "http://127.0.0.1:9/next";
        Check.Equal(view.Url, "http://127.0.0.1:9/next");
        view.DisposeView();
        Check.Equal(view.Url, "");
    }

    static void TakeNoFailure(System.Action action)
    {
        action();
        Check.Equal(Check.TakeFailures(), "");
    }
}
