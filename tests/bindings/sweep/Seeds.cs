using Host_Engine;

/// <summary>
/// Well-made instances of types that made-up arguments would leave empty or not yield at all. The
/// sweep prefers these, and finds them by their result type.
/// </summary>
static class Seeds
{
    public static Host_Engine.Events.InputModule InputModule()
    {
        GameObject.Create("Events").AddComponent(typeof(Host_Engine.Events.EventSystem));
        Check.Step();
        return Host_Engine.Events.EventSystem.current.inputModule;
    }

    public static CharacterInfo CharacterInfo()
    {
        CharacterInfo info;
        Font.Default().GetCharacterInfo('a', out info);
        return info;
    }

    public static Host_TextMesh.TextInfo TextInfo()
    {
        var label = (Host_TextMesh.UILabel)GameObject.Create("a").AddComponent(typeof(Host_TextMesh.UILabel));
        return label.LayOut("<link=a>one</link> <u>two</u>\nthree");
    }

    public static Host_TextMesh.Label Label()
    {
        return TextInfo().label;
    }

    public static Host_TextMesh.TextField TextField()
    {
        var field = (Host_TextMesh.TextField)GameObject.Create("a").AddComponent(typeof(Host_TextMesh.TextField));
        field.label = Label();
        field.viewport = field.label.rectTransform;
        field.text = "<b>one</b> two";
        field.Activate();
        return field;
    }

    public static Host_TextMesh.PlacedCharacter PlacedCharacter()
    {
        return TextInfo().characters[0];
    }

    public static Host_TextMesh.WordInfo WordInfo()
    {
        return TextInfo().words[0];
    }

    public static Host_TextMesh.LinkInfo LinkInfo()
    {
        return TextInfo().links[0];
    }

    public static Host_TextMesh.FontAsset FontAsset()
    {
        return Host_TextMesh.FontAsset.Create(Font.Default());
    }

    public static Host_TextMesh.WeightPair WeightPair()
    {
        return FontAsset().weights[0];
    }

    public static JavaObject JavaObject()
    {
        return new JavaObject("java.lang.StringBuilder", "a");
    }

    public static JavaClass JavaClass()
    {
        return new JavaClass("java.lang.Runnable");
    }

    public static Material Material()
    {
        return new Material(Shader.Find("Lit"));
    }

    public static RenderTexture RenderTexture()
    {
        return new RenderTexture(4, 4, 16);
    }

    public static Sprite Sprite()
    {
        return Host_Engine.Sprite.Create(new Texture2D(4, 4), new Rect(0, 0, 2, 2), Vector2.zero);
    }

    public static GraphicsBuffer GraphicsBuffer()
    {
        return new GraphicsBuffer(4, 4);
    }

    public static ComputeBuffer ComputeBuffer()
    {
        return new ComputeBuffer(4, 4);
    }

    public static ComputeShader ComputeShader()
    {
        return new ComputeShader("@shader a\n@kernel a\nlayout(local_size_x = 1) in;\nvoid main() {}");
    }

    public static GameObject SceneObject()
    {
        GameObject parent = GameObject.Create("a");
        GameObject.Create("a").transform.SetParent(parent.transform);
        return parent;
    }
}
