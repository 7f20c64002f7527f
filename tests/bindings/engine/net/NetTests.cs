using Host_Engine.Networking;

static class NetTests
{
    static void Finish(WebRequest request)
    {
        bool completed = false;
        request.Send().completed += operation => completed = true;
        while (!completed)
            Check.Step();
    }

    static void Get(string url)
    {
        WebRequest request = WebRequest.Get(url);
        request.SetRequestHeader("Range", "bytes=2-");
        Finish(request);
        Check.Equal(request.responseCode, 206L);
        Check.Equal(request.error, null);
        Check.Equal(request.downloadHandler.text, "llo");
        Check.Fails("already been sent", () => request.url = "elsewhere");

        request.Dispose();
        Check.That(request.downloadHandler.data == null);
    }

    static void PostAForm(string url)
    {
        var form = new WebForm();
        form.AddFile("save", new byte[] { 65, 66 }, null, null);
        form.AddFile("empty", null, "none.txt", "text/plain");
        Check.Equal(form.sections[0].fileName, "save");
        Check.That(form.sections[1].sectionData == null);
        Finish(WebRequest.Post(url, form.sections));
    }
}
