using Host_Engine;

/// <summary>Component set-up for the C# tests that run against the engine's script interface.</summary>
static class Components
{
    /// <summary>The mirror has no generic form of AddComponent: this is it.</summary>
    public static T Add<T>(GameObject owner) where T : Component
    {
        return (T)owner.AddComponent(typeof(T));
    }
}
