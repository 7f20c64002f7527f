using System;
using System.Runtime.CompilerServices;

/// <summary>Assertions for the C# tests, and their hold on the engine that they run in.</summary>
static class Check
{
    public static void That(bool condition, [CallerLineNumber] int line = 0)
    {
        if (!condition)
            Fail("the condition is false", line);
    }

    public static void Equal<T>(T actual, T expected, [CallerLineNumber] int line = 0)
    {
        if (!Equals(actual, expected))
            Fail($"expected {(object)expected ?? "null"} but got {(object)actual ?? "null"}", line);
    }

    public static void Near(double actual, double expected, double tolerance = 1e-3,
                            [CallerLineNumber] int line = 0)
    {
        if (!(Math.Abs(actual - expected) <= tolerance))
            Fail($"expected about {expected} but got {actual}", line);
    }

    /// <summary>The action must make the host log exactly one failure, containing the text.</summary>
    public static void Fails(string text, Action action, [CallerLineNumber] int line = 0)
    {
        string earlier = TakeFailures();
        if (earlier != "")
            Fail($"something failed before this: {earlier}", line);
        action();
        string logged = TakeFailures();
        if (logged.Split('\f').Length != 2 || !logged.Contains(text))
            Fail($"expected one failure with \"{text}\" but got \"{logged}\"", line);
    }

    /// <summary>The action must throw a T whose message contains the text.</summary>
    public static void Throws<T>(string text, Action action, [CallerLineNumber] int line = 0)
        where T : Exception
    {
        try
        {
            action();
        }
        catch (T thrown)
        {
            if (!thrown.Message.Contains(text))
                Fail($"expected \"{text}\" but the exception says \"{thrown.Message}\"", line);
            return;
        }
        Fail($"expected {typeof(T).Name} with \"{text}\" but nothing was thrown", line);
    }

    /// <summary>Runs frames of 1/64 second.</summary>
    [MethodImpl(MethodImplOptions.InternalCall)]
    public static extern void Step(int frames = 1);

    /// <summary>The errors and exceptions logged so far, each ending in a form feed. Clears the log.</summary>
    [MethodImpl(MethodImplOptions.InternalCall)]
    public static extern string TakeFailures();

    static void Fail(string message, int line)
    {
        throw new Exception($"line {line}: {message}");
    }
}
