using System.Collections.Generic;
using Host_Engine;
using KR_Mono;
using Host_Skeletal;
using Host_Skeletal.Scene;

static class SkeletonTests
{
    static Bone kept;

    static void ReachForATarget()
    {
        var data = new SkeletonData();
        var root = new BoneData(0, "root", null);
        var upper = new BoneData(1, "upper", root) { Length = 3 };
        var lower = new BoneData(2, "lower", upper) { Length = 4, X = 3 };
        var goal = new BoneData(3, "goal", root);
        foreach (BoneData bone in new[] { root, upper, lower, goal })
            data.Bones.Add(bone);
        var reach = new IkConstraintData("reach") { Target = goal };
        reach.Bones.Add(upper);
        reach.Bones.Add(lower);
        data.IkConstraints.Add(reach);

        var skeleton = new Skeleton(data);
        skeleton.FindBone("goal").X = -2;
        skeleton.FindBone("goal").Y = 5;
        skeleton.RecomputeWorldTransform();
        float x, y;
        skeleton.FindBone("lower").PositionToWorld(4, 0, out x, out y);
        Check.Near(x, -2);
        Check.Near(y, 5);

        IUpdateOrderItem last = skeleton.UpdateOrder.items[4];
        Check.That(last is IkConstraint);
        skeleton.FindIkConstraint("reach").Target = null;
        Check.Fails("Object reference", last.Update);
        Check.Fails("'name'", () => Check.Equal(skeleton.IndexOfBone(null), 0));
    }

    static void MixTwoAnimations(SkeletonDataAsset asset)
    {
        asset.defaultMixDuration = 1;
        AnimatedSkeleton puppet = AnimatedSkeleton.Create(asset);
        var state = puppet.AnimationState;
        var heard = new List<string>();
        state.Started += entry => heard.Add($"{entry} started");
        state.Interrupted += entry => heard.Add($"{entry} interrupted");
        state.Ended += entry => heard.Add($"{entry} ended");
        state.Disposed += entry => heard.Add($"{entry} disposed");

        TrackEntry rest = state.Play(0, "rest", true);
        Check.Step();
        TrackEntry raise = state.Play(0, "raise", false);
        raise.EventReached += (entry, keyed) => heard.Add($"{keyed} {keyed.IntValue}");
        raise.Completed += entry =>
        {
            heard.Add($"{entry} completed");
            EngineObject.DestroyImmediate(puppet);
        };

        Check.Step(32);
        Check.Near(puppet.Skeleton.FindBone("arm").WorldRotationX, (-40 + 45) / 2.0);
        Check.Equal(raise.MixingFrom, rest);
        Check.Step(32);
        Check.That(puppet == null);
        Check.Equal(rest.Animation.Name, "rest");
        Check.Equal(string.Join(", ", heard),
                    "rest started, rest interrupted, raise started, halfway 7, rest ended, " +
                    "rest disposed, raise completed");
    }

    static void AbuseAList()
    {
        var list = new GrowableList_float();
        list.Add(2);
        list.items[1] = 1;
        list.count = 2;
        list.Sort();
        Check.Equal(list.IndexOf(2), 1);
        Check.That(ReferenceEquals(list.Resize(3), list));

        list.count = 99;
        Check.Equal(list.count, 99);
        Check.Fails("outside its array", () => list.Contains(7));
        list.count = 3;
        Check.Fails("Object reference", () => list.ForEach(value => list.items = null));
    }

    static void ComputeBounds(SkeletonDataAsset asset)
    {
        var skeleton = new Skeleton(asset.GetSkeletonData(false));
        float x, y, width, height = 0;
        HostArray<float> buffer = null;
        skeleton.ComputeBounds(out x, out y, out width, out height, ref buffer);
        Check.Equal(new Rect(x, y, width, height), new Rect(-3, -3, 6, 3.5f));
        HostArray<float> first = buffer;
        skeleton.ComputeBounds(out x, out y, out width, out height, ref buffer);
        Check.That(ReferenceEquals(buffer, first));

        skeleton.DrawOrder.Add(null);
        Check.Fails("Object reference",
                    () => skeleton.ComputeBounds(out x, out y, out width, out height, ref buffer));
        Check.Equal(height, 0);
        Check.That(ReferenceEquals(buffer, first));
    }

    static void ShapeTheMesh(SkeletonDataAsset asset)
    {
        AnimatedSkeleton puppet = AnimatedSkeleton.Create(asset);
        puppet.FindSeparators(name => name == "arm", true, true);
        puppet.Initialize(true);
        Check.That(puppet.separatorSlots[0].Attachment is MeshAttachment);

        var generator = new MeshGenerator();
        puppet.disableRenderingOnOverride = false;
        puppet.InstructionOverride += instruction =>
        {
            generator.Begin();
            generator.AddSubmesh(instruction.submeshes.items[1], true);
        };
        int vertices = 0;
        puppet.VerticesGenerated += buffers => vertices = buffers.vertexCount;
        ISkeletonAnimator posed = null;
        puppet.PoseCompleted += animator => posed = animator;
        Check.Step();
        Check.Equal(generator.VertexCount, 4);
        Check.Equal(generator.Buffers.positions[2], new Vector3(3, 0.5f, 0));
        Check.Equal(vertices, 8);
        Check.That(ReferenceEquals(posed, puppet));

        AtlasAsset atlas = asset.atlasAssets[0];
        Check.Equal(atlas.GetAtlas().FindRegion("arm").page.rendererObject, atlas.PrimaryMaterial);
        var raise = asset.GetSkeletonData(false).FindAnimation("raise");
        raise.Timelines.items[0].Apply(puppet.Skeleton, 0, 1, null, 1, MixBlend.OverSetup,
                                       MixDirection.In);
        Check.Near(puppet.Skeleton.FindBone("arm").Rotation, 90);
    }

    static void ReadAPoint(Skeleton skeleton)
    {
        Attachment muzzle = skeleton.FindSlot("gun").Attachment;
        Check.That(muzzle != null && !(muzzle is VertexAttachment) && !(muzzle is RegionAttachment));
        Check.Equal(muzzle.Name, "muzzle");
        Check.Equal(muzzle.ToString(), "muzzle");
        Check.That(ReferenceEquals(skeleton.Data.DefaultSkin.FindAttachment(0, "muzzle"), muzzle));
    }

    static void Keep(Bone bone)
    {
        kept = bone;
    }

    static void UseWhatWasKept()
    {
        Check.Equal(kept.Skeleton.RootBone.Children.items[0], kept);
    }
}
