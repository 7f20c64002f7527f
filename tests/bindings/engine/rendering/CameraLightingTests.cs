using Host_Engine;
using Host_Engine.Rendering;
using KR_Mono;

static class CameraLightingTests
{
    static T Add<T>(GameObject owner) where T : Component
    {
        return (T)owner.AddComponent(typeof(T));
    }

    // Looks along z from -10, over a 64 by 64 screen.
    static Camera AddCamera()
    {
        Screen.SetResolution(64, 64);
        var camera = Add<Camera>(GameObject.Create("Camera"));
        camera.transform.position = new Vector3(0, 0, -10);
        return camera;
    }

    static MeshRenderer AddQuad(Material material, Vector3 position)
    {
        GameObject owner = GameObject.Create("Quad");
        owner.transform.position = position;
        Add<MeshFilter>(owner).sharedMesh = new Mesh
        {
            vertices = new[] { new Vector3(-1, -1, 0), new Vector3(-1, 1, 0),
                               new Vector3(1, 1, 0), new Vector3(1, -1, 0) },
            triangles = new[] { 0, 1, 2, 0, 2, 3 },
            normals = new[] { Vector3.back, Vector3.back, Vector3.back, Vector3.back },
        };
        var renderer = Add<MeshRenderer>(owner);
        renderer.sharedMaterial = material;
        return renderer;
    }

    static Color Pixel(int x, int y)
    {
        return Drawing.CaptureScreen().GetPixel(x, y);
    }

    static void QualityLevelsSwitchTheSettingsThatTheRendererUses()
    {
        Check.Equal(QualitySettings.names.Length, QualitySettings.levelCount);
        QualitySettings.SetQualityLevel(0);
        QualitySettings.DecreaseLevel();
        Check.Equal(QualitySettings.GetQualityLevel(), 0);
        QualitySettings.IncreaseLevel(true);
        Check.Equal(QualitySettings.level, 1);
        QualitySettings.vSyncCount = 9;
        QualitySettings.antiAliasing = 5;
        QualitySettings.asyncUploadBufferSize = int.MaxValue;
        Check.Equal(QualitySettings.vSyncCount, 4);
        Check.Equal(QualitySettings.antiAliasing, 4);
        Check.Equal(QualitySettings.asyncUploadBufferSize, 2047);
        QualitySettings.SetQualityLevel(4, false);
        Check.That(QualitySettings.vSyncCount != 4);
        Check.Equal(QualitySettings.renderPipeline, QualitySettings.GetRenderPipelineAssetAt(4));
        Check.Equal(PipelineManager.currentPipeline, QualitySettings.renderPipeline);

        // A point light in front of a lit quad lights it only where the level allows a pixel light.
        AddCamera().backgroundColor = Color.blue;
        RenderSettings.ambientLight = Color.black;
        AddQuad(new Material(Shader.Find("Lit")), Vector3.zero);
        var light = Add<Light>(GameObject.Create("Light"));
        light.type = LightType.Point;
        light.transform.position = new Vector3(0, 0, -1);
        light.range = 4;
        Check.Step();
        Check.That(Pixel(32, 32).r > 0.5f);
        QualitySettings.pixelLightCount = 0;
        Check.Step();
        Check.Equal(Pixel(32, 32), Color.black);
        QualitySettings.SetQualityLevel(3);
        Check.Step();
        Check.That(Pixel(32, 32).r > 0.5f);
    }

    static void CamerasConvertForAnEyeAndThroughTheirLens()
    {
        Camera camera = AddCamera();
        var point = new Vector3(1, 2, 0);
        Vector3 mono = camera.WorldToScreenPoint(point);
        Check.Equal(camera.WorldToScreenPoint(point, Camera.MonoOrStereoscopicEye.Right), mono);
        Check.That(!camera.stereoEnabled);
        Check.Equal(camera.stereoActiveEye, Camera.MonoOrStereoscopicEye.Mono);
        Camera moved = AddCamera();
        moved.enabled = false;
        moved.transform.position = new Vector3(1, 0, -10);
        camera.SetStereoViewMatrix(Camera.StereoscopicEye.Left, moved.worldToCameraMatrix);
        Vector3 left = camera.WorldToViewportPoint(point, Camera.MonoOrStereoscopicEye.Left);
        Check.Near(camera.ViewportToWorldPoint(left, Camera.MonoOrStereoscopicEye.Left).x, 1);
        Check.That(left.x < camera.WorldToViewportPoint(point).x);
        Check.That(!camera.areStereoViewMatricesWithinSingleCullTolerance);
        HostArray<Vector3> corners = new Vector3[4];
        camera.CalculateFrustumCorners(new Rect(0, 0, 1, 1), 2, Camera.MonoOrStereoscopicEye.Mono,
                                       corners);
        Check.Near(corners[2].z, 2);
        Check.Fails("at least four", () => camera.CalculateFrustumCorners(
            new Rect(0, 0, 1, 1), 2, Camera.MonoOrStereoscopicEye.Mono, new Vector3[3]));

        camera.usePhysicalProperties = true;
        camera.sensorSize = new Vector2(36, 24);
        camera.focalLength = 12;
        camera.gateFit = GateFitMode.Vertical;
        Check.Near(camera.fieldOfView, Camera.FocalLengthToFieldOfView(12, 24));
        Matrix4x4 lens;
        Camera.CalculateProjectionMatrixFromPhysicalProperties(
            out lens, 12, camera.sensorSize, Vector2.zero, camera.nearClipPlane,
            camera.farClipPlane, new GateFitParameters { mode = GateFitMode.Vertical, aspect = 1 });
        Check.Near(lens.m11, camera.projectionMatrix.m11);
        Check.Near(Camera.FieldOfViewToFocalLength(90, 2), 1);

        CullingParameters parameters;
        Check.That(camera.TryGetCullingParameters(out parameters));
        Check.Equal(parameters.cullingMask, -1);
        camera.layerCullDistances = new float[40];
        Check.Equal(camera.layerCullDistances.Length, 32);
        camera.Reset();
        Check.That(!camera.usePhysicalProperties);
        Check.Equal(camera.fieldOfView, 60f);
    }

    static void CamerasRunTheirCommandBuffersAndDrawCubeMaps()
    {
        Camera camera = AddCamera();
        AddQuad(new Material(Shader.Find("Unlit")) { color = Color.red }, Vector3.zero);
        var green = new CommandBuffer();
        green.ClearRenderTarget(false, true, Color.green);
        camera.AddCommandBuffer(CameraEvent.AfterOpaques, green);
        Check.Equal(camera.GetCommandBuffers(CameraEvent.AfterOpaques)[0], green);
        Check.Step();
        Check.Equal(Pixel(32, 32), Color.green);
        camera.RemoveAllCommandBuffers();
        Check.Equal(camera.commandBufferCount, 0);
        Check.Step();
        Check.Equal(Pixel(32, 32), Color.red);

        var cube = new CubeMap(4, PixelFormat.RGBA8);
        camera.transform.position = new Vector3(0, 0, -3);
        Check.That(camera.RenderToCubemap(cube, 1 << (int)CubeFace.PositiveZ));
        Check.Equal(cube.GetPixel(CubeFace.PositiveZ, 2, 2), Color.red);
        Check.That(!camera.RenderToCubemap(new RenderTexture(4, 4, 0)));
        Check.Fails("cube map to draw into", () => camera.RenderToCubemap((CubeMap)null));
        Check.Equal(camera.targetTexture, null);
    }
}
