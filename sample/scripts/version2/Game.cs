using Host_Engine;
using Host_Korvalith;
using Host_Skeletal.Scene;
using Host_Tweening;

/// <summary>The game as the content server has it: it lets a downloaded card pop up.</summary>
static class Game
{
    public const int Version = 2;

    public static void Play(MainScreen screen)
    {
        Transform card = ResourceFacade.instance.LoadPrefab("NewsCard").transform;
        card.SetParent(screen.Root, false);
        card.localScale = Vector3.zero;
        screen.Say("Version 2 loaded its card from a downloaded bundle");

        var robot = (UISkeleton)card.Find("Robot").GetComponent(typeof(UISkeleton));
        robot.AnimationState.Play(0, "wave", true);

        Ornaments.AddAtlasSprite(new Vector3(-6.6f, 0.9f, 0));
        Ornaments.AddTintedCube(new Vector3(6.6f, 0.9f, 0), new Color(0.95f, 0.4f, 0.35f, 1));

        VirtualTweens.Float(0, 1, 0.5f, fraction =>
        {
            card.localScale = Vector3.one * fraction;
            screen.ShowProgress(fraction);
        }).OnComplete(Application.Quit);
    }
}
