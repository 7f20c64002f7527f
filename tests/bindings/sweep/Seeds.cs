using Host_Engine;
using Host_Skeletal;
using Host_Skeletal.Scene;
using Host_Tweening;
using Host_Tweening.Core;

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

    /// Handed over by the host before each class, as content would be loaded.
    static SkeletonDataAsset puppet;

    public static void Receive(SkeletonDataAsset asset) => puppet = asset;

    public static SkeletonDataAsset SkeletonDataAsset() => puppet;

    public static AtlasAsset AtlasAsset() => puppet.atlasAssets[0];

    public static Skeleton Skeleton() => AnimatedSkeleton.Create(puppet).Skeleton;

    public static Slot Slot() => Skeleton().FindSlot("arm");

    public static ITimeline Timeline()
    {
        Host_Skeletal.Animation raise = puppet.GetSkeletonData(false).FindAnimation("raise");
        return raise.Timelines.Find(timeline => timeline != null);
    }

    public static Host_Engine.Events.PointerInputModule PointerInputModule()
    {
        return InputModule() as Host_Engine.Events.PointerInputModule;
    }

    public static Host_Engine.AnimationState AnimationState()
    {
        var player = (ClipPlayer)SceneObject().AddComponent(typeof(ClipPlayer));
        player.AddClip(new AnimationClip(), "a");
        return player["a"];
    }

    public static Host_Engine.Audio.AudioMixer AudioMixer()
    {
        return (Host_Engine.Audio.AudioMixer)BuiltInResources.Load("sweep_mixer");
    }

    public static Host_Engine.Audio.AudioMixerGroup AudioMixerGroup() => AudioMixer().FindGroup("Master");

    public static Host_Engine.Audio.AudioMixerSnapshot AudioMixerSnapshot() => AudioMixer().FindSnapshot("Quiet");

    public static Host_Engine.Video.VideoClip VideoClip()
    {
        return (Host_Engine.Video.VideoClip)BuiltInResources.Load("sweep_film");
    }

    public static Avatar Avatar() => (Avatar)BuiltInResources.Load("sweep_rig");

    public static HumanDescription HumanDescription() => Avatar().description;

    public static HumanBone HumanBone() => HumanDescription().humanBones[0];

    public static SkeletonBone SkeletonBone() => HumanDescription().skeletonBones[0];

    public static Host_Engine.Networking.IFormSection FormSection()
    {
        var form = new Host_Engine.Networking.WebForm();
        form.AddField("a", "b");
        return form.sections[0];
    }

    public static Texture3D Texture3D() => new Texture3D(2, 2, 2, PixelFormat.R8);

    public static TypedTween_RectOffset_RectOffset_NoOptions RectOffsetTween()
    {
        var padding = new RectOffset();
        return (TypedTween_RectOffset_RectOffset_NoOptions)Tweens.To(() => padding, value => padding = value, new RectOffset(1, 2, 3, 4), 1);
    }

    public static TypedTween_Vector3_Path_PathOptions PathTween()
    {
        Vector3[] points = { Vector3.zero, new Vector3(1, 2, 0), new Vector3(3, 0, 1) };
        return SceneObject().transform.FollowPath(points, 1, PathType.CatmullRom, PathMode.Full3D, 10, null);
    }

    public static Host_Tweening.Options.PathOptions PathOptions() => PathTween().options;
}
