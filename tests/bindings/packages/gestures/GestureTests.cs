using System;
using Host;
using Host_Engine;

static class GestureTests
{
    static string heard = "";

    static void Listen()
    {
        GestureManager.ready += () => heard += "ready ";
        GestureManager.tap += gesture => heard += $"tap@{gesture.position.x} ";
        GestureManager.doubleTap += gesture => heard += "double ";
        GestureManager.longTapStart += gesture => heard += "long ";
        GestureManager.swipeEnd += gesture => heard += $"swipe{gesture.swipeDirection}:{gesture.swipeLength} ";
        GestureManager.cancel += gesture => heard += "cancel ";
        GestureManager.pinchOut += gesture => heard += $"out:{gesture.pinchDelta} ";
        GestureManager.pinchEnd += gesture => heard += "pinched ";
        GestureManager.twist += gesture => heard += $"twist:{gesture.twistAngle:F0} ";
        GestureManager.pairTap += gesture => heard += "pair ";
        GameObject.Create("Gestures").AddComponent(typeof(GestureManager));
        Check.Step();
        Check.Equal(TakeHeard(), "ready ");
    }

    static void InterceptTaps()
    {
        GestureManager.instance.interceptor = (name, gesture) => name == GestureManager.GestureEvent.Tap;
    }

    static void OnGesture(Gesture gesture)
    {
        heard += "heard ";
    }

    /// <summary>What the handlers hear when the manager raises the event, without a record.
    /// </summary>
    static string HeardOn(GestureManager.GestureEvent gestureEvent)
    {
        TakeHeard();
        GestureManager.instance.Raise(gestureEvent, null);
        return TakeHeard();
    }

    class Case
    {
        public string what;
        public Func<string> run;
        public string expected;
    }

    static void SubscriptionsKeepTheScriptsOwnDelegates()
    {
        GestureManager.DragHandler twice = OnGesture;
        Func<GestureManager.GestureEvent, Gesture, bool> first = (name, gesture) => false;
        Func<GestureManager.GestureEvent, Gesture, bool> second = (name, gesture) => false;
        var cases = new[]
        {
            new Case { what = "one handler added twice, then removed once and once more",
                       expected = "heard heard |heard ||", run = () =>
            {
                GestureManager.drag += twice;
                GestureManager.drag += twice;
                string times = HeardOn(GestureManager.GestureEvent.Drag) + "|";
                GestureManager.drag -= twice;
                times += HeardOn(GestureManager.GestureEvent.Drag) + "|";
                GestureManager.drag -= twice;
                return times + HeardOn(GestureManager.GestureEvent.Drag) + "|";
            } },
            new Case { what = "one method on two events, removed from one",
                       expected = "end:heard start:", run = () =>
            {
                GestureManager.touchStart += OnGesture;
                GestureManager.touchEnd += OnGesture;
                GestureManager.touchStart -= OnGesture;
                return "end:" + HeardOn(GestureManager.GestureEvent.TouchEnd) +
                       "start:" + HeardOn(GestureManager.GestureEvent.TouchStart);
            } },
            new Case { what = "the interceptor reads back as the script's own delegate",
                       expected = "second null", run = () =>
            {
                GestureManager manager = GestureManager.instance;
                manager.interceptor = first;
                manager.interceptor = second;
                string read = (object)manager.interceptor == (object)second ? "second" : "other";
                manager.interceptor = null;
                return read + (manager.interceptor == null ? " null" : " set");
            } },
            new Case { what = "the instance once the manager's object is destroyed",
                       expected = "null", run = () =>
            {
                EngineObject.DestroyImmediate(GestureManager.instance.gameObject);
                return (object)GestureManager.instance == null ? "null" : "still there";
            } },
        };
        foreach (Case each in cases)
            Check.Equal($"{each.what}: {each.run()}", $"{each.what}: {each.expected}");
    }

    static string TakeHeard()
    {
        string taken = heard;
        heard = "";
        return taken;
    }
}
