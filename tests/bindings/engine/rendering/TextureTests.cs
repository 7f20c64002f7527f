using Host_Engine;
using Host_Engine.Rendering;
using Host_System.Collections.Generic;
using KR_Mono;

static class TextureTests
{
    static Texture2D Solid(int width, int height, Color color)
    {
        var picture = new Texture2D(width, height, PixelFormat.RGBA8, true, false);
        var colors = new Color[width * height];
        for (int i = 0; i < colors.Length; i++)
            colors[i] = color;
        picture.SetPixels(colors);
        return picture;
    }

    static void LevelsPackingAndReadabilityCrossAsTheyAre()
    {
        Texture2D picture = Solid(4, 4, Color.red);
        Check.Equal(picture.mipmapCount, 3);
        Check.Equal(picture.GetPixels(2).Length, 1);
        Check.Equal(picture.GetPixel(0, 0, 1), Color.red);
        Check.Fails("full-size", () => picture.SetPixel(0, 0, Color.blue, 1));

        var atlas = new Texture2D(1, 1);
        Rect[] places = atlas.PackTextures(new[] { picture, null, Solid(2, 2, Color.green) }, 0);
        Check.Equal(places.Length, 3);
        Check.Equal(places[1], new Rect());
        Check.Equal(atlas.GetPixelBilinear(places[2].center.x, places[2].center.y), Color.green);

        ulong before = Texture.totalTextureMemory;
        var volume = new Texture3D(2, 2, 2, PixelFormat.RGBA8, false);
        Check.Equal(Texture.totalTextureMemory, before + 32);
        volume.Apply(false, true);
        Check.That(!volume.isReadable);
        Check.Fails("not readable", () => volume.GetPixels());
    }

    static void SpritesAndAtlasesFillWhatTheyAreGiven()
    {
        Texture2D picture = Solid(4, 4, Color.white);
        Sprite sprite = Sprite.Create(picture, new Rect(0, 0, 4, 4), Vector2.zero, 1, 0, SpriteMeshType.FullRect, Vector4.zero, false);
        Check.Equal(sprite.GetPhysicsShapeCount(), 0);
        sprite.OverridePhysicsShape(new Vector2[] { Vector2.zero, new Vector2(4, 0), new Vector2(4, 4) });
        var points = new List_Vector2();
        Check.Equal(sprite.GetPhysicsShape(0, points), 3);
        Check.Equal(points[2], new Vector2(4, 4));
        sprite.OverrideGeometry(new Vector2[] { Vector2.zero, new Vector2(4, 0), new Vector2(0, 4) }, new ushort[] { 0, 1, 2 });
        Check.Equal(sprite.triangles.Length, 3);
        Check.Equal(sprite.uv[2], new Vector2(0, 1));

        var atlas = new SpriteAtlas();
        atlas.Add(sprite);
        HostArray<Sprite> into = new Sprite[2];
        Check.Equal(atlas.GetSprites(into), 1);
        Check.That(into[0] == sprite);
        Check.That(atlas.CanBindTo(sprite));
    }

    static void RenderTextureSettingsTravelInTheDescriptor()
    {
        var descriptor = new RenderTextureDescriptor { width = 8, height = 8, graphicsFormat = PixelFormat.RHalf };
        descriptor.vrUsage = VRTextureUsage.TwoEyes;
        descriptor.useDynamicScale = true;
        var texture = new RenderTexture(descriptor);
        Check.Equal(texture.format, RenderTextureFormat.RHalf);
        Check.Equal(texture.vrUsage, VRTextureUsage.TwoEyes);
        Check.That(texture.descriptor.useDynamicScale);
        Check.That(texture.Create());
        var copy = new RenderTexture(texture);
        Check.Equal(copy.descriptor.graphicsFormat, PixelFormat.RHalf);
        Check.Fails("1, 2, 4 or 8", () => texture.antiAliasing = 3);
        Check.Equal(texture.antiAliasing, 1);
        Check.That(texture.IsCreated());
    }
}
