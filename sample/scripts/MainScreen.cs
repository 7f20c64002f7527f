using Host;
using Host_Engine;
using Host_Engine.UI;
using Host_Korvalith;

/// <summary>
/// The one screen. Its canvas and title come from a template; the status line, the progress bar
/// and the button to quit are built here.
/// </summary>
class MainScreen
{
    readonly Text status;
    readonly LoadingComponent bar;

    public MainScreen(string title)
    {
        AddCamera();
        Root = ResourceFacade.instance.LoadPrefab("MainScreen").transform;
        ((Text)Root.Find("Title").GetComponent(typeof(Text))).text = title;
        status = AddLabel(Row("Status", -85, 860, 40), "", 22, new Color(0.7f, 0.75f, 0.85f, 1));
        bar = AddBar(Row("Bar", -125, 640, 16));
        AddButton(Row("Quit", -200, 200, 56), "Quit").onClick.AddListener(Application.Quit);
    }

    public Transform Root { get; }

    /// <summary>Shows the line, and writes it to the log too.</summary>
    public void Say(string line)
    {
        status.text = line;
        Log.Info(line);
    }

    public void ShowProgress(float fraction)
    {
        bar.SetCurrentProgress(fraction);
    }

    static void AddCamera()
    {
        var camera = Add<Camera>(GameObject.Create("Camera").transform);
        camera.orthographic = true;
        camera.backgroundColor = new Color(0.09f, 0.11f, 0.17f, 1);
        camera.transform.position = new Vector3(0, 0, -10);
    }

    static Text AddLabel(RectTransform place, string text, int size, Color color)
    {
        var label = Add<Text>(place);
        label.text = text;
        label.fontSize = size;
        label.color = color;
        label.alignment = Alignment.MiddleCenter;
        return label;
    }

    static LoadingComponent AddBar(RectTransform place)
    {
        Add<Image>(place).color = new Color(0.2f, 0.24f, 0.34f, 1);
        var loading = Add<LoadingComponent>(place);
        loading.progress = Add<Image>(Over(place, "Fill"));
        loading.progress.kind = Image.Kind.Filled;
        loading.progress.color = new Color(0.3f, 0.8f, 0.55f, 1);
        loading.ResetProgress();
        return loading;
    }

    static OGUIButtonEx AddButton(RectTransform place, string caption)
    {
        var face = Add<Image>(place);
        var button = Add<OGUIButtonEx>(place);
        face.color = button.normalColor = new Color(0.25f, 0.45f, 0.9f, 1);
        button.pressColor = new Color(0.2f, 0.35f, 0.7f, 1);
        AddLabel(Over(place, "Caption"), caption, 26, Color.white);
        return button;
    }

    RectTransform Row(string name, float y, float width, float height)
    {
        RectTransform row = RectTransform.Create(name, Root);
        row.anchoredPosition = new Vector2(0, y);
        row.sizeOffset = new Vector2(width, height);
        return row;
    }

    static RectTransform Over(RectTransform parent, string name)
    {
        RectTransform child = RectTransform.Create(name, parent);
        child.FillParent();
        return child;
    }

    static T Add<T>(Component beside) where T : Component
    {
        return (T)beside.gameObject.AddComponent(typeof(T));
    }
}
