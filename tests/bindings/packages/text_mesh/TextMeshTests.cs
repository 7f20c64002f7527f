using Host_Engine;
using Host_Engine.Events;
using Host_TextMesh;
using Host_UIParticles.Effects;

static class TextMeshTests
{
    static TextField field;
    static string heard;

    static T Add<T>() where T : Component
    {
        return (T)GameObject.Create(typeof(T).Name).AddComponent(typeof(T));
    }

    static void FocusAField()
    {
        Add<EventSystem>();
        Check.Step();
        field = Add<TextField>();
        field.label = Add<UILabel>();
        field.validator = (text, position, typed) => char.IsDigit(typed) ? '\0' : char.ToUpper(typed);
        field.onValueChanged.AddListener(text => heard += text + " ");
        field.onSubmit.AddListener(text => heard += "submitted");
        field.Activate();
    }

    static void CheckWhatWasTyped()
    {
        Check.Equal(heard, "A AB submitted");
        Check.Equal(field.label.text, "AB");
    }

    static void MoveVertices()
    {
        var label = Add<UILabel>();
        label.beforeDrawing += info => info.meshes[0].positions[0] = new Vector3(7, 8, 0);
        label.SetText("{0:0.0}", 2.5f);
        Check.Step();
        Check.Equal(label.GetParsedText(), "2.5");
        Check.Equal(label.textInfo.characters[1].character, '.');
        Check.Near(label.mesh.vertices[0].x, 7);
    }

    static void UseAssets()
    {
        FontAsset font = FontAsset.Create(Font.Default());
        string missing;
        Check.That(!font.TryAddCharacters("a\U0010FFFF", out missing, false));
        Check.Equal(missing, "\U0010FFFF");
        Check.That(font.characterLookup.ContainsKey('a'));

        CreationSettings settings = font.creationSettings;
        settings.padding = 5;
        Check.Equal(font.creationSettings.padding, 1);
        font.creationSettings = settings;
        Check.Equal(font.creationSettings.padding, 5);

        Label.fontRequested += (hash, name) => name == "other" ? font : null;
        Check.That(Add<UILabel>().LayOut("a<font=other>b").characters[1].font == font);
    }

    static void PlayParticles()
    {
        var graphic = Add<ParticleGraphic>();
        graphic.SetEffectFromTemplate(Add<ParticleSystem>().gameObject);
        graphic.Pause();
        Check.That(graphic.systems[0].isPaused);
        graphic.Play();
        Check.That(graphic.systems[0].isPlaying);
    }
}
