using System;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using Host_Engine;
using Host_System;
using Host_System.Collections.Generic;
using KR_Mono;

static class DelegateTests
{
    /// <summary>A host delegate of one of the shapes that the host test makes.</summary>
    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern object HostDelegate(int shape);

    /// <summary>What the host delegates have noted since the last call.</summary>
    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern string Heard();

    static void ScriptsCallHostDelegatesOfEveryShape()
    {
        ((Action_Adapter)HostDelegate(0)).Invoke();
        var flags = (Action_Boolean_Boolean_Adapter)HostDelegate(1);
        flags.Invoke(true, false);
        flags.Invoke(AsTwo(true), AsTwo(false));
        ((Action_Vector3_Adapter)HostDelegate(5)).Invoke(new Vector3(1, 2.5f, -3));
        Check.Equal(Heard(), "first;second;true false;true false;1 2.5 -3;");

        var above = (Predicate_Int32_Adapter)HostDelegate(2);
        Check.That(above.Invoke(3) && !above.Invoke(2));
        var difference = (Comparison_Int32_Adapter)HostDelegate(3);
        Check.Equal(difference.Invoke(3, 10), -7);
        Check.Equal(difference.Invoke(int.MaxValue, int.MinValue), 7);
        var lengths = (Func_String_String_Int32_Adapter)HostDelegate(4);
        Check.Equal(lengths.Invoke("ab", "c"), 21);
        Check.Equal(lengths.Invoke(null, ""), -1);

        var clip = new AnimationClip();
        var pairs = (Predicate_KeyValuePair_AnimationClip_AnimationClip_Adapter)HostDelegate(6);
        Check.That(pairs.Invoke(new KeyValuePair_AnimationClip_AnimationClip(clip, null)));
        Check.That(!pairs.Invoke(new KeyValuePair_AnimationClip_AnimationClip(clip, clip)));

        // Handed back to the host, a host delegate is itself again, not a call into the script.
        var numbers = new List_int();
        numbers.Add(1);
        numbers.Add(5);
        var viewed = (Predicate<int>)Delegate.CreateDelegate(typeof(Predicate<int>), above, "Invoke");
        Check.Equal(numbers.FindIndex(viewed), 1);
        numbers.Sort((Comparison<int>)Delegate.CreateDelegate(typeof(Comparison<int>), difference, "Invoke"));
        Check.Equal(numbers[0], 1);
        Check.Equal(numbers.FindIndex(each => AsTwo(each > 2)), -1);
    }

    static void ArgumentsOfTheWrongKindArriveAsNull()
    {
        var lists = (Action_List_String_Adapter)HostDelegate(7);
        var texts = new List_string();
        texts.Add("a");
        lists.Invoke(texts);
        lists.Invoke(Forge<List_string>(new List_int()));
        lists.Invoke(null);
        var objects = (Action_GameObject_Adapter)HostDelegate(8);
        objects.Invoke(GameObject.Create("seen"));
        objects.Invoke(Forge<GameObject>(new AnimationClip()));
        Check.Equal(Heard(), "1;none;none;seen;none;");

        var pairs = (Predicate_KeyValuePair_AnimationClip_AnimationClip_Adapter)HostDelegate(6);
        Check.Fails("Object reference", () => Check.That(!pairs.Invoke(null)));
        var other = Forge<KeyValuePair_AnimationClip_AnimationClip>(new Nullable_float(1.5f));
        Check.Fails("cast", () => Check.That(!pairs.Invoke(other)));
    }

    static void FailuresAnswerZero()
    {
        var refusing = (Predicate_String_Adapter)HostDelegate(9);
        Check.Fails("refused a", () => Check.That(!refusing.Invoke("a")));

        var mistaken = Forge<Predicate_String_Adapter>((HostObject)HostDelegate(2));
        Check.Fails("Object reference", () => Check.That(!mistaken.Invoke("a")));
        var unbound = Forge<Comparison_Int32_Adapter>(new List_int());
        Check.Fails("Object reference", () => Check.Equal(unbound.Invoke(1, 2), 0));
        Check.Equal(Heard(), "");
    }

    /// <summary>A boolean whose byte is 2: an argument that is true, a result that is not.</summary>
    static unsafe bool AsTwo(bool condition)
    {
        byte two = (byte)(condition ? 2 : 0);
        return *(bool*)&two;
    }

    /// <summary>A proxy of one class that holds the handle of an object of another.</summary>
    static T Forge<T>(HostObject other) where T : HostObject
    {
        var forged = (T)FormatterServices.GetUninitializedObject(typeof(T));
        typeof(HostObject).GetMethod("View", BindingFlags.Instance | BindingFlags.NonPublic)
            .Invoke(forged, new object[] { other });
        return forged;
    }
}
