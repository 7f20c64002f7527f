using Host;
using Host_Dapple2D;
using Host_Engine;

/// <summary>Two things in the world behind the screen.</summary>
static class Ornaments
{
    /// <summary>A ring, which is packed into a run-time atlas and drawn from there.</summary>
    public static void AddAtlasSprite(Vector3 position)
    {
        const int Size = 96;
        var texture = new Texture2D(Size, Size);
        for (int x = 0; x < Size; ++x)
        {
            for (int y = 0; y < Size; ++y)
            {
                float radius = new Vector2(x + 0.5f - Size / 2, y + 0.5f - Size / 2).magnitude;
                float alpha = MathFunctions.Clamp01(11 - System.Math.Abs(radius - 36));
                texture.SetPixel(x, y, new Color(0.3f, 0.8f, 0.55f, alpha));
            }
        }
        texture.Apply();

        AtlasManager.New(256);
        var ring = Add<DSpriteRenderer>(Place("Ring", position));
        ring.uSprite =
            Host_Engine.Sprite.Create(texture, new Rect(0, 0, Size, Size), Vector2.one / 2, 54);
        ring.material = new Material(Shader.Find("Sprite"));
        ring.useOrrerySprite = false;
    }

    /// <summary>
    /// The tint goes to a shared copy of the material, not to the material itself.
    /// </summary>
    public static void AddTintedCube(Vector3 position, Color tint)
    {
        Add<Light>(Place("Sun", position)).transform.eulerAngles = new Vector3(35, 25, 0);

        GameObject cube = Place("Cube", position);
        cube.transform.eulerAngles = new Vector3(-25, 35, -15);
        cube.transform.localScale = Vector3.one * 1.2f;
        Add<MeshFilter>(cube).sharedMesh = Mesh.CreateCube();
        Add<MeshRenderer>(cube).sharedMaterial = new Material(Shader.Find("Lit"));
        Add<NormalRendererColorAdjustor>(cube).SetColor(tint);
    }

    static GameObject Place(string name, Vector3 position)
    {
        GameObject placed = GameObject.Create(name);
        placed.transform.position = position;
        return placed;
    }

    static T Add<T>(GameObject owner) where T : Component
    {
        return (T)owner.AddComponent(typeof(T));
    }
}
