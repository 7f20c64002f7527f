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
}
