using System;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using Host_Engine;
using Host_Korvalith;
using Host_System.Collections.Generic;
using KR_Mono;

static class ListTests
{
    /// <summary>A host delegate of the function from a string to a boolean.</summary>
    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern Host_System.Func_String_Boolean_Adapter HostTextTest();

    static void EngineObjectsThatAreDestroyedReadAsNull()
    {
        var objects = new List_GameObject();
        GameObject kept = GameObject.Create("kept"), lost = GameObject.Create("lost");
        objects.Add(lost);
        objects.Add(kept);
        objects.Add(lost);
        EngineObject.DestroyImmediate(lost);

        Check.Equal(objects.Count, 3);
        Check.That(ReferenceEquals(objects[0], null));
        Check.That(ReferenceEquals(objects[1], kept));
        Check.That(ReferenceEquals(objects.Find(each => true), null));
        Check.That(ReferenceEquals(objects.FindLast(each => true), null));
        Check.Equal(objects.FindIndex(each => ReferenceEquals(each, null)), 0);
        Check.Equal(objects.FindAll(each => !ReferenceEquals(each, null)).Count, 1);
        Check.That(ReferenceEquals(objects.ToArray()[1], kept));
    }

    static void ElementsOfAnotherClassArriveAsNull()
    {
        var nodes = new List_AssetNode();
        var forged = (AssetNode)FormatterServices.GetUninitializedObject(typeof(AssetNode));
        typeof(HostObject).GetMethod("View", BindingFlags.Instance | BindingFlags.NonPublic)
            .Invoke(forged, new object[] { new List_int() });
        nodes.Add(forged);
        nodes.Add(null);
        nodes.Add(new AssetNode { url = "a" });
        Check.Equal(nodes.Count, 3);
        Check.That(nodes[0] == null && nodes[1] == null);
        Check.Equal(nodes[2].url, "a");
        Check.Equal(nodes.IndexOf(null), 0);
    }

    static void BoxedRecordsCrossAsNewCopies()
    {
        var clip = new AnimationClip { name = "walk" };
        var pairs = new List_KeyValuePair_AnimationClip_AnimationClip();
        pairs.Add(new KeyValuePair_AnimationClip_AnimationClip(clip, null));
        Check.Fails("Object reference", () => pairs.Add(null));
        Check.Equal(pairs.Count, 1);

        var first = pairs[0];
        var second = pairs[0];
        Check.That(!ReferenceEquals(first, second) && first.HostHandle != second.HostHandle);
        Check.That(ReferenceEquals(first.Key, clip) && second.Value == null);
        Check.That(pairs.Contains(first));
        Check.Equal(pairs.FindIndex(pair => pair.Key == clip), 0);
        Check.Fails("Object reference", () => Check.That(!pairs.Contains(null)));
    }

    static void ResultsAreNewListsAndMissesAreZero()
    {
        var numbers = new List_int();
        var none = numbers.FindAll(each => true);
        Check.That(none != null && none.Count == 0 && !ReferenceEquals(none, numbers));

        for (int i = 0; i < 5; ++i)
            numbers.Add(i * 10);
        var range = numbers.GetRange(1, 2);
        range[0] = -1;
        range.Add(7);
        Check.That(range.HostHandle != numbers.HostHandle);
        Check.Equal(string.Join(",", numbers.ToArray()), "0,10,20,30,40");
        Check.Equal(string.Join(",", range.ToArray()), "-1,20,7");
        Check.Equal(numbers.Find(each => each > 100), 0);
        Check.Equal(numbers.FindLastIndex(each => each > 100), -1);
        Check.That(new List_string().Find(each => true) == null);
    }

    static void BadIndexesAndCapacitiesChangeNothing()
    {
        var numbers = new List_int(2);
        numbers.Add(5);
        numbers.Add(6);
        foreach (int index in new[] { -1, 2, int.MinValue, int.MaxValue })
        {
            Check.Fails("Index", () => Check.Equal(numbers[index], 0));
            Check.Fails("Index", () => numbers[index] = 9);
            Check.Fails("Range", () => numbers.RemoveAt(index));
        }
        Check.Fails("Range", () => numbers.Capacity = 1);
        Check.Fails("Range", () => numbers.Insert(3, 1));
        Check.Fails("Range", () => numbers.CopyTo(new HostArray<int>(1)));
        Check.Fails("null", () => numbers.CopyTo(null));
        Check.Equal(numbers.Capacity, 2);
        Check.Equal(string.Join(",", numbers.ToArray()), "5,6");
        Check.Fails("Range", () => Check.Equal(new List_int(-1).HostHandle, 0));
    }

