using Host_Engine;
using Host_Tweening;
using Host_Tweening.Core;
using Host_Tweening.Options;
using Host_Tweening.Plugins;

static class TweeningTests
{
    const int Second = 64;

    static float number;
    static string events = "";

    static TypedTween_float_float_FloatOptions Animate(float end, float duration = 1)
    {
        Tweens.defaultEase = Ease.Linear;
        return Tweens.To(() => number, (float value) => number = value, end, duration);
    }

    static void TypedTweensAnimateScriptValues()
    {
        Vector3 point = Vector3.zero;
        Rect rect = Rect.zero;
        string text = "";
        ulong big = 0;
        Animate(8).SetEase(Ease.QuadIn).SetDelay(0.25f).OnComplete(() => events += "done");
        Tweens.To(() => point, v => point = v, new Vector3(2, 4, 6), 1);
        Tweens.To(() => rect, v => rect = v, new Rect(2, 2, 8, 8), 1).SetLoops(2, LoopType.Yoyo);
        Tweens.To(() => text, v => text = v, "word", 1).SetEase((time, duration, a, p) => time / 2);
        Tweens.To(() => big, (ulong v) => big = v, 1UL << 62, 1);

        Check.Step(Second * 3 / 4);
        Check.Equal(number, 2f);
        Check.Equal(point, new Vector3(1.5f, 3, 4.5f));
        Check.Equal(big, 3UL << 60);
        Check.Step(Second * 3 / 4);
        Check.Equal(rect, new Rect(1, 1, 4, 4));
        Check.Equal(text, "wo");
        Check.Equal(events, "done");
    }

    static void AStartedTweenHearsItsScript()
    {
        var tween = Animate(8);
        Check.Step(Second / 4);
        Check.Equal(number, 2f);
        tween.timeScale = 2;
        Check.Step(Second / 4);
        Check.Equal(number, 6f);
        tween.backwards = true;
        Check.Step(Second / 8);
        Check.Equal(number, 4f);
        tween.OnUpdate(() => events += "u");
        Check.Step(1);
        Check.Equal(events, "u");
        tween.startValue = 10;
        tween.changeValue = -8;
        tween.onUpdate = null;
        Check.Step(1);
        Check.Equal(number, 6.5f);

        float level = 0;
        Tween leveller = Tweens.To(() => level, v => level = v, 8f, 1);
        Check.Step(Second / 4);
        leveller.TweenTimeScale(3, 1f / Second);
        Check.Step(2);
        Check.Equal(level, 2.5f);
    }

    static void SequencesCallBackInOrder()
    {
        TweenSequence sequence = Tweens.Sequence()
            .Append(Animate(4).OnStart(() => events += "a"))
            .AppendCallback(() => events += "b")
            .AppendInterval(1)
            .Append(Animate(0));
        sequence.CopySetup(new TweenParameters().SetLoops(2, LoopType.Restart).SetEase(Ease.Linear, null, null)
                                            .OnKill(() => events += "k"));

        Check.Step(Second * 5 / 2);
        Check.Equal(number, 2f);
        Check.Step(Second * 7 / 2);
        Check.Equal(events, "abbk");
        Check.That(!sequence.IsActive() && sequence.onKill == null);
    }

    static void PathsMoveATransform()
    {
        Transform mover = GameObject.Create("Mover").transform;
        var waypoints = new[] { new Vector3(3, 0, 0), new Vector3(3, 0, 5) };
        Tween tween = mover.FollowPath(waypoints, 2, PathType.Linear, PathMode.Full3D, 10, Color.red)
            .SetLookAt(0f, null, null)
            .SetSpeedBased()
            .SetEase(Ease.Linear)
            .OnWaypointChange(index => events += index);

        Check.Equal(tween.PathLength(), 8f);
        Check.Step(Second);
        Check.Equal(mover.position, new Vector3(2, 0, 0));
        Check.Near(mover.forward.x, 1);
        Check.Fails("ndex", () => tween.GoToWaypoint(2, false));
        Check.Step(3 * Second);
        Check.Equal(events, "01");
    }

    static void OptionsAndValuesAreChanged()
    {
        var tween = Animate(5);
        FloatOptions options = tween.options;
        options.snapping = true;
        Check.That(!tween.options.snapping);
        tween.options = options;

        tween.ChangeValues((object)1f, (object)10f, 2);
        Check.Fails("InvalidCast", () => ((SingleTween)tween).ChangeEnd("ten", false));
        tween.fullPosition = 0.5f;
        Check.Equal(number, 3f);
        Check.Equal(tween.getter(), 3f);
    }

