using Host_Engine;

/// <summary>The game as the package has it. It is only played when the update fails.</summary>
static class Game
{
    public const int Version = 1;

    public static void Play(MainScreen screen)
    {
        screen.Say("Version 1 has nothing more to show");
        Application.Quit();
    }
}
