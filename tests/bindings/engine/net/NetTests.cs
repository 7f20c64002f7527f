using Host_Engine.Networking;
using Host_System.Collections.Generic;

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

    static void ReachAddressesFormsAndContent(string url)
    {
        WebRequest request = WebRequest.Get(new Host_System.Uri(url));
        Check.Equal(request.method, WebRequest.kHttpVerbGET);
        Check.Equal(request.uri.ToString(), url);
        Finish(request);
        Check.Equal(BufferDownloadHandler.GetContent(request), "hello");
        Check.Equal(request.downloadHandler.nativeData.Length, 5);
        Check.Equal(request.downloadHandler.error, null);

        var form = new WebForm();
        form.AddBinaryData("blob", new byte[] { 1 });
        form.AddBinaryData("named", new byte[] { 2 }, "two.bin");
        form.AddField("count", 3);
        Check.That(form.headers["Content-Type"].StartsWith("multipart/form-data; boundary="));
        Check.Equal(form.sections[1].fileName, "two.bin");
        Check.Equal(form.sections[0].contentType, "application/octet-stream");

        var fields = new Dictionary_string_string();
        fields["a"] = "b c";
        byte[] body = WebRequest.SerializeSimpleForm(fields).ToArray();
        Check.Equal(System.Text.Encoding.ASCII.GetString(body), "a=b%20c");
        Check.Equal(WebRequest.GenerateBoundary().Length, 40);
    }
}
