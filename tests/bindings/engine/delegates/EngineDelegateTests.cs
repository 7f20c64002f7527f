using System;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using Host_Engine;
using Host_Engine.Events;
using Host_Engine.Scenes;
using Host_Engine.UI;
using KR_Mono;

static class EngineDelegateTests
{
    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern object HostCallback(int which);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern void RaiseEngineCallbacks();

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern int Validate(InputField.Validator validator, string text);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern string Heard();

    static string noted = "";

    static void ScriptCallbacksAreAddedAndRemoved()
    {
        Application.LowMemoryCallback low = () => noted += "low;";
        Canvas.RenderCallback render = () => noted += "render;";
        Application.lowMemory += low;
        Application.lowMemory += low;
        Canvas.willRender += render;
        RaiseEngineCallbacks();
        Check.Equal(noted, "low;low;render;");

        noted = "";
        Application.lowMemory -= low;
        Canvas.willRender -= render;
        RaiseEngineCallbacks();
        Application.lowMemory -= low;
        RaiseEngineCallbacks();
        Check.Equal(noted, "low;");
    }

    static void ScriptsCallTheEnginesCallbacks()
    {
        ((UICallback_Vector2_Adapter)HostCallback(0)).Invoke(new Vector2(1.5f, -2));
        var scenes = (UICallback_Scene_Scene_Adapter)HostCallback(1);
        Scene active = SceneManager.activeScene;
        scenes.Invoke(active, active);
        scenes.Invoke(active, new Scene());
        Check.Equal(Heard(), "1.5 -2;true;false;");

        var validator = (InputField.Validator_Adapter)HostCallback(2);
        Check.Equal(validator.Invoke("ab", 1, 'x'), 'y');
        Check.Equal(validator.Invoke(null, 0, 'x'), '!');

        // What the host hands out comes back to it as itself, not as a call into the script.
        var viewed = (InputField.Validator)Delegate.CreateDelegate(typeof(InputField.Validator), validator, "Invoke");
        Check.Equal(Validate(viewed, "ab"), 'd');
    }

    static void AValidatorAnswersTheHost()
    {
        Check.Equal(Validate((text, index, added) => char.ToUpper(added), "ab"), 'C');
        Check.Equal(Validate((text, index, added) => text[index], "ab"), 'b');
        Check.Fails("IndexOutOfRange", () => Check.Equal(Validate((text, index, added) => text[index], ""), 0));
    }

    static void TheSampleReaderWritesIntoTheClip()
    {
        int length = 0;
        var clip = AudioClip.Create("tone", 4, 2, 8000, data =>
        {
            length = data.Length;
            for (int i = 0; i < data.Length; ++i)
                data[i] = i * 0.5f;
        });
        var samples = new HostArray<float>(4);
        clip.GetSamples(samples, 2);
        Check.Equal(length, 8);
        Check.Equal(string.Join(",", samples.ToArray()), "2,2.5,3,3.5");
    }

    static void MistypedCallbacksReachNothing()
    {
        var numbers = (UICallback_Int32_Adapter)HostCallback(3);
        numbers.Invoke(7);
        var floats = Forge<UICallback_Single_Adapter>(numbers);
        Check.Fails("Object reference", () => floats.Invoke(1));
        Check.Fails("Object reference", () => Forge<UICallback_Int32_Adapter>(new Host_System.Collections.Generic.List_int()).Invoke(2));

        // A low-memory callback of the host is no render callback, so the canvas gets none.
        var low = (Application.LowMemoryCallback_Adapter)HostCallback(4);
        Canvas.willRender += (Canvas.RenderCallback)Delegate.CreateDelegate(typeof(Canvas.RenderCallback), low, "Invoke");
        Application.lowMemory += (Application.LowMemoryCallback)Delegate.CreateDelegate(typeof(Application.LowMemoryCallback), low, "Invoke");
        RaiseEngineCallbacks();
        Check.Equal(Heard(), "7;host low memory;");
    }

    static T Forge<T>(HostObject other) where T : HostObject
    {
        var forged = (T)FormatterServices.GetUninitializedObject(typeof(T));
        typeof(HostObject).GetMethod("View", BindingFlags.Instance | BindingFlags.NonPublic)
            .Invoke(forged, new object[] { other });
        return forged;
    }
}