    static void CommandsReachTweensByTargetOrId()
    {
        Transform mover = GameObject.Create("Mover").transform;
        mover.TweenPositionX(4, 1, false).SetId("slide");
        mover.TweenScale(3f, 1);
        Animate(1).SetId(7);

        Check.Equal(Tweens.Pause("slide"), 1);
        Check.Equal(Tweens.Play(mover, "slide"), 1);
        Check.Equal(Tweens.WithTarget(mover, true, null).Count, 2);
        Check.Equal(Tweens.KillAllBut(false, mover), 1);
        Check.Equal(mover.CompleteTweens(false), 2);
        Check.Equal(mover.position.x + mover.localScale.y, 7f);
    }

    static void MisuseIsLoggedAndHarmless()
    {
        Tweens.willLog = (type, line) => { events += line; return false; };
        Tween missing = null;
        Check.That(!missing.IsActive() && missing.SetLoops(2) == null);
        Check.That(events.Contains("null"));

        Tween tween = Animate(1);
        tween.OnUpdate(() => tween.Kill(false)).SetEase((Ease)999);
        Check.Step(2);
        Check.Equal(number, 1f / Second);

        TweenSequence sequence = Tweens.Sequence();
        Check.Fails("itself", () => sequence.Append(sequence));
    }

    static void ShortcutsAnimateRendering()
    {
        Tweens.defaultEase = Ease.Linear;
        GameObject owner = GameObject.Create("View");
        var camera = (Camera)owner.AddComponent(typeof(Camera));
        var sprite = (SpriteRenderer)owner.AddComponent(typeof(SpriteRenderer));
        var material = new Material(Shader.Find("Sprite")) { color = Color.red };
        camera.enabled = false;

        camera.TweenFieldOfView(20, 1);
        camera.ShakePosition(1, 2f, 10, 90, true);
        sprite.TweenGradient(new Gradient(Color.red, Color.blue), 1);
        material.TweenAlpha(0, 1);
        material.TweenOffset(Vector2.one, 1);
        Check.That(material.TweenFloat(1, "_Missing", 1) == null);

        Check.Step(Second / 2);
        Check.Equal(camera.fieldOfView, 40f);
        Check.That(owner.transform.position != Vector3.zero && owner.transform.position.z == 0);
        Check.Equal(sprite.color, new Color(0.5f, 0, 0.5f));
        Check.Equal(material.color, new Color(1, 0, 0, 0.5f));
        Check.Equal(material.KillTweens(false), 2);
    }

    static void PluginsCanBeDrivenByHand()
    {
        var tween = Animate(1);
        var plugin = new FloatPlugin();
        Check.Equal(plugin.DurationAtSpeed(tween.options, 2, -8), 4f);
        plugin.Apply(tween.options, tween, false, tween.getter, tween.setter, 1, 10, 8, 4, false,
                     UpdateNotice.None);
        Check.Equal(number, 12f);
        // An inverse position counts back from the end, and the ease applies to what it gives.
        tween.SetEase(Ease.QuadIn);
        plugin.Apply(tween.options, tween, true, tween.getter, tween.setter, 1, 10, 8, 4, true,
                     UpdateNotice.None);
        Check.Equal(number, 14.5f);
        tween.SetEase(Ease.Linear);

        // The end of a text is its change; a relative one comes after the start.
        string text = "";
        var typing = Tweens.To(() => text, v => text = v, "word", 1);
        var typist = new StringPlugin();
        foreach (bool relative in new[] { false, true })
        {
            typist.Apply(typing.options, typing, relative, typing.getter, typing.setter, 1, "ab",
                         "cd", 2, true, UpdateNotice.None);
            Check.Equal(text, relative ? "abc" : "cb");
        }
        typing.Kill(false);
        Check.Fails("NullReference", () => plugin.ComputeChange(null));

        tween.Kill(false);
        number = 0;
        var moving = Animate(8);
        Check.Step(Second / 4);
        moving.endValue = 16;
        plugin.ComputeChange(moving);
        Check.Step(Second / 4);
        Check.Equal(number, 8f);
    }
}
