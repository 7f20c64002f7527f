using Host;
using Host_Korvalith;

static class UpdateTests
{
    static WWWResponse response;
    static string body;

    static void Update(string server, string cataloguePath, string data)
    {
        var manager = new ResourceUpdateManager { timeout = 0 };
        manager.Configure(server, data, data,
                          catalogue => AssetConfig.UpdateDefault(catalogue, manager.storagePath),
                          0, 0, (a, b) => string.CompareOrdinal(a, b));

        ulong downloaded = 0;
        ResourceUpdateManager.UpdateResult? result = null;
        manager.Start(AssetConfig.defaultConfig, "2", server + cataloguePath,
                      progress => downloaded = progress.downloadedBytes,
                      (outcome, error) => result = outcome);
        while (result == null)
            Check.Step();

        Check.Equal(result, ResourceUpdateManager.UpdateResult.Success);
        Check.Equal(downloaded, 5UL);
        AssetNode node = AssetConfig.defaultConfig.resList["a.txt"];
        Check.Equal(CommonUtil.GetFileMD5(manager.storagePath + "/" + node.url), node.md5);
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
        Check.Fails("", () => CommonUtil.CreateXYPlaneMesh(1, 2, null, null, null, true));
        CommonUtil.DEFAULT_TRIANGLES = CommonUtil.DEFAULT_INVERT_TRIANGLES;
        Check.Equal(CommonUtil.CreateXYPlaneMesh(1, 2, null, null, null, true).name, "ScriptedMesh");
    }
}
