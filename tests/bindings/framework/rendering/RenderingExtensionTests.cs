using Host_Engine;
using Host_Korvalith;
using Host_Korvalith.Rendering;

static class RenderingExtensionTests
{
    static void Mist()
    {
        Check.That(MistComponent.instance == null);
        GameObject.Create("Mist").AddComponent(typeof(MistComponent));
        var map = new MistMaskData
        {
            mapSizeX = 10, mapSizeZ = 8,
            mapOffsetX = 1, mapOffsetZ = 2,
            mapSizeScaleX = 2, mapSizeScaleZ = 4,
        };
        MistComponent.instance.ResetMist(map, 1);
        // The mask has a border of three cells around the record's 10 by 8.
        Texture mask = Shader.GetGlobalTexture("_MistMaskTex");
        Check.Equal(mask.width, 16);
        Check.Equal(mask.height, 14);

        Vector2Int cell = MistComponent.instance.GetMistCoordByPositionWS(new Vector3(6, 0, 7));
        Check.Equal(MistComponent.instance.GetPositionWSByMistCoord(cell), new Vector3(5, 0, 6));
    }

    static void Fade()
    {
        string heard = "";
        OverlayBackground.Tween(0.5f, 0.25f, true, true, (active, done) => heard += $"{active} {done}");
        Check.Step(20);
        Check.Equal(heard, "True True");
        Check.Near(OverlayBackground.Intensity, 0.5);
    }

    static void Quality()
    {
        RuntimeQualitySettings.SetPipelineAssetValue("renderScale", 0.5f);
        RuntimeQualitySettings.SetPipelineAssetValue("unknown", 1);
        Check.Equal(RuntimeQualitySettings.GetPipelineAssetValue("unknown"), null);
        Check.Fails("InvalidCastException: Cannot cast System.String to System.Single",
                    () => RuntimeQualitySettings.SetPipelineAssetValue("renderScale", "half"));

        RenderQualitySetting.SwitchQualityLevel(EnQualityLevel.Low, true);
        Check.That(RenderQualitySetting.IsLowDevice);
        Check.Equal(RuntimeQualitySettings.GetPipelineAssetValue("renderScale"), 0.5f);
        RuntimeQualitySettings.SyncCurrentSettingField();
        Check.Equal(RuntimeQualitySettings.GetPipelineAssetValue("renderScale"), 1f);
    }
}
