using System;
using System.Collections;

static class Check
{
    public static void Equal(object actual, object expected)
    {
        if (!Equals(actual, expected))
            throw new Exception($"Expected {expected ?? "null"} but got {actual ?? "null"}");
    }

    public static void Same(object actual, object expected) =>
        Equal(ReferenceEquals(actual, expected), true);

    public static void Holds(IEnumerable items, string expected) => Equal(Join(items), expected);

    public static string Join(IEnumerable items)
    {
        var texts = new ArrayList();
        foreach (object item in items)
            texts.Add(item ?? "");
        return string.Join(",", texts.ToArray());
    }
}