    static void AMistypedOrMissingDelegateArrivesAsNull()
    {
        var texts = new List_string();
        texts.Add("a");
        Host_System.Func_String_Boolean_Adapter hostTest = HostTextTest();
        Check.That(hostTest.Invoke("a"));
        var mistyped = (Predicate<string>)Delegate.CreateDelegate(typeof(Predicate<string>), hostTest, "Invoke");
        Check.That(mistyped("a"));

        Check.Fails("match", () => Check.Equal(texts.Exists(mistyped), false));
        Check.Fails("match", () => Check.Equal(texts.Find(null), null));
        Check.Fails("match", () => Check.Equal(texts.RemoveAll(mistyped), 0));
        Check.Fails("comparison", () => texts.Sort(null));
        Check.Fails("action", () => texts.ForEach(null));
        Check.Equal(texts.Count, 1);
    }

    static void ScriptCallbacksRunInsideTheCall()
    {
        var points = new List_Vector3();
        for (int i = 0; i < 4; ++i)
            points.Add(new Vector3(i, -i, 0));
        float sum = 0;
        Action<Vector3> add = point => sum += point.x;
        Action<Vector3> subtract = point => sum -= 2 * point.y;
        Action<Vector3> both = add + subtract;
        points.ForEach(both);
        Check.Equal(sum, 18f);
        points.ForEach(both - subtract);
        Check.Equal(sum, 24f);

        points.Sort((a, b) => b.x.CompareTo(a.x));
        Check.Equal(points[0], new Vector3(3, -3, 0));
        Check.Equal(points.RemoveAll(point => point.x < 2), 2);
        Check.That(points.TrueForAll(point => point.y <= -2));

        var colors = new List_Color32();
        colors.Add(new Color32(1, 2, 3, 4));
        Check.Fails("from the script", () => colors.ForEach(delegate { throw new Exception("from the script"); }));
        Check.Fails("from the script", () => Check.That(!colors.Exists(delegate { throw new Exception("from the script"); })));
    }

    static void SortingSurvivesAnyComparison()
    {
        var numbers = new List_int();
        for (int i = 0; i < 200; ++i)
            numbers.Add(i * 7919 % 200);
        var random = new System.Random(6);
        numbers.Sort((a, b) => random.Next(-1, 2));
        numbers.Sort((a, b) => a < b ? -1 : 1);
        numbers.Sort((a, b) => int.MinValue);
        Check.Equal(numbers.Count, 200);
        var seen = new bool[200];
        foreach (int each in numbers.ToArray())
            seen[each] = true;
        Check.That(Array.TrueForAll(seen, each => each));

        numbers.Sort();
        Check.Equal(numbers[199], 199);
        var pair = new List_int();
        pair.Add(2);
        pair.Add(1);
        Check.Fails("from the script", () => pair.Sort((a, b) => { throw new Exception("from the script"); }));
        Check.Equal(pair[0], 2);
        Check.Fails("changed", () => pair.Sort((a, b) => { pair[1] = 9; return 1; }));
        Check.Equal(pair[1], 9);
        Check.Fails("changed", () => Check.Equal(pair.RemoveAll(each => { pair.Add(each); return true; }), 0));
        Check.Equal(pair.Count, 4);
        Check.Fails("changed", () => numbers.Sort((a, b) => { numbers.Add(a); return 0; }));
        Check.Fails("changed", () => numbers.Sort((a, b) => { numbers.Clear(); return 0; }));
        Check.Equal(numbers.Count, 0);
        Check.Fails("changed", () => { numbers.Add(1); numbers.ForEach(each => numbers.Add(each)); });
        Check.Equal(numbers.Count, 2);
    }
}
