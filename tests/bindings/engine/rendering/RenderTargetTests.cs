using Host_Engine;
using Host_Engine.Rendering;
using KR_Mono;

static class RenderTargetTests
{
    static Color Texel(RenderTexture texture)
    {
        RenderTexture.active = texture;
        var picture = new Texture2D(16, 16);
        picture.ReadPixels(new Rect(0, 0, 16, 16), 0, 0);
        return picture.GetPixel(3, 3);
    }

    static RenderTexture Red()
    {
        var texture = new RenderTexture(16, 16, 24);
        RenderTexture.active = texture;
        var commands = new CommandBuffer();
        commands.ClearRenderTarget(true, true, Color.red);
        Drawing.ExecuteCommandBuffer(commands);
        return texture;
    }

    static void SetupsAndBindingsClearAsTheirLoadActionsSay()
    {
        RenderTexture texture = Red();
        var setup = new RenderTargetSetup(texture.buffer, new RenderBuffer(), 0, CubeFace.PositiveX, 0);
        Drawing.SetRenderTarget(setup);
        Check.Equal(Texel(texture), Color.red);

        setup.colorLoad = new[] { TargetLoadAction.Clear };
        Check.Equal(setup.colorLoad[0], TargetLoadAction.Clear);
        Drawing.SetRenderTarget(setup);
        Check.Equal(Texel(texture), Color.clear);

        RenderTexture other = Red();
        var binding = new RenderTargetBinding(setup);
        Check.Equal(binding.colorLoad, TargetLoadAction.Clear);
        binding.color = other;
        var commands = new CommandBuffer();
        commands.SetRenderTarget(binding);
        Check.Equal(Texel(other), Color.red);
        Drawing.ExecuteCommandBuffer(commands);
        Check.Equal(Texel(other), Color.clear);

        var level = new CommandBuffer();
        level.SetRenderTarget(texture, 0);
        level.ClearRenderTarget(false, true, Color.blue);
        Drawing.ExecuteCommandBuffer(level);
        Check.Equal(Texel(texture), Color.blue);
        Drawing.SetRenderTarget(other, 0);
        Drawing.ClearRenderTarget(false, true, Color.green);
        Check.Equal(Texel(other), Color.green);
        Check.Fails("OutOfRange", () => Drawing.SetRenderTarget(texture, 1));

        Check.Fails("one colour buffer", () => Drawing.SetRenderTarget(
            new RenderTargetSetup(new[] { texture.buffer, other.buffer }, new RenderBuffer())));
        Check.Fails("OutOfRange", () => Drawing.SetRenderTarget(
            new RenderTargetSetup(texture.buffer, new RenderBuffer(), 1)));
    }

    static void BuffersAndDrawingCopyClearAndTargetInEachForm()
    {
        RenderTexture texture = Red();
        var picture = new Texture2D(16, 16);
        var commands = new CommandBuffer();
        commands.SetGlobalInt("_Count", 3);
        commands.GetTemporaryTexture("_Scratch", 16, 16, 0, FilterMode.Point);
        commands.CopyTexture(texture, 0, 0, 2, 2, 4, 4, "_Scratch", 0, 0, 0, 0);
        commands.SetRenderTarget(texture, TargetLoadAction.Clear, TargetStoreAction.Keep);
        commands.Blit("_Scratch", texture, new Vector2(0.25f, 0.25f), Vector2.zero);
        commands.ReleaseTemporaryTexture("_Scratch");
        Check.Equal(Shader.GetGlobalInt("_Count"), 0);
        Drawing.ExecuteCommandBuffer(commands);
        Check.Equal(Shader.GetGlobalInt("_Count"), 3);
        Check.Equal(Texel(texture), Color.red);

        commands.Clear();
        commands.SetRenderTarget(new RenderTargetId[] { texture }, new RenderTargetId(), 0, CubeFace.PositiveX, 0);
        commands.ClearRenderTarget(TargetClearFlags.Color, Color.blue, 1, 0);
        Drawing.ExecuteCommandBuffer(commands);
        Check.Equal(Texel(texture), Color.blue);
        Check.Equal(Drawing.activeColorBuffer.GetTexture(), texture);

        Check.That(Drawing.ConvertTexture(texture, picture));
        Check.Equal(picture.GetPixel(5, 5), Color.blue);
        Drawing.CopyTexture(Red(), 0, 0, 0, 0, 1, 1, picture, 0, 0, 5, 5);
        Check.Equal(picture.GetPixel(5, 5), Color.red);
        Check.That(!Drawing.ConvertTexture(texture, new Texture2D(4, 4)));
        Check.Fails("OutOfRange", () => Drawing.CopyTexture(texture, 0, 1, picture, 0, 0));
        Check.Fails("OutOfRange", () => Drawing.SetRenderTarget(texture.buffer, new RenderBuffer(), 0, CubeFace.PositiveX, 1));

        var fence = Drawing.CreateGraphicsFence();
        Drawing.WaitOnGraphicsFence(fence);
        Check.That(fence.passed);
    }

