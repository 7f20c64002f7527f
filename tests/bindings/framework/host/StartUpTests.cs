using System;
using System.Runtime.InteropServices;
using Host;
using Host_Engine;
using Ext = Host.AndroidJavaObjectExt;

static class StartUpTests
{
    /// <summary>A flag whose byte is neither 0 nor 1, as a script's memory can hold.</summary>
    [StructLayout(LayoutKind.Explicit)]
    struct OddFlag
    {
        [FieldOffset(0)] public byte raw;
        [FieldOffset(0)] public bool flag;
    }

    static string heard;

    static void TheLaunchContextStartsEmptyAndKeepsWhatItIsGiven()
    {
        var context = new HostGame.LaunchContext();
        Check.Equal(context.packageGameVer, null);
        Check.Equal(context.gameSceneName, null);
        Check.That(!context.forceBundleMode && !context.forceHotUpdate);
        Check.That(!context.releaseEnv && !context.buildPack);

        context.packageMetaVer = "1.0.1";
        context.forceHotUpdate = new OddFlag { raw = 2 }.flag;
        Check.Equal(context.packageMetaVer, "1.0.1");
        Check.Equal(new OddFlag { flag = context.forceHotUpdate }.raw, (byte)1);
        context.forceHotUpdate = false;
        Check.That(!context.forceHotUpdate);
    }

    static void TheMemoryStoreAnswersForEachKey()
    {
        Check.Equal(HostGame.GetMemoryValue("never stored"), null);
        HostGame.SetMemoryValue("key", "value");
        HostGame.SetMemoryValue("nothing", null);
        Check.Equal(HostGame.GetMemoryValue("key"), "value");
        Check.That(HostGame.HasMemoryValue("nothing"));
        Check.Equal(HostGame.GetMemoryValue("nothing"), null);
        Check.That(Array.IndexOf(HostGame.GetMemoryKeys().ToArray(), "key") >= 0);
        Check.That(HostGame.DeleteMemoryValue("key"));
        Check.That(!HostGame.DeleteMemoryValue("key") && !HostGame.HasMemoryValue("key"));
        Check.Fails("ArgumentNull", () => HostGame.SetMemoryValue(null, "value"));
    }

    static void Hear(GameObject go, int number)
    {
        heard = $"{go.name} {number}";
    }

    static void HearNothing()
    {
        heard = "nothing";
    }

    static void TheFacadeHandsOnHostValues()
    {
        string scripts = typeof(StartUpTests).Assembly.GetName().Name;
        ScriptFacade facade = ScriptFacade.instance;
        Check.That(facade == ScriptFacade.instance && facade != new ScriptFacade());

        GameObject sent = GameObject.Create("sent");
        facade.InvokeStaticMethod(scripts, "", "StartUpTests", "Hear", sent, 7);
        Check.Equal(heard, "sent 7");
        facade.InvokeStaticMethod(scripts, "", "StartUpTests", "HearNothing", null);
        Check.Equal(heard, "nothing");
    }

    static void TheOutOfPackageListCanBeReplaced()
    {
        var delivered = OutOfPackageAssets.list;
        Check.Equal(delivered.Count, 62);
        const string first = "Assets/BundleResources/Prefabs/BattleNew/Hero/zhf_lod.prefab";
        Check.That(delivered.Contains(first));
        OutOfPackageAssets.list = null;
        Check.Equal(OutOfPackageAssets.list, null);
        OutOfPackageAssets.list = delivered;
        Check.That(OutOfPackageAssets.list == delivered);
    }

    static string[] TakeReports()
    {
        var helper = new JavaClass("com.tallowbay.util.TBAndroidOrreryHelper");
        return Ext.CallStaticReturnStringArray(helper, "takeReports", new object[0]);
    }

    static void TheAndroidSideHearsTheScripts()
    {
        TakeReports();
        Host_Korvalith.ExceptionHandler.Handler("from a script", "its stack");
        AndroidUtil.ReportException("and again", null);
        Check.Equal(string.Join("|", TakeReports()), "from a script\nits stack|and again\nnull");

        Check.Equal(AndroidUtil.GetPackageName(), "com.tallowbay.korvalith");
        Check.Fails("key", () => AndroidUtil.SetSharedPreference(null, "value"));

        // The arguments keep their order and their types: a text, then an int.
        AndroidUtil.CallStatic("java.lang.Integer", "parseInt", "ff", 16);
        Check.Fails("NumberFormatException",
                    () => AndroidUtil.CallStatic("java.lang.Integer", "parseInt", "zz", 16));
        Check.Fails("parseInt",
                    () => AndroidUtil.CallStatic("java.lang.Integer", "parseInt", 16, "ff"));
    }
}
