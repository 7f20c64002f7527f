using Host_Engine;

/// <summary>
/// Well-made instances of types that made-up arguments would leave empty or not yield at all. The
/// sweep prefers these, and finds them by their result type.
/// </summary>
static class Seeds
{
    public static GameObject SceneObject()
    {
        GameObject parent = GameObject.Create("a");
        GameObject.Create("a").transform.SetParent(parent.transform);
        return parent;
    }
}
