using Host_Engine;
using Host_Engine.Rendering;
using KR_Mono;
using static Components;

static class CameraLightingTests
{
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
        CameraCapture.AddCaptureAction(camera, (picture, commands) => { });
        Check.Equal(CameraCapture.GetCaptureActions(camera).Length, 1);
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

    static void LightsProbesAndCameraDataKeepTheirSettingsAndAct()
    {
        var light = Add<Light>(GameObject.Create("Light"));
        light.type = LightType.Spot;
        light.spotAngle = 50;
        Check.Near(light.innerSpotAngle, 40);
        light.innerSpotAngle = 10;
        Check.Near(light.innerSpotAngle, 10);
        light.cullingMask = 1 << 3;
        Check.Equal(Light.GetLights(LightType.Spot, 3).Length, 1);
        Check.Equal(Light.GetLights(LightType.Spot, 4).Length, 0);
        Check.Equal(Light.GetLights(LightType.Point, 3).Length, 0);
        light.AddCommandBuffer(LightEvent.AfterShadowMap, new CommandBuffer(), ShadowMapPass.All);
        Check.Equal(light.commandBufferCount, 1);
        light.layerShadowCullDistances = new float[] { 5 };
        Check.Equal(light.layerShadowCullDistances[0], 5f);

        LightBakingOutput baking = light.bakingOutput;
        baking.isBaked = true;
        baking.mixedLightingMode = MixedLightingMode.Shadowmask;
        Check.That(!light.bakingOutput.isBaked);
        light.bakingOutput = baking;
        Check.Equal(light.bakingOutput.mixedLightingMode, MixedLightingMode.Shadowmask);
        Check.That(light.bakingOutput.isBaked);

        var lit = new SphericalHarmonics();
        lit.AddAmbientLight(Color.green);
        var probes = new LightProbes();
        probes.SetProbes(new[] { Vector3.zero }, new[] { new SphericalHarmonics() });
        probes.TetrahedralizeAsync();
        probes.bakedProbes = new[] { lit };
        Check.Near(probes.Interpolate(Vector3.one)[1, 0], 1);
        Check.Equal(probes.positions.Length, 1);
        Check.Fails("Each probe", () => probes.bakedProbes = new SphericalHarmonics[2]);

        Camera camera = AddCamera();
        var data = Add<PerCameraData>(camera.gameObject);
        Check.That(!data.requiresDepthTexture);
        data.requiresDepthTexture = true;
        Check.Equal(data.depthTextureOption, CameraOption.On);
        Check.That(data.scriptableRenderer != null);

        AddQuad(new Material(Shader.Find("Unlit")) { color = Color.red }, new Vector3(0, 0, 4));
        var probe = Add<ReflectionProbe>(GameObject.Create("Probe"));
        probe.resolution = 16;
        int drawing = probe.RenderProbe();
        Check.That(probe.IsFinishedRendering(drawing));
        Check.Equal(probe.texture.GetPixel(CubeFace.PositiveZ, 8, 8), Color.red);
        probe.Reset();
        Check.Equal(probe.resolution, 128);
        Check.Equal(Add<LensFlare>(light.gameObject).fadeSpeed, 3f);
    }
}