    static void RecordsKeepWhatTheirMembersSet()
    {
        var split = new ShadowSplitData();
        split.cullingPlaneCount = 2;
        var plane = new Plane(Vector3.up, 3);
        split.SetCullingPlane(1, plane);
        Check.Equal(split.GetCullingPlane(1).distance, 3f);
        Check.Fails("OutOfRange", () => split.cullingPlaneCount = 11);
        Check.Equal(split.cullingPlaneCount, 2);

        var settings = new ShadowDrawingSettings { renderingLayerMask = 4, splitData = split };
        Check.Equal(settings.splitData.GetCullingPlane(1).distance, 3f);
        var copy = settings;
        Check.That(copy == settings);
        Check.Equal(copy.GetHashCode(), settings.GetHashCode());
        copy.renderingLayerMask = 8;
        Check.That(copy != settings);

        var descriptor = new RenderTextureDescriptor { width = 16, height = 8, hasMipmaps = true };
        descriptor.generatesMipmaps = true;
        Check.Equal(descriptor.mipCount, 5);
        Check.Equal(new RenderTexture(descriptor).descriptor.generatesMipmaps, true);
        Check.Equal(descriptor.flags, RenderTextureCreationFlags.MipMap | RenderTextureCreationFlags.AutoGenerateMips);
        Check.Equal(descriptor.depthStencilFormat, DepthStencilFormat.None);
        descriptor.stencilFormat = StencilFormat.Stencil8;
        Check.Equal(descriptor.depthStencilFormat, DepthStencilFormat.Depth24Stencil8);
        Check.That(RenderTexture.SupportsStencil(new RenderTexture(descriptor)));
        descriptor.depthStencilFormat = DepthStencilFormat.None;
        Check.Equal(new RenderTexture(descriptor).depthBits, 0);
        Check.Equal(descriptor.stencilFormat, StencilFormat.None);
        Check.Fails("depth format", () => descriptor.depthStencilFormat = (DepthStencilFormat)7);
        descriptor.dimension = TextureDimension.Cube;
        Check.Fails("flat", () => new RenderTexture(descriptor));

        StencilState stencil = StencilState.defaultValue;
        stencil.compareFunction = CompareFunction.Never;
        Check.Equal(stencil.backCompareFunction, CompareFunction.Never);
        stencil.backCompareFunction = CompareFunction.Always;
        Check.Equal(stencil.compareFunction, CompareFunction.Never);
        stencil.SetPassOperation(StencilOperation.Zero);
        Check.Equal(stencil.backPassOperation, StencilOperation.Zero);
        var blend = new TargetBlendState { operation = BlendOperation.Max };
        Check.Equal(blend.alphaOperation, BlendOperation.Max);
        Check.That(new DrawingSettings().batches);

        BlendState blending = BlendState.defaultValue;
        Check.Equal(blending.target3.writeMask, ColorWriteMask.All);
        blending.target3 = new TargetBlendState { writeMask = ColorWriteMask.Red };
        Check.Equal(blending.target3.writeMask, ColorWriteMask.Red);
        Check.Equal(blending.target.writeMask, ColorWriteMask.All);
        Check.That(new RasterState().depthClip);
        var lightSeen = new VisibleLight { flags = VisibleLightFlags.IntersectsFarPlane };
        lightSeen.intersectsNearPlane = true;
        Check.Equal(lightSeen.flags, VisibleLightFlags.IntersectsNearPlane | VisibleLightFlags.IntersectsFarPlane);
        var perObject = new DrawingSettings();
        Check.Equal(perObject.perObjectData, PerObjectData.All);
        perObject.perObjectData = PerObjectData.Lightmaps;
        Check.Equal(perObject.perObjectData, PerObjectData.Lightmaps);
        var culling = new CullingParameters();
        Check.Fails("OutOfRange", () => culling.cullingPlaneCount = 7);
        culling.SetLayerCullingDistance(31, 5);
        Check.Equal(culling.GetLayerCullingDistance(31), 5f);
        Check.Fails("OutOfRange", () => culling.GetLayerCullingDistance(32));

        var depth = new AttachmentDescriptor();
        depth.ConfigureClear(Color.black, 0.25f, 7);
        Check.Equal(depth.clearDepth, 0.25f);
        Check.Equal(depth.clearStencil, 7u);
        Check.Equal(depth.loadAction, TargetLoadAction.Clear);
        depth.ConfigureTarget(new RenderTargetId(), true, false);
        Check.Equal(depth.loadAction, TargetLoadAction.Keep);
        Check.Equal(depth.storeAction, TargetStoreAction.Discard);
        depth.graphicsFormat = PixelFormat.RHalf;
        Check.Equal(depth.format, RenderTextureFormat.RHalf);
        depth.format = RenderTextureFormat.Depth;
        Check.Equal(depth.graphicsFormat, PixelFormat.Depth);
        Check.Fails("texels", () => depth.graphicsFormat = PixelFormat.Alpha8);
    }
}
