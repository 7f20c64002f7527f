using Host_Engine;
using Host_Engine.Playables;
using Host_Engine.Video;

static class AnimationTests
{
    static void KeysAndOverrides()
    {
        var keys = new Keyframe[] { new Keyframe(0, 1), new Keyframe(1, 3) };
        var curve = new AnimationCurve(keys);
        keys[0].value = 9;
        Check.Equal(curve[0].value, 1f);
        Check.Equal(curve.length, 2);
        var copy = new AnimationCurve();
        copy.CopyFrom(curve);
        Check.That(copy.Equals(curve) && copy.Equals((object)curve));
        Check.Fails("IndexOutOfRange", () => { var key = curve[2]; });

        var walk = new AnimationClip();
        walk.name = "walk";
        var controller = new AnimatorController();
        controller.AddState("Walk", walk);
        var overrides = new AnimatorOverrideController(controller);
        var run = new AnimationClip();
        overrides["walk"] = run;
        Check.That(overrides[walk] == run);
        overrides[walk] = null;
        Check.That(overrides["walk"] == walk);  // Back to the clip it replaced.
    }

    static void AnimatorAndGraph()
    {
        var clip = new AnimationClip();
        clip.minimumLength = 1;
        var controller = new AnimatorController();
        controller.AddState("Run", clip);
        var animator = (Animator)GameObject.Create("Runner").AddComponent(typeof(Animator));
        animator.controller = controller;
        Check.Equal(Animator.StringToHash("Run"), Animator.Hash("Run"));
        Check.Equal(animator.GetCurrentClipInfoCount(0), 1);
        Check.Equal(animator.GetNextClipInfoCount(0), 0);

        animator.StartRecording(0);
        Check.Step(8);
        animator.StopRecording();
        Check.Near(animator.recorderStopTime, 0.125, 1e-4);
        Check.Equal(animator.recorderMode, AnimatorRecorderMode.Offline);

        animator.SetIKPositionWeight(AvatarIKGoal.LeftHand, 2);
        Check.Equal(animator.GetIKPositionWeight(AvatarIKGoal.LeftHand), 1f);
        Check.Fails("No limb", () => animator.SetIKPositionWeight((AvatarIKGoal)7, 1));

        PlayableGraph graph = animator.graph;
        graph.SetTimeUpdateMode(DirectorUpdateMode.Manual);
        float before = animator.GetCurrentStateInfo(0).normalizedTime;
        Check.Step(8);
        Check.Equal(animator.GetCurrentStateInfo(0).normalizedTime, before);
        graph.Evaluate(0.5f);
        Check.Near(animator.GetCurrentStateInfo(0).normalizedTime, before + 0.5, 1e-4);
        Check.Equal(graph.GetTimeUpdateMode(), DirectorUpdateMode.Manual);
        Check.That(graph.GetRootPlayable(0).isValid);
        Check.Fails("IndexOutOfRange", () => graph.GetOutput(1));
    }

    static void OutValues()
    {
        var source = (AudioSource)GameObject.Create("Speaker").AddComponent(typeof(AudioSource));
        float value = 5;
        Check.That(source.SetSpatializerFloat(2, 0.5f));
        Check.That(source.GetSpatializerFloat(2, out value) && value == 0.5f);
        Check.That(!source.GetSpatializerFloat(-1, out value));
        Check.Equal(value, 0f);
    }

    static int errors;

    static void CountError(VideoPlayer player, string message)
    {
        errors++;
    }

    static void HandlerAddedTwice()
    {
        var player = (VideoPlayer)GameObject.Create("Film").AddComponent(typeof(VideoPlayer));
        VideoPlayer.ErrorHandler handler = CountError;
        player.errorReceived += handler;
        player.errorReceived += handler;
        player.errorReceived -= handler;
        player.source = VideoSource.Url;
        player.Prepare();
        Check.Step();
        Check.Equal(errors, 1);
    }
}
