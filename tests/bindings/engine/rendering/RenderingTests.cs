using Host_Engine;
using Host_Engine.Collections;
using Host_Engine.Rendering;
using KR_Mono;
using static Components;

static class RenderingTests
{
    // Shows x and y from -4 to 4 on 64 by 64 pixels.
    static Camera AddCamera()
    {
        Screen.SetResolution(64, 64);
        var camera = Add<Camera>(GameObject.Create("Camera"));
        camera.transform.position = new Vector3(0, 0, -10);
        camera.orthographic = true;
        camera.orthographicSize = 4;
        return camera;
    }

    static MeshRenderer AddTriangle(Color color)
    {
        GameObject owner = GameObject.Create("Triangle");
        Add<MeshFilter>(owner).sharedMesh = new Mesh
        {
            vertices = new[] { new Vector3(0, 0, 0), new Vector3(0, 4, 0), new Vector3(4, 0, 0) },
            triangles = new[] { 0, 1, 2 },
        };
        var renderer = Add<MeshRenderer>(owner);
        renderer.sharedMaterial = new Material(Shader.Find("Unlit")) { color = color };
        return renderer;
    }

    static Color Pixel(int x, int y)
    {
        return Drawing.CaptureScreen().GetPixel(x, y);
    }

    static void DrawsAMeshWithAMaterial()
    {
        AddCamera().backgroundColor = Color.blue;
        MeshRenderer triangle = AddTriangle(Color.red);
        Check.Step();
        Check.Equal(Pixel(40, 40), Color.red);
        Check.Equal(Pixel(20, 20), Color.blue);

        var block = new MaterialPropertyBlock();
        block.SetColor(Shader.PropertyToId("_Color"), Color.green);
        triangle.SetPropertyBlock(block);
        Check.Step();
        Check.Equal(Pixel(40, 40), Color.green);
        Check.Equal(triangle.sharedMaterial.GetColor("_Color"), Color.red);
        Check.Fails("names no vertex", () => new Mesh().triangles = new[] { 0, 1, 2 });
    }

    static void CamerasMaterialsMeshesAndTexturesOfferTheirFullSurface()
    {
        Camera camera = AddCamera();
        camera.backgroundColor = Color.blue;
        MeshRenderer triangle = AddTriangle(Color.red);
        Camera placed = AddCamera();
        placed.enabled = false;
        placed.transform.position = new Vector3(2, 0, -10);
        camera.worldToCameraMatrix = placed.worldToCameraMatrix;
        Check.Step();
        Check.Equal(Pixel(24, 40), Color.red);
        camera.ResetWorldToCameraMatrix();
        Check.Step();
        Check.Equal(Pixel(24, 40), Color.blue);
        HostArray<Camera> all = new Camera[2];
        Check.Equal(Camera.GetAllCameras(all), 1);
        Check.Equal(all[0], camera);
        Check.Equal(camera.eventMask, -1);
        Check.Equal(camera.CalculateFrustumCorners(new Rect(0, 0, 1, 1), 5).Length, 4);

        Material material = triangle.sharedMaterial;
        material.Lerp(new Material(material) { color = Color.red },
                      new Material(material) { color = Color.blue }, 0.25f);
        Check.Equal(material.color, new Color(0.75f, 0, 0.25f, 1));
        material.shaderKeywords = new[] { "_ONE", "_TWO" };
        Check.That(material.IsKeywordEnabled("_TWO"));
        Check.Equal(string.Join(",", material.shaderKeywords), "_ONE,_TWO");
        material.mainTextureScale = new Vector2(2, 3);
        Check.Equal(material.GetTextureScale("_MainTex"), new Vector2(2, 3));

        Mesh mesh = ((MeshFilter)triangle.GetComponent(typeof(MeshFilter))).sharedMesh;
        mesh.uv = new[] { new Vector2(0, 0), new Vector2(0, 1), new Vector2(1, 0) };
        mesh.uv2 = mesh.uv;
        mesh.RecalculateNormals();
        mesh.RecalculateTangents();
        Check.Equal(mesh.tangents.Length, 3);
        Check.Equal(mesh.uv2[1], new Vector2(0, 1));
        Check.Equal(mesh.GetTriangles(0).Length, 3);
        var indices = new Host_System.Collections.Generic.List_int();
        mesh.GetTriangles(indices, 0);
        Check.Equal(indices.Count, 3);
        Check.Equal(indices[2], 2);
        Check.That(mesh.HasVertexAttribute(VertexAttribute.Tangent));

        var picture = new Texture2D(4, 4);
        picture.SetPixels(1, 1, 2, 1, new[] { Color.red, Color.green });
        Check.Equal(picture.GetPixel(2, 1), Color.green);
        Check.Equal(picture.GetPixels(1, 1, 2, 1)[0], Color.red);
        Check.Equal(picture.GetRawTextureData().Length, 64);
        Check.Equal(picture.mipmapCount, 1);
        Check.Fails("inside the texture", () => picture.GetPixels(3, 3, 2, 2));

        var line = Add<LineRenderer>(GameObject.Create("Line"));
        line.SetPositions(new[] { new Vector3(1, 2, 3), new Vector3(4, 5, 6) });
        HostArray<Vector3> positions = new Vector3[3];
        Check.Equal(line.GetPositions(positions), 2);
        Check.Equal(positions[1], new Vector3(4, 5, 6));
        var trail = Add<TrailRenderer>(GameObject.Create("Trail"));
        trail.AddPosition(new Vector3(7, 8, 9));
        Check.Equal(trail.GetPosition(0), new Vector3(7, 8, 9));

        Shader unlit = Shader.Find("Unlit");
        Check.Equal(unlit.GetPropertyName(unlit.FindPropertyIndex("_Color")), "_Color");
        Check.That(material.GetTexturePropertyNames().Length > 0);
        var target = new RenderTexture(8, 8, 0);
        target.width = 32;
        Check.Equal(target.width, 32);
        Check.Equal(target.descriptor.width, 32);
    }

