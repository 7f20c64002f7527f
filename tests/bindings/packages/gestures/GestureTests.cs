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

    static string TakeHeard()
    {
        string taken = heard;
        heard = "";
        return taken;
    }
}
