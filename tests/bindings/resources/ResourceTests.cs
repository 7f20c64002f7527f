using System;
using Host;
using Host_Engine;
using Host_Korvalith;
using Host_QuietMarten.Util;

static class ResourceTests
{
    static ResourceFacade StartFacade()
    {
        ResourceFacade.instance.Initialize(new DefaultResourceInitConfig("Prefabs/", 1, 1));
        return ResourceFacade.instance;
    }

    static void Configurations()
    {
        var plain = new DefaultResourceInitConfig(null, 0, -5);
        Check.Equal(plain.prefabPathPrefix, "");
        Check.Equal(plain.releaseCheckInterval, 60f);
        Check.Equal(plain.unloadUnusedAssetsInterval, 180f);
        Check.Equal(plain.instanceQueueOneFrameLimit, 16);

        var bundles = new AssetBundleInitConfig("Prefabs/");
        Check.Equal(((DefaultResourceInitConfig)bundles).resourceMode, ResourceMode.AssetBundle);
        Check.That(bundles.unloadWhenDispose);
        Check.Fails("NullReference", () => ResourceFacade.instance.Initialize(bundles));
        Check.Fails("NullReference", () => ResourceFacade.instance.Initialize(null));
        Check.Fails("NullReference", () => new ResourceFacade().LoadPrefab("Hero"));
    }

    static void ACollectionRunsWithOrWithoutAMode()
    {
        int before = GC.CollectionCount(GC.MaxGeneration);
        ResourceFacade.GC(false);
        Check.Equal(GC.CollectionCount(GC.MaxGeneration), before + 1);
        StartFacade();
        ResourceFacade.GC(true);
        Check.Equal(GC.CollectionCount(GC.MaxGeneration), before + 2);
    }

    static void LoadsAndRequests()
    {
        ResourceFacade facade = StartFacade();
        TextAsset text = facade.LoadTextAsset("hello", "");
        Check.Equal(text.text, "héllo");
        Check.That(facade.LoadObject("hello", null, typeof(string), "") == text);
        Check.That(facade.LoadComponent("Hero", typeof(Transform)) is Transform);
        Check.That(facade.LoadMaterial("hello") == null);

        GameObject hero = null;
        Action<IAsyncResourceRequest> callback = done => hero = (GameObject)done.asset;
        IAsyncResourceRequest request = facade.LoadPrefabAsync("Hero");
        request.callback = callback;
        Check.That(ReferenceEquals(request.callback, callback));
        Check.Equal(request.id, "Prefabs/Hero");
        Check.That(!request.isDone && request.asset == null);
        Check.Step(2);
        Check.Equal(hero.name, "Hero(Clone)");
        Check.That(request.callback == null);

        facade.Unload(hero);
        Check.Step();
        Check.That(hero == null);
        Check.Fails("The target is not an array of bytes",
                    () => ResourceHelper.Copy(text.bytes, 0, null, 0, 1));
        Check.Fails($"The target of {text.bytes.Length} bytes has no {text.bytes.Length} bytes from offset 1",
                    () => ResourceHelper.Copy(text.bytes, 0, text.bytes, 1, text.bytes.Length));
    }

    static void Pool()
    {
        StartFacade();
        GameObjectPool2 pool = GameObjectPool2.instance;
        pool.Initialize(1, 10, 10);
        pool.Allocate("Hero", "Hero", 1);
        pool.Allocate(pool.Spawn("Hero", 0, true, null), "copies", 2);
        Check.Equal(pool.poolParent.childCount, 3);
        Check.Fails("nothing to instantiate", () => pool.Allocate(5, "number", 2));
        Check.Fails("nothing to spawn", () => pool.Spawn("other", 0, true, null));
        Check.That(pool.SpawnAsync(null, true) == null);

        IAsyncResourceRequest request = pool.SpawnAsync("copies", true);
        Check.Step();
        Check.Equal(pool.spawnCount, 2);
        pool.Recycle((GameObject)request.asset, true);
        Check.Equal(pool.spawnCount, 1);
        Check.Equal(new GameObjectPool2().spawnCount, 0);
    }

    static void EngineResources()
    {
        ResourceRequest request = BuiltInResources.LoadAsync("hello", typeof(TextAsset));
        Check.Step();
        var text = (TextAsset)request.asset;
        Check.Equal(text.bytes.Length, 6);
        Check.That(BuiltInResources.Load("hello", typeof(GameObject)) == null);
        Check.Equal(BuiltInResources.LoadAll("").Length, 2);

        BuiltInResources.UnloadAsset(text);
        Check.Fails("destroyed", () => Check.That(text.text == null));
    }
}
