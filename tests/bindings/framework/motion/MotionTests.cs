using Host;
using Host_Engine;
using static Components;

static class MotionTests
{
    static void PlayBaked()
    {
        var frames = new BakedFrameInfo[4];
        for (int i = 0; i < frames.Length; ++i)
            frames[i] = new BakedFrameInfo { vertices = new[] { new Vector3(i, 0, 0), Vector3.up, Vector3.one } };

        var model = GameObject.Create("Model");
        var filter = Add<MeshFilter>(model);
        var player = Add<BakedAnimationPlayer>(model);
        player.model = new BakedAnimationModel { triangles = new[] { 0, 1, 2 } };
        player.clips = new[] { new BakedAnimationClip { clipName = "walk", fps = 4, frames = frames } };

        Check.Step(40);
        Check.Equal(player.currentClip.clipName, "walk");
        Check.That(filter.sharedMesh != null && filter.sharedMesh == frames[2].mesh);
        Check.Equal(BakedAnimationUpdateFacade.allMeshes.Count, 3);
    }

    static void ReceiveFrameEvents()
    {
        var clip = new AnimationClip { minimumLength = 1 };
        float time = 0;
        foreach (string kind in new[] { "Void", "Float", "Int", "String", "Object" })
        {
            clip.AddEvent(new AnimationEvent
            {
                time = time += 0.1f,
                methodName = kind + "FrameEvent",
                floatParameter = 2,
                intParameter = 3,
                stringParameter = kind
            });
        }

        var actor = GameObject.Create("Actor");
        Add<ClipPlayer>(actor).AddClip(clip, "wave");
        Add<AnimationHelper>(actor).states = new[] { "wave" };
        Add<AnimationEventListener>(actor);

        string heard = "";
        var listener = AnimationEventListener.Get(actor, false);
        listener.onVoidFrame = () => heard += "1 ";
        listener.onFloatFrame = value => heard += value + " ";
        listener.onIntFrame = value => heard += value + " ";
        listener.onStringFrame = value => heard += value + " ";
        listener.onObjectFrame = value => heard += (string)value;

        Check.Step(60);
        Check.Equal(heard, "");
        Check.Step(60);
        Check.Equal(heard, "1 2 3 String Object");
    }

    static void Shake()
    {
        var eye = GameObject.Create("Eye");
        Add<Camera>(eye);
        var shaker = Add<CameraShake>(eye);
        string heard = "";
        float furthest = 0;
        shaker.started += () => heard += "started ";
        shaker.finished += () => heard += "finished ";
        shaker.displaced += (offset, turn) =>
        {
            Check.Near(eye.transform.position.x, offset.x);
            furthest = System.Math.Max(furthest, offset.x);
        };

        CameraShake.ShakeEvery(CameraShake.ShakeAxes.Camera, 1, Vector3.right, Vector3.zero,
                               2, 10, 0, 1, true, () => heard += "done");
        Check.Step(64);
        Check.Equal(heard, "started finished done");
        Check.Near(furthest, 2, 0.05);
        Check.Equal(eye.transform.position.x, 0f);

        heard = "";
        shaker.swings = 1000;
        shaker.rotationAmount = Vector3.zero;
        shaker.Shake(() => heard += "done");
        shaker.Cancel(0.25f);
        Check.Step(8);
        Check.That(shaker.IsCancelling());
        Check.Step(9);
        Check.Equal(heard, "started finished ");

        shaker.enabled = false;
        Check.Equal(CameraShake.GetEnabled().Length, 0);
    }
}
