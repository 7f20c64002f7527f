using Host;
using Host_Korvalith;
using Host_System.Collections.Generic;

static class UpdateTests
{
    static WWWResponse response;
    static string body;

    static void Update(string server, string cataloguePath, string data)
    {
        Check.Equal(RunUpdate(server, "2", cataloguePath, data, false),
                    ResourceUpdateManager.UpdateResult.Success);
        Check.Equal(downloaded, 5UL);
        AssetNode node = AssetConfig.defaultConfig.resList["a.txt"];
        Check.Equal(CommonUtil.GetFileMD5(storagePath + "/" + node.url), node.md5);
    }

    static void UpdateOntoAFullDisk(string server, string version, string cataloguePath,
                                    string data)
    {
        Check.Equal(RunUpdate(server, version, cataloguePath, data, true),
                    ResourceUpdateManager.UpdateResult.Failed);
        Check.That(error.Contains("The new catalogue was not saved"));
    }

    static void DownloadWithoutACrc(string server, string cataloguePath, string data)
    {
        AssetConfig catalogue = AssetConfig.LoadFromDisk(cataloguePath);
        // The server's file is not the one that the catalogue gives a CRC-32 for.
        catalogue.resList["a.txt"].crc32 = 0;
        var preload = new HashSet_string();
        preload.Add("a.txt");
        var servers = new List_string();
        servers.Add(server);
        ResourceDownloadManager.instance.Init(preload, catalogue, servers, data, data + "/temp");
        ResourceDownloadManager.instance.DownloadAll();
    }

    static ulong downloaded;
    static string error;
    static string storagePath;

    static ResourceUpdateManager.UpdateResult? RunUpdate(string server, string version,
                                                         string cataloguePath, string data,
                                                         bool diskIsFull)
    {
        var manager = new ResourceUpdateManager { timeout = 0 };
        manager.Configure(server, data, data, catalogue =>
        {
            // The failure is logged, and the callback returns as if the catalogue were saved.
            if (diskIsFull)
                Check.Fails("No space left", () => AssetConfig.UpdateDefault(catalogue, storagePath));
            else
                AssetConfig.UpdateDefault(catalogue, storagePath);
        }, 0, 0, (a, b) => string.CompareOrdinal(a, b));
        storagePath = manager.storagePath;

        ResourceUpdateManager.UpdateResult? result = null;
        manager.Start(AssetConfig.defaultConfig, version, server + cataloguePath,
                      progress => downloaded = progress.downloadedBytes,
                      (outcome, text) => { result = outcome; error = text; });
        while (result == null)
            Check.Step();
        return result;
    }

    static void Get(string url)
    {
        WWWRequest.Get(url, given => { response = given; body = given.www.downloadHandler.text; });
    }

    static string BodyOnceReleased()
    {
        return response != null && response.www == null ? body : null;
    }

    static void UseTheUtilities()
    {
        Check.Equal(CommonUtil.SplitStringToVector3("1|2|3", CommonUtil.lineSeparator).z, 3f);
        Check.Fails("NullReference", () => Check.Equal(CommonUtil.GetIntValue(null, "key", 7), 0));

        CommonUtil.DEFAULT_TRIANGLES = new[] { 0, 1, 4 };
        Check.Fails("ArgumentException: An index names no vertex",
                    () => CommonUtil.CreateXYPlaneMesh(1, 2, null, null, null, true));
        CommonUtil.DEFAULT_TRIANGLES = CommonUtil.DEFAULT_INVERT_TRIANGLES;
        Check.Equal(CommonUtil.CreateXYPlaneMesh(1, 2, null, null, null, true).name, "ScriptedMesh");

        // A type that the host lacks is one mistake, reported once.
        var scene = Host_Engine.GameObject.Create("scene");
        Check.Fails("in host project",
                    () => Check.Equal(CommonUtil.FindInParent(typeof(UpdateTests), scene), null));
        Check.Fails("in host project", () =>
            Check.Equal(GameObjectExtension.GetComponentOrAdd(scene, typeof(UpdateTests)), null));
    }
}
