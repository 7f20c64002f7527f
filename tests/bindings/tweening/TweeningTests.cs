using KR_Mono;
using Host_Engine;
using Host_Tweening;
using Host_Tweening.Easing;
using Host_Tweening.Paths;
using Host_Tweening.Plugins.Custom;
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

    // Each plugin by hand: half way along its change, and the time that the change takes at 2 a
    // second. Values are compared through their parts.
    static object current;

    class PluginCase
    {
        public string name;
        public object plugin, tween, start, change, half;
        /// In place of the tween's own.
        public object options;
        public double length;

        public PluginCase(string name, object plugin, object tween, object start, object change,
                          object half, double length)
        {
            this.name = name;
            this.plugin = plugin;
            this.tween = tween;
            this.start = start;
            this.change = change;
            this.half = half;
            this.length = length;
        }
    }

    static void EveryKindOfPluginTakesItsValues()
    {
        Tweens.defaultEase = Ease.Linear;
        Transform mover = GameObject.Create("Mover").transform;
        var falling = Tweens.To(() => (uint)current, v => current = v, 5u, 1);
        UnsignedOptions downwards = falling.options;
        downwards.negativeChange = true;
        var legs = new[] { new Vector3(2, 0, 0), new Vector3(2, 2, 0), new Vector3(0, 2, 0) };
        var line = new Path(PathType.Linear, new[] { Vector3.zero, new Vector3(4, 0, 0) }, 10, null);
        Quaternion quarter = Quaternion.Euler(new Vector3(0, 90, 0));
        var cases = new[] {
            new PluginCase("double", new DoublePlugin(),
                           Tweens.To(() => (double)current, v => current = v, 4.0, 1), 1.0, 3.0, 2.5,
                           3),
            new PluginCase("int", new IntPlugin(), Tweens.To(() => (int)current, v => current = v, 5, 1),
                           -3, 8, 1, 8),
            new PluginCase("long", new LongPlugin(),
                           Tweens.To(() => (long)current, v => current = v, 5L, 1), 1L << 40,
                           (1L << 41) + 2, (1L << 41) + 1, 1L << 41),
            new PluginCase("uint falling", new UnsignedPlugin(), falling, 10u, 4u, 8u, 4)
                { options = downwards },
            new PluginCase("ulong wrapped", new UnsignedLongPlugin(),
                           Tweens.To(() => (ulong)current, v => current = v, 5UL, 1), 10UL,
                           ulong.MaxValue - 3, 8UL, 4),
            new PluginCase("colour", new ColorPlugin(),
                           Tweens.To(() => (Color)current, v => current = v, Color.red, 1), Color.black,
                           new Color(1, 0.5f, 0, 0), new Color(0.5f, 0.25f, 0, 1), 1.118),
            new PluginCase("vector2", new Vector2Plugin(),
                           Tweens.To(() => (Vector2)current, v => current = v, Vector2.one, 1),
                           Vector2.one, new Vector2(2, 4), new Vector2(2, 3), 4.472),
            new PluginCase("vector3", new Vector3Plugin(),
                           Tweens.To(() => (Vector3)current, v => current = v, Vector3.one, 1),
                           Vector3.zero, new Vector3(3, 0, 4), new Vector3(1.5f, 0, 2), 5),
            new PluginCase("vector4", new Vector4Plugin(),
                           Tweens.To(() => (Vector4)current, v => current = v, Vector4.one, 1),
                           Vector4.zero, new Vector4(2, 2, 2, 2), Vector4.one, 4),
            new PluginCase("rect", new RectPlugin(),
                           Tweens.To(() => (Rect)current, v => current = v, Rect.zero, 1),
                           new Rect(0, 0, 2, 2), new Rect(2, 2, 2, 2), new Rect(1, 1, 3, 3), 4),
            new PluginCase("margins", new RectOffsetPlugin(),
                           Tweens.To(() => (RectOffset)current, v => current = v, new RectOffset(), 1),
                           new RectOffset(0, 0, 0, 0), new RectOffset(2, 4, 6, 8),
                           new RectOffset(1, 2, 3, 4), 15.232),
            new PluginCase("angles", new AnglesPlugin(),
                           mover.TweenAngles(Vector3.one, 1, RotateMode.Shortest),
                           Vector3.zero, new Vector3(0, 90, 0), Quaternion.Euler(new Vector3(0, 45, 0)), 90),
            new PluginCase("rotation", new RotationPlugin(), mover.TweenRotation(quarter, 1),
                           Quaternion.identity, quarter, Quaternion.Euler(new Vector3(0, 45, 0)), 90),
            new PluginCase("legs", new VectorArrayPlugin(),
                           Tweens.ToEach(() => (Vector3)current, v => current = v, legs,
                                         new[] { 1f, 1f, 1f }),
                           (HostArray<Vector3>)new[] { Vector3.zero, legs[0], legs[1] },
                           (HostArray<Vector3>)new[] { legs[0], legs[1] - legs[0], legs[2] - legs[1] },
                           new Vector3(2, 1, 0), 6),
            new PluginCase("path", new PathPlugin(), mover.FollowPath(legs, 1, PathType.Linear,
                                                                       PathMode.Full3D, 10, null),
                           line, line, new Vector3(2, 0, 0), 4),
        };
        foreach (PluginCase each in cases)
        {
            try
            {
                object options = each.options ?? Member(each.tween, "options");
                Call(each.plugin, "Apply", options, each.tween, false, Member(each.tween, "getter"),
                     Member(each.tween, "setter"), 0.5f, each.start, each.change, 1f, false,
                     UpdateNotice.None);
                object now = each.name == "angles" || each.name == "rotation" || each.name == "path"
                                 ? (object)(each.name == "path" ? mover.position : (object)mover.rotation)
                                 : current;
                Same(now, each.half);
                Check.Near((float)Call(each.plugin, "DurationAtSpeed", options, 2f, each.change),
                           each.length / 2, each.length * 1e-6 + 1e-2);
            }
            catch (System.Exception e)
            {
                throw new System.Exception(each.name + ": " + e.Message);
            }
        }
        // The text plugin lists its start setters before its reset; each still reaches its own.
        string text = "";
        var typing = Tweens.To(() => text, v => text = v, "word", 1);
        var typist = new StringPlugin();
        typist.StartFrom(typing, "ab", true, false);
        Check.Equal(text, "ab");
        typist.SwapEnds(typing, false);
        Check.Equal(text, "word");
        Check.Equal(typing.endValue, "ab");

        // The library's own rotation plugin is one object, and crosses as one.
        Check.That(ReferenceEquals(RotationPlugin.Shared(), RotationPlugin.Shared()));
        Tweens.KillAll(false);
    }

    static object Member(object owner, string name)
    {
        return owner.GetType().GetProperty(name).GetValue(owner, null);
    }

    static object Call(object owner, string name, params object[] arguments)
    {
        return owner.GetType().GetMethod(name).Invoke(owner, arguments);
    }

    /// Two values of one kind that agree part for part.
    static void Same(object actual, object expected)
    {
        double[] have = Parts(actual), want = Parts(expected);
        Check.Equal(have.Length, want.Length);
        for (int i = 0; i < want.Length; ++i)
            Check.Near(have[i], want[i], System.Math.Abs(want[i]) * 1e-6 + 1e-3);
    }

    static double[] Parts(object value)
    {
        if (value is Vector2) { var v = (Vector2)value; return new double[] { v.x, v.y }; }
        if (value is Vector3) { var v = (Vector3)value; return new double[] { v.x, v.y, v.z }; }
        if (value is Vector4) { var v = (Vector4)value; return new double[] { v.x, v.y, v.z, v.w }; }
        if (value is Color) { var v = (Color)value; return new double[] { v.r, v.g, v.b, v.a }; }
        if (value is Quaternion) { var v = (Quaternion)value; return new double[] { v.x, v.y, v.z, v.w }; }
        if (value is Rect) { var v = (Rect)value; return new double[] { v.x, v.y, v.width, v.height }; }
        var margins = value as RectOffset;
        if (margins != null)
            return new double[] { margins.left, margins.right, margins.top, margins.bottom };
        return new[] { System.Convert.ToDouble(value) };
    }

    // Every boxed options type: a copy that the script changes and resets, which reaches the
    // tween only when it is given back.
    static void OptionsAreCopiesUntilGivenBack()
    {
        Transform mover = GameObject.Create("Mover").transform;
        Vector2 flat = Vector2.zero;
        string text = "";
        var cases = new object[][] {
            new object[] { Animate(1), "snapping" },
            new object[] { Tweens.To(() => Color.red, v => {}, Color.blue, 1), "alphaOnly" },
            new object[] { Tweens.To(() => 1u, v => {}, 2u, 1), "negativeChange" },
            new object[] { Tweens.To(() => Rect.zero, v => {}, Rect.zero, 1), "snapping" },
            new object[] { Tweens.To(() => text, v => text = v, "word", 1), "richText" },
            new object[] { Tweens.To(() => flat, v => flat = v, Vector2.one, 1), "snapping" },
            new object[] { Tweens.ToEach(() => Vector3.zero, v => {}, new[] { Vector3.one },
                                          new[] { 1f }),
                           "snapping" },
            new object[] { mover.FollowPath(new[] { Vector3.one }, 1, PathType.Linear, PathMode.Full3D,
                                            10, null), "closed" },
        };
        foreach (object[] each in cases)
        {
            object tween = each[0];
            var field = (string)each[1];
            object options = Member(tween, "options");
            SetMember(options, field, true);
            Check.Equal(Member(options, field), (object)true);
            Check.Equal(Member(options, field), (object)true);
            Check.Equal(Member(Member(tween, "options"), field), (object)false);
            SetMember(tween, "options", options);
            Check.Equal(Member(Member(tween, "options"), field), (object)true);
            Call(options, "Reset");
            Check.Equal(Member(options, field), (object)false);
        }

        // The transforms in path options follow the engine's null test.
        var path = mover.FollowPath(new[] { Vector3.one }, 1, PathType.Linear, PathMode.Full3D, 10, null);
        PathOptions aim = path.options;
        Transform target = GameObject.Create("Target").transform;
        aim.lookAtTransform = target;
        Check.Equal(aim.lookAtTransform, target);
        EngineObject.DestroyImmediate(target.gameObject);
        Check.Equal(aim.lookAtTransform, null);

        // The scramble characters are the script's own array, not a copy.
        StringOptions scramble = Tweens.To(() => text, v => text = v, "word", 1).options;
        HostArray<char> letters = new[] { 'a', 'b' };
        scramble.scrambleCharacters = letters;
        Check.That(ReferenceEquals(scramble.scrambleCharacters, letters));

        // Options that are no options at all.
        Check.Fails("NullReference", () => Check.Equal(new Vector3Plugin().DurationAtSpeed(null, 2,
                                                                                       Vector3.one),
                                                        0f));
        Tweens.KillAll(false);
    }

    static void SetMember(object owner, string name, object value)
    {
        owner.GetType().GetProperty(name).SetValue(owner, value, null);
    }

    static void TheLibrarysHelpersAnswerScripts()
    {
        // The easing classes and the manager's functions are one and the same.
        var eases = new object[][] {
            new object[] { Ease.BounceIn, (EaseFunction)BounceEasing.In },
            new object[] { Ease.BounceOut, (EaseFunction)BounceEasing.Out },
            new object[] { Ease.BounceInOut, (EaseFunction)BounceEasing.InOut },
            new object[] { Ease.Flash, (EaseFunction)FlashEasing.Linear },
            new object[] { Ease.FlashIn, (EaseFunction)FlashEasing.In },
            new object[] { Ease.FlashOut, (EaseFunction)FlashEasing.Out },
            new object[] { Ease.FlashInOut, (EaseFunction)FlashEasing.InOut },
        };
        foreach (object[] each in eases)
        {
            var ease = (Ease)each[0];
            var expected = (EaseFunction)each[1];
            EaseFunction built = EaseManager.FunctionOf(ease);
            foreach (float time in new[] { 0.2f, 0.5f, 0.9f })
            {
                float value = expected(time, 1, 3, 0);
                Check.Near(EaseManager.Evaluate(ease, null, time, 1, 3, 0), value);
                Check.Near(built(time, 1, 3, 0), value);
            }
        }
        Check.Near(VirtualTweens.Eased(2, 10, 0.5f, Ease.QuadIn), 4);
        Check.Near(VirtualTweens.Eased(0, 1, 1, Ease.BackIn, 3), 1);
        Check.Near(EaseManager.Evaluate(Ease.Custom, (t, d, a, p) => t / d / 2, 1, 4, 0, 0), 0.125);

        // Stop motion holds each frame; without an ease of its own it takes the default.
        Tweens.defaultEase = Ease.Linear;
        Check.Near(EaseFactory.StopMotion(4, null)(0.3f, 1, 0, 0), 0.25);
        Check.Near(EaseFactory.StopMotion(4, Ease.QuadIn)(0.3f, 1, 0, 0), 0.0625);
        Check.Near(EaseFactory.StopMotionFunction(2, (t, d, a, p) => t / d)(0.7f, 1, 0, 0), 0.5);

        // Virtual tweens report and call back on time.
        float reported = 0;
        VirtualTweens.Float(0, 8, 1, value => reported = value);
        VirtualTweens.DelayedCall(0.5f, () => events += "called", false);
        Check.Step(Second / 4);
        Check.Equal(reported, 2f);
        Check.Equal(events, "");
        Check.Step(Second / 4);
        Check.Equal(events, "called");

        // An end given as offsets is counted from where the value starts.
        number = 3;
        Animate(2).SetStartupMode(StartupMode.Offsets);
        Check.Step(Second);
        Check.Equal(number, 5f);

        // The log takes any object as its message, and a hook can keep a line out.
        string heard = "";
        Tweens.willLog = (type, line) => { heard += line + ";"; return false; };
        TweenLog.Info(42);
        TweenLog.SetPriority(LogBehaviour.ErrorsOnly);
        TweenLog.InvalidTween(null);
        TweenLog.SetPriority(LogBehaviour.Verbose);
        TweenLog.InvalidTween(null);
        Check.Equal(heard, "Tweening: 42;Tweening: This tween has been killed.;");
        Tweens.willLog = null;

        // A path tween that drives a body hands its rotation to the script instead.
        Transform rider = GameObject.Create("Rider").transform;
        Transform handed = null;
        System.Action<PathOptions, Tween, Quaternion, Transform> orient = (o, t, r, mover) => handed = mover;
        ExternalCommand.orientOnPath += orient;
        var ride = rider.FollowPath(new[] { new Vector3(4, 0, 0) }, 1, PathType.Linear, PathMode.Full3D,
                                    10, null).SetLookAt(0f, null, null);
        PathOptions body = ride.options;
        body.rigidBody = true;
        ride.options = body;
        Check.Step(Second / 2);
        Check.Equal(handed, rider);
        Check.Equal(rider.rotation, Quaternion.identity);
        ExternalCommand.orientOnPath -= orient;

        // Sprites fade and blend.
        var sprite = (SpriteRenderer)GameObject.Create("Sprite").AddComponent(typeof(SpriteRenderer));
        sprite.color = Color.black;
        sprite.BlendColor(new Color(1, 0, 0, 1), 1);
        sprite.BlendColor(new Color(0, 0, 1, 1), 1);
        Check.Step(Second);
        Check.Equal(sprite.color, new Color(1, 0, 1, 1));
        sprite.TweenAlpha(0, 1);
        Check.Step(Second / 2);
        Check.Equal(sprite.color.a, 0.5f);

        // The points and colour pairs are values: what the operators give is new.
        var point = new ControlPoint { a = Vector3.one, b = Vector3.zero };
        ControlPoint moved = point + new Vector3(1, 2, 3);
        Check.Equal(moved.a, new Vector3(2, 3, 4));
        Check.Equal(moved.b, new Vector3(1, 2, 3));
        Check.Equal(point.a, Vector3.one);
        var pair = new ColorPair { start = Color.red, end = Color.blue };
        Check.Equal((pair + pair).end, new Color(0, 0, 2, 2));
        Check.Equal((pair - pair).start, new Color(0, 0, 0, 0));
        Check.Equal((pair * 0.5f).start, new Color(0.5f, 0, 0, 0.5f));

        // A path built by a script keeps its waypoints in the array that the script reads.
        var path = new Path(PathType.Linear, new[] { Vector3.zero, new Vector3(0, 3, 4) }, 10, null);
        Check.Equal(path.waypoints[1], new Vector3(0, 3, 4));
        Check.Equal(path.waypointLengths.Length, 2);
        Check.Near(path.waypointLengths[1], 5);
    }
}
