using Host;
using Host_Engine;
using Host_Korvalith;

/// <summary>
/// Where the host hands over to the game: at the first start, and after each reset.
/// </summary>
public static class GameLaunch
{
    public static void Initialize(GameObject host, HostGame.LaunchContext context)
    {
        Log.Info($"Scripts of version {Game.Version} start in package {context.packageGameVer}");
        LoadFromBundles();
    }

    public static void Start(GameObject host)
    {
        var screen = new MainScreen($"Korvalith sample, version {Game.Version}");
        new Updater(screen, whenUpToDate: () => Game.Play(screen)).Start();
    }

    /// <summary>A downloaded bundle is preferred to the package's own.</summary>
    static void LoadFromBundles()
    {
        var bundles = new AssetBundleInitConfig("Prefabs/") { config = AssetConfig.defaultConfig };
        bundles.AddBundleSearchPath(Updater.StoreFolder, false);
        bundles.AddBundleSearchPath("", true);
        ResourceFacade.instance.Initialize(bundles);
    }
}
