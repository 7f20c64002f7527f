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
        int before = Time.frameCount;
        Check.Step(2);
        Check.Equal(frames, $"{before + 1} 1;late;end;{before + 2} 1;late;end;");

        relay.scriptOnUpdate = null;
        relay.scriptOnStart = time => starts += 10;
        frames = "";
        Check.Step();
        Check.Equal(frames, "late;end;");
        Check.Equal(starts, 1);
    }

    static readonly string[] fieldNames = (
        "frameCount timeScale smoothDeltaTime fixedDeltaTime fixedUnscaledDeltaTime " +
        "unscaledDeltaTime fixedUnscaledTime unscaledTime fixedTime deltaTime " +
        "timeSinceLevelLoad time").Split(' ');

    /// <summary>The record's fields in the order of its layout.</summary>
    static double[] Fields(UpdateTimeInfo time)
    {
        return new double[]
        {
            time.frameCount, time.timeScale, time.smoothDeltaTime, time.fixedDeltaTime,
            time.fixedUnscaledDeltaTime, time.unscaledDeltaTime, time.fixedUnscaledTime,
            time.unscaledTime, time.fixedTime, time.deltaTime, time.timeSinceLevelLoad, time.time,
        };
    }

    /// <summary>What the engine's time gives now, in the same order.</summary>
    static double[] EnginesTime()
    {
        return new double[]
        {
            Time.frameCount, Time.timeScale, Time.smoothDeltaTime, Time.fixedDeltaTime,
            Time.fixedUnscaledDeltaTime, Time.unscaledDeltaTime, Time.fixedUnscaledTime,
            Time.unscaledTime, Time.fixedTime, Time.deltaTime, Time.timeSinceLevelLoad, Time.time,
        };
    }

    static void TheTimeRecordIsTheEnginesTimeInEveryCallback()
    {
        // Scaled and unscaled, smoothed and plain, and the level's time and the game's, all apart.
        Time.timeScale = 0.5f;
        UniqueMonoEventListener relay = UniqueMonoEventListener.instance;
        string wrong = "";
        string called = "";
        double[] last = null;
        Action<string, UpdateTimeInfo> compare = (callback, time) =>
        {
            called += callback + ";";
            last = Fields(time);
            double[] now = EnginesTime();
            for (int i = 0; i < now.Length; i++)
            {
                if (last[i] != now[i])
                    wrong += $"{callback} {fieldNames[i]} {last[i]}, not {now[i]};";
            }
        };
        relay.scriptOnStart = time => compare("start", time);
        relay.scriptOnFixedUpdate = time => compare("fixed", time);
        relay.scriptOnUpdate = time => compare("update", time);
        relay.scriptOnLateUpdate = time => compare("late", time);
        Check.Step(4);
        Check.Equal(wrong, "");
        Check.That(called.StartsWith("start;") && called.Contains("fixed;update;late;"));
        // So a record with two fields swapped, or one out of place, would differ from the engine.
        Check.Equal(new System.Collections.Generic.HashSet<double>(last).Count, last.Length);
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
    }

    /// <summary>A ticker that holds an action of the scripts, for the host to destroy.</summary>
    static UIUpdateEventListener TickOn(GameObject go)
    {
        UIUpdateEventListener ticker = UIUpdateEventListener.Get(go);
        int ticks = 0;
        ticker.updateEvent += () => ticks++;
        return ticker;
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
