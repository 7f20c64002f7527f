using System;
using Host;
using Host_Engine;
using Host_Korvalith;
using Progress = Host_Korvalith.ResourceUpdateManager.UpdateProgressContext;
using UpdateResult = Host_Korvalith.ResourceUpdateManager.UpdateResult;

/// <summary>
/// Asks the content server for its latest version and downloads that if it is newer. New scripts
/// take effect through a reset of the host.
/// </summary>
class Updater
{
    static readonly string Server = Environment.GetEnvironmentVariable("SAMPLE_CONTENT_SERVER");

    readonly MainScreen screen;
    readonly Action whenUpToDate;

    public Updater(MainScreen screen, Action whenUpToDate)
    {
        this.screen = screen;
        this.whenUpToDate = whenUpToDate;
    }

    public static string StoreFolder => Application.persistentDataPath + "/RemoteAssets";

    public void Start()
    {
        if (Server == null)
            OnComplete(UpdateResult.Failed, "SAMPLE_CONTENT_SERVER is not set");
        else
            WWWRequest.Get(Server + "/latest.txt", OnLatestVersion);
    }

    void OnLatestVersion(WWWResponse response)
    {
        if (!response.IsSuccess)
        {
            OnComplete(UpdateResult.Failed, response.error);
            return;
        }
        string[] versionAndCatalogue = response.www.downloadHandler.text.Split();

        // The zeros and the null choose the defaults: slots, attempts and the order of versions.
        ResourceUpdateManager manager = ResourceUpdateManager.instance;
        string data = Application.persistentDataPath;
        manager.Configure(Server, data, data, SaveCatalogue, 0, 0, null);
        manager.Start(AssetConfig.defaultConfig, versionAndCatalogue[0],
                      Server + versionAndCatalogue[1], OnProgress, OnComplete);
    }

    static void SaveCatalogue(AssetConfig catalogue)
    {
        AssetConfig.UpdateDefault(catalogue, StoreFolder);
    }

    void OnProgress(Progress progress)
    {
        screen.Say($"Updating: {progress.downloadedBytes} of {progress.totalBytes} bytes");
        screen.ShowProgress((float)progress.downloadedBytes / progress.totalBytes);
    }

    void OnComplete(UpdateResult result, string error)
    {
        if (result == UpdateResult.Success)
        {
            screen.Say("Updated; resetting the host");
            HostGame.Reset();
            return;
        }
        screen.Say(result == UpdateResult.None ? "Nothing to update" : $"No update: {error}");
        whenUpToDate();
    }
}
