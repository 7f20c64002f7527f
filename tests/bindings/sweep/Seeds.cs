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

    public static JavaObject JavaObject()
    {
        return new JavaObject("java.lang.StringBuilder", "a");
    }

    public static JavaClass JavaClass()
    {
        return new JavaClass("java.lang.Runnable");
    }

    public static GameObject SceneObject()
    {
        GameObject parent = GameObject.Create("a");
        GameObject.Create("a").transform.SetParent(parent.transform);
        return parent;
    }
}