    static void AListenerCullsAndDrawsThroughTheContext()
    {
        AddCamera().cullingMask = 0;
        AddTriangle(Color.red);
        var green = new Material(Shader.Find("Unlit")) { color = Color.green };
        var results = new CullingResults();
        PipelineManager.endCameraRendering += (context, camera) =>
        {
            CullingParameters parameters = CullingParameters.For(camera);
            parameters.cullingMask = -1;
            results = context.Cull(parameters);

            var drawing = new DrawingSettings { overrideMaterial = green };
            drawing.SetTag(0, (ShaderTagId)"DefaultUnlit");
            context.DrawRenderers(results, drawing, FilteringSettings.all);
        };
        Check.Step();
        Check.Equal(Pixel(40, 40), Color.green);
        Check.Fails("not of this frame", () => Check.Equal(results.drawCount, 0));
    }

    static void RenderTypesPickTheStateBlocksThatTheContextDrawsWith()
    {
        AddCamera().cullingMask = 0;
        AddTriangle(new Color(1, 1, 0, 1));
        BlendState greenOnly = BlendState.defaultValue;
        TargetBlendState target = greenOnly.target;
        target.writeMask = ColorWriteMask.Green;
        greenOnly.target = target;
        var blocks = new UnmanagedArray_RenderStateBlock(
            new[] { new RenderStateBlock { mask = RenderStateMask.Blend, blendState = greenOnly } },
            AllocatorKind.Persistent);
        var types = new UnmanagedArray_ShaderTagId(new[] { (ShaderTagId)"Opaque" }, AllocatorKind.Persistent);
        var none = new UnmanagedArray_RenderStateBlock(0, AllocatorKind.Persistent, ArrayOptions.Cleared);
        PipelineManager.endCameraRendering += (context, camera) =>
        {
            CullingParameters parameters = CullingParameters.For(camera);
            parameters.cullingMask = -1;
            var drawing = new DrawingSettings();
            drawing.SetTag(0, (ShaderTagId)"DefaultUnlit");
            CullingResults results = context.Cull(parameters);
            context.DrawRenderers(results, drawing, FilteringSettings.all, types, blocks);
            Check.Fails("state block", () => context.DrawRenderers(results, drawing, FilteringSettings.all, types, none));
        };
        Check.Step();
        Check.Equal(Pixel(40, 40), new Color(0, 1, 0, 1));  // The block lets only green through.
        blocks.Dispose();
        types.Dispose();
        none.Dispose();
    }

    static void ACaptureActionCopiesTheCamerasPicture()
    {
        Camera camera = AddCamera();
        AddTriangle(Color.red);
        var copy = new RenderTexture(8, 8, 0);
        CameraCapture.AddCaptureAction(camera, (picture, commands) => commands.Blit(picture, copy));
        int drawn = 0;
        Camera.postRender = finished => drawn += finished == camera ? 1 : 0;
        Check.Step();

        var texture = new Texture2D(8, 8);
        RenderTexture.active = copy;
        texture.ReadPixels(new Rect(0, 0, 8, 8), 0, 0);
        Check.Equal(texture.GetPixel(4, 4), Color.red);
        Check.Equal(drawn, 1);
    }

    static void ComputesIntoABufferAndReadsItBack()
    {
        var shader = new ComputeShader(@"@shader Scale
            @kernel Main
            layout(local_size_x = 2) in;
            layout(std430, binding = 0) buffer Values { float values[]; };
            uniform float Factors[2];
            void main() { values[gl_LocalInvocationIndex] *= Factors[gl_LocalInvocationIndex]; }");
        HostArray<float> values = new[] { 3f, 4f };
        var buffer = new ComputeBuffer(2, 4);
        buffer.SetData(values);
        shader.SetBuffer("Values", buffer);
        var commands = new CommandBuffer();
        commands.SetComputeFloats(shader, "Factors", 2, 10);
        commands.DispatchCompute(shader, shader.FindKernel("Main"), 1, 1, 1);
        Drawing.ExecuteCommandBuffer(commands);

        ReadbackRequest.Start(buffer, request => request.GetData(values)).WaitForCompletion();
        Check.Equal(values[0], 6f);
        Check.Equal(values[1], 40f);
        Check.Fails("Only numbers", () => buffer.GetData((HostArray<string>)new[] { "text" }));
    }

    static void ProbesAnnounceThemselvesAndBlendTheirLight()
    {
        string heard = "";
        ReflectionProbe.probeChanged += (probe, change) => heard += change + " ";
        LightProbes.tetrahedralizationCompleted += () => heard += "Completed";
        Add<ReflectionProbe>(GameObject.Create("Probe"));
        Check.Equal(AddTriangle(Color.red).GetReflectionProbes()[0].weight, 1f);

        var lit = new SphericalHarmonics();
        lit.AddAmbientLight(Color.red);
        var probes = new LightProbes();
        probes.SetProbes(new[] { Vector3.zero, Vector3.up * 4 }, new[] { lit, lit * 0 });
        probes.Tetrahedralize();
        Check.Near(probes.Interpolate(Vector3.up)[0, 0], 0.75);
        Check.Equal(heard, "Added Completed");
    }
}
