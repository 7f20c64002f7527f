using System;
using Host;
using Host_Engine;
using Host_Engine.Events;

static class LifecycleTests
{
    static void TheRelayCallsTheScriptsInEveryFrame()
    {
        UniqueMonoEventListener relay = UniqueMonoEventListener.instance;
        Check.That(relay == UniqueMonoEventListener.instance);
        int starts = 0;
        string frames = "";
        relay.scriptOnStart = time => starts++;
        relay.scriptOnUpdate = time => frames += $"{time.frameCount} {time.deltaTime * 64};";
        relay.scriptOnLateUpdate = time => frames += "late;";
        relay.scriptOnEndOfFrame = () => frames += "end;";
        Check.Step(2);
        string first = frames.Substring(0, frames.IndexOf(' '));
        int count = int.Parse(first);
        Check.Equal(frames, $"{count} 1;late;end;{count + 1} 1;late;end;");

        relay.scriptOnUpdate = null;
        relay.scriptOnStart = time => starts += 10;
        frames = "";
        Check.Step();
        Check.Equal(frames, "late;end;");
        Check.Equal(starts, 1);
    }

    static void ClearAllQuitsTheScriptsOnceAndForgetsTheRelay()
    {
        UniqueMonoEventListener relay = UniqueMonoEventListener.instance;
        int quits = 0;
        Action late = () => { };
        relay.scriptOnUpdate = time => { };
        relay.scriptOnApplicationQuit = () =>
        {
            quits++;
            UniqueMonoEventListener.instance.scriptOnEndOfFrame = late;
        };
        UniqueMonoEventListener.ClearAll();
        UniqueMonoEventListener.ClearAll();
        Check.Equal(quits, 1);
        Check.That(relay.scriptOnEndOfFrame == late);
        Check.Equal(relay.scriptOnUpdate, null);
        Check.Equal(relay.scriptOnApplicationQuit, null);

        UniqueMonoEventListener next = UniqueMonoEventListener.instance;
        Check.That(next != relay && next.gameObject.name == "UniqueMonoEventListener");
        Check.That(next.scriptOnEndOfFrame == null && next.onApplicationQuit == null);
        Check.Step();
    }

    static void NativeMessagesArriveAsNameAndContent()
    {
        UniqueMonoEventListener relay = UniqueMonoEventListener.instance;
        string heard = "";
        relay.scriptOnNativePluginMessage =
            (name, content) => heard += $"{name}={content ?? "null"};";
        string[] texts = { "{\"name\":\"pay\",\"content\":\"ok\"}", "{\"name\":\"bare\"}", "" };
        foreach (string raw in texts)
            relay.gameObject.SendMessage("OnNativePluginMessage", raw);
        Check.Equal(heard, "pay=ok;bare=null;");
    }

    static void ObjectRelaysCallBackWithTheirObject()
    {
        GameObject go = GameObject.Create("watched");
        MonoEventListener listener = MonoEventListener.Get(go);
        Check.That(MonoEventListener.Get(go) == listener);
        string heard = "";
        listener.onUpdate = from => heard += from == go ? "update;" : "?";
        Check.Step(2);
        Check.Equal(heard, "update;update;");
        listener.onUpdate = null;

        UIUpdateEventListener ticker = UIUpdateEventListener.Get(go);
        Action tick = () => heard += "tick;";
        ticker.updateEvent += tick;
        ticker.updateEvent += tick;
        heard = "";
        Check.Step();
        ticker.updateEvent -= tick;
        Check.Step();
        Check.Equal(heard, "tick;tick;tick;");

        MonoVisibleEventListener visible = MonoVisibleEventListener.Get(go);
        visible.onDisable = from => heard += "disable;";
        visible.onEnable = from => heard += "enable;";
        visible.onEnable = null;
        heard = "";
        go.SetActive(false);
        go.SetActive(true);
        Check.Equal(heard, "disable;");

        EngineObject.DestroyImmediate(ticker);
        UIUpdateEventListener fresh = UIUpdateEventListener.Get(go);
        Check.That(fresh != ticker);
        heard = "";
        Check.Step();
        Check.Equal(heard, "");
    }

    static void EventsReachTheNearestObjectThatHandlesThem()
    {
        GameObject parent = GameObject.Create("parent");
        GameObject child = GameObject.Create("child");
        child.transform.SetParent(parent.transform);
        string heard = "";
        UIEventListener.OnClick(parent).AddListener(from => heard += $"{from.name} clicked;");
        var click = new PointerEventData(null);

        Check.That(!ExecuteEventsExtension.ExecuteClickHandler(child, click));
        Check.Equal(heard, "");
        Check.That(ExecuteEventsExtension.GetClickEventHandler(child) == parent);
        Check.Equal(ExecuteEventsExtension.GetDragEventHandler(child), null);
        Check.That(ExecuteEventsExtension.ExecuteClickHandler(parent, click));
        Check.Equal(heard, "parent clicked;");
    }
}
