using System;
using Host;
using Host_Engine;
using KR_Mono;

/// <summary>A game that writes what happens to it into the memory value "trace".</summary>
public static class GameLaunch
{
#if UPDATED
    const int Version = 2;
#else
    const int Version = 1;
#endif

    static void Note(string text)
    {
        HostGame.SetMemoryValue("trace", HostGame.GetMemoryValue("trace") + text + ";");
    }

    public static void Initialize(GameObject host, HostGame.LaunchContext context)
    {
        Note($"version {Version} in process {HostGame.GetMemoryValue("GameProcessID")}");
        HostGame.SetMemoryValue("context", string.Join(" ",
            host.name, context.packageGameVer, context.packageMetaVer, context.packageLocaleVer,
            context.gameSceneName, context.forceBundleMode, context.forceHotUpdate,
            context.releaseEnv, context.buildPack));
        UniqueMonoEventListener.instance.scriptOnApplicationQuit = () => Note("quit");
    }

    public static void Start(GameObject host)
    {
        Note("start");
        Console.WriteLine("started");
        var exitCode = Environment.GetEnvironmentVariable("WITNESS_EXIT_CODE");
        if (exitCode != null) Application.Quit(int.Parse(exitCode));
    }

    // The tests call the rest.

    static int Add(int left, int right) => left + right;

    static int NoteThroughTheHostAndCountKeys()
    {
        ScriptFacade.instance.InvokeStaticMethod("ScriptProj", "", "GameLaunch", "Note", "relayed");
        return HostGame.GetMemoryKeys().Length;
    }

    static void ResetTwice()
    {
        HostGame.Reset();
        HostGame.Reset();
    }

    // As a game does that starts its lifecycle afresh, and saves when it quits.
    static void RestartTheLifecycle()
    {
        UniqueMonoEventListener.ClearAll();
        UniqueMonoEventListener.instance.scriptOnApplicationQuit = () => Note("saved");
    }

    static void CleanUpInTheNextUpdate()
    {
        UniqueMonoEventListener.instance.scriptOnUpdate = time =>
        {
            ScriptFacade.instance.Cleanup();
            Note($"still here in frame {time.frameCount}, after {time.deltaTime * 64}/64 s");
        };
    }

    static void Follow(GameObject followed)
    {
        MonoEventListener.Get(followed).onDestroy = gone => Note($"{gone.name} destroyed");
        Action tick = () => Note("tick");
        UIUpdateEventListener ticker = UIUpdateEventListener.Get(followed);
        ticker.updateEvent += tick;
        ticker.updateEvent += tick;
        ticker.updateEvent -= tick;
    }

    [NativeName("AndroidKeyboard")]
    class Keyboard : HostObject
    {
        Keyboard() : base(default(Unbound))
        {
        }
    }

    static string TypeOnTheKeyboard(string text)
    {
        object keyboard = new ReflectedMethod(typeof(Keyboard), "get_instance").Invoke(null);
        new ReflectedMethod(typeof(Keyboard), "set_Text", typeof(string)).Invoke(keyboard, text);
        return (string)new ReflectedMethod(typeof(Keyboard), "get_Text").Invoke(keyboard);
    }

    static bool SurvivesEndlessRecursion()
    {
        try
        {
            return Recurse(0) < 0;
        }
        catch (StackOverflowException)
        {
            return true;
        }
    }

    static int Recurse(int depth) => Recurse(depth + 1) + Recurse(depth + 2);
}
