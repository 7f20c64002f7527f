using Host_Toys;

// Compiled with its symbols; the test of the logged frames names lines 10 and 11.
static class HostFailure
{
    static void FromAScript()
    {
        Check.Fails("too late", () =>
        {
            var label = new Label("x");
            label.RenameAndFail("y");
        });
    }

    // One call that fails every frame, then another.
    static void Repeatedly()
    {
        for (int frame = 0; frame < 5; frame++)
            Check.Fails("too late", () => new Label("x").RenameAndFail("y"));
        int coins = 1;
        Check.Fails("lost", () => Shop.Lose(ref coins));
    }
}
