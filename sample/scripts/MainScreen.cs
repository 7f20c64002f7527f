using Host_Engine;
using Host_Engine.UI;
using Host_Korvalith;

/// <summary>The one screen: a title, a status line, a progress bar and a button to quit.</summary>
class MainScreen
{
    readonly Text status;
    readonly Image bar;

    public MainScreen(string title)
    {
        Root = ResourceFacade.instance.LoadPrefab("MainScreen").transform;
        status = Find<Text>("Status");
        bar = Find<Image>("Bar/Fill");
        Find<Text>("Title").text = title;
        Find<Button>("Quit").onClick.AddListener(Application.Quit);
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
        bar.fillAmount = fraction;
    }

    T Find<T>(string path) where T : Component
    {
        return (T)Root.Find(path).GetComponent(typeof(T));
    }
}
