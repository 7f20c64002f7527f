using System;
using System.Collections;
using System.Globalization;
using System.Linq;
using System.Runtime.CompilerServices;

/// <summary>Holds the host's types against the script runtime's own.</summary>
class Oracle : IDisposable
{
    const string Failure = "<fails>";
    string differences = "";

    public Oracle()
    {
        CultureInfo.CurrentCulture = CultureInfo.InvariantCulture;
    }

    /// <summary>What the differences that follow are about.</summary>
    public object Case { get; set; }

    /// <summary>Both must give the same text, or both must fail.</summary>
    public void Same(Func<object> host, Func<object> own, [CallerLineNumber] int line = 0)
    {
        object result = host();
        string actual = Check.TakeFailures() == "" ? Text(result) : Failure;
        string expected;
        try { expected = Text(own()); }
        catch (Exception) { expected = Failure; }
        if (actual != expected && differences.Length < 6000)
            differences += $"\nline {line}, {Case}: expected {expected} but got {actual}";
    }

    public void Alike(Action host, Action own, [CallerLineNumber] int line = 0)
    {
        Same(() => { host(); return null; }, () => { own(); return null; }, line);
    }

    public void Dispose()
    {
        Check.Equal(differences, "");
    }

    static string Text(object value)
    {
        if (value is IEnumerable items && !(value is string))
            return string.Join("|", items.Cast<object>().Select(Text));
        return value?.ToString().Replace("\0", "\\0") ?? "null";
    }
}
