using System.Collections.Generic;
using Host_Engine;
using KR_Mono;
using Host_Skeletal;
using Host_Skeletal.Scene;
using Host_System.Collections.Generic;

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

    static void AttachmentsWriteWhereTheirBonesAre(Skeleton skeleton)
    {
        skeleton.FindBone("root").X = 5;
        skeleton.RecomputeWorldTransform();

        // A region drawn on a bone, and its offsets, which the script may change in place.
        var card = new RegionAttachment("card") { Width = 2, Height = 4, X = 1 };
        card.RecomputeOffsets();
        HostArray<float> offsets = card.Offsets;
        offsets[0] -= 1;
        var corners = new HostArray<float>(10);
        card.WriteWorldVertices(skeleton.FindBone("root"), corners, 2, 2);
        Check.Equal(corners[0], 0f);
        for (int i = 0; i < 8; ++i)
            Check.Equal(corners[i + 2], offsets[i] + (i % 2 == 0 ? 5 : 0));
        Check.Equal(corners[2], 4f);
        Check.Fails("NullReference", () => card.WriteWorldVertices(skeleton.FindBone("root"), null, 0, 2));

        card.RendererObject = "page";
        Check.Equal(card.RendererObject, (object)"page");
        card.RendererObject = null;
        Check.Equal(card.RendererObject, null);

        // A mesh weighted to its bone, whole and in part; and one without weights on the root.
        Slot arm = skeleton.FindSlot("arm");
        var mesh = (MeshAttachment)arm.Attachment;
        var outline = new HostArray<float>(mesh.WorldVertexLength);
        mesh.WriteWorldVertices(arm, outline);
        Check.Equal(outline[4], 8f);
        Check.Equal(outline[5], 0.5f);
        var part = new HostArray<float>(6);
        mesh.WriteWorldVertices(arm, 2, 4, part, 1, 2);
        Check.Equal(part[0], 0f);
        Check.Equal(part[1], outline[2]);
        Check.Equal(part[4], outline[5]);

        // A shorter vertex count does not fit one influence a vertex, until the bone indices are
        // given again: then the two vertices have two influences each.
        mesh.WorldVertexLength = 4;
        Check.Fails("InvalidData", () => mesh.WriteWorldVertices(arm, outline));
        mesh.BoneIndices = mesh.BoneIndices;
        mesh.WriteWorldVertices(arm, outline);
        Check.Equal(outline[0], 10f);
        Check.Equal(outline[1], 0f);
        mesh.WorldVertexLength = 8;
        mesh.BoneIndices = mesh.BoneIndices;

        var plain = new VertexAttachment("plain") { VertexValues = new[] { 1f, 2f, 3f, 4f } };
        plain.WorldVertexLength = 4;
        Check.That(plain.BoneIndices == null && plain.Id != mesh.Id);
        var written = new HostArray<float>(4);
        plain.WriteWorldVertices(skeleton.FindSlot("flag"), written);
        Check.Equal(written[2], 8f);
        Check.Equal(written[3], 4f);

        // Deformation keyed to a mesh reaches the meshes that inherit it, whichever class asks.
        var child = new MeshAttachment("child") { InheritDeform = true };
        child.ParentMesh = mesh;
        Check.Equal(child.ParentMesh, mesh);
        Check.That(child.TakesDeformOf(mesh) && ((VertexAttachment)child).TakesDeformOf(mesh));
        child.InheritDeform = false;
        Check.That(!((VertexAttachment)child).TakesDeformOf(mesh));
        Check.That(!plain.TakesDeformOf(mesh) && plain.TakesDeformOf(plain));
    }

    static void SlotsTimeAndDeformTheirAttachments(Skeleton skeleton)
    {
        Slot arm = skeleton.FindSlot("arm");
        Attachment mesh = arm.Attachment;
        arm.AttachmentTime = 0.5f;
        Check.Near(arm.AttachmentTime, 0.5);
        skeleton.Update(0.25f);
        Check.Near(arm.AttachmentTime, 0.75);

        GrowableList_float deform = arm.Deform;
        deform.Add(1);
        deform.Add(2);
        Check.That(ReferenceEquals(arm.Deform, deform));
        arm.Attachment = mesh;
        Check.Near(arm.AttachmentTime, 0.75);
        Check.Equal(deform.count, 2);

        var card = new RegionAttachment("card");
        arm.Attachment = card;
        Check.That(arm.Attachment is RegionAttachment);
        Check.Near(arm.AttachmentTime, 0);
        Check.Equal(arm.Deform.count, 0);
        arm.Attachment = null;
        Check.Equal(arm.Attachment, null);

        var own = new GrowableList_float();
        arm.Deform = own;
        Check.That(ReferenceEquals(arm.Deform, own));
        arm.R = 1.5f;
        arm.A = -0.25f;
        Check.Equal(arm.R + arm.A, 1.25f);
    }

    static void PathConstraintsFollowTheirData(Skeleton train)
    {
        PathConstraint ride = train.FindPathConstraint("ride");
        PathConstraintData data = ride.Data;
        Check.Equal(ride.ToString(), "ride");
        Check.Equal(data.Target, train.FindSlot("rails").Data);
        Check.Equal(data.Bones.count, 2);
        Check.That(ReferenceEquals(ride.Bones, ride.Bones));

        data.Order = 5;
        Check.Equal(ride.Order, 5);
        data.SpacingMode = (SpacingMode)7;
        Check.Equal((int)data.SpacingMode, 7);

        // Along the rails: two along the first straight, then bones half as long as they are.
        data.PositionMode = PositionMode.Fixed;
        data.SpacingMode = SpacingMode.Length;
        data.RotateMode = RotateMode.Tangent;
        ride.Position = 2;
        ride.Spacing = 0.5f;
        train.RecomputeWorldTransform();
        Bone second = train.FindBone("second");
        Check.Near(second.WorldX, 3);
        Check.Near(second.WorldY, 1.5);

        // Copies and new constraints stand apart from the one they came from.
        var copy = new PathConstraint(ride, train);
        Check.That(!ReferenceEquals(copy, ride) && copy.Data == data);
        Check.Equal(copy.Position, 2f);
        copy.Target = null;
        Check.Equal(copy.Target, null);
        Check.Equal(ride.Target, train.FindSlot("rails"));
        var fresh = new PathConstraint(new PathConstraintData("fresh"), train);
        Check.Equal(fresh.Bones.count, 0);
        Check.Equal(fresh.Data.Name, "fresh");
        Check.Fails("ArgumentNullException: The argument 'skeleton'",
                    () => new PathConstraint(data, null));
        Check.Fails("ArgumentNullException: The argument 'name'",
                    () => new PathConstraintData(null));
    }

    static void AUISkeletonDrawsAndTellsOfItsPose(SkeletonDataAsset asset)
    {
        GameObject owner = GameObject.Create("Card");
        UISkeleton graphic = UISkeleton.AddTo(owner, asset, null);
        Check.That(graphic != null && graphic.IsValid);
        Check.Equal(graphic.SkeletonAsset, asset);
        Check.Equal(graphic.skeletonAsset, asset);
        Check.Equal(graphic.Skeleton.FindBone("arm").Data.Length, 3f);
        Check.Equal(graphic.SkeletonData, asset.GetSkeletonData(false));

        int posed = 0;
        PoseListener count = animator => ++posed;
        graphic.LocalPosed += count;
        graphic.Update(0.1f);
        graphic.LocalPosed -= count;
        graphic.Update(0.1f);
        Check.Equal(posed, 1);

        graphic.AnimationState.Play(0, "raise", false);
        graphic.timeScale = 2;
        graphic.Update(0.25f);
        Check.Near(graphic.Skeleton.FindBone("arm").Rotation, 45);
        // Frozen, it no longer follows the frames.
        graphic.freeze = true;
        Check.Step(16);
        Check.Near(graphic.Skeleton.FindBone("arm").Rotation, 45);

        var texture = new Texture2D(1, 1);
        graphic.OverrideTexture = texture;
        Check.Equal(graphic.MainTexture, texture);
        EngineObject.DestroyImmediate(texture);
        Check.Equal(graphic.OverrideTexture, null);
        Check.That(!graphic.IsDestroyed());
        EngineObject.DestroyImmediate(graphic);
        Check.That(graphic.IsDestroyed() && !graphic.IsValid && graphic.Skeleton == null);
    }

    static void AtlasRecordsCopyAndShare(SkeletonDataAsset asset)
    {
        var material = new Material(Shader.Find("Sprite"));
        var page = new AtlasPage { name = "page", width = 4, rendererObject = material };
        page.minificationFilter = (PageFilter)99;
        Check.Equal((int)page.minificationFilter, 99);
        AtlasPage pageCopy = page.Copy();
        Check.That(!ReferenceEquals(pageCopy, page) && ReferenceEquals(pageCopy.rendererObject, material));
        Check.Equal(pageCopy.width, 4);

        var region = new AtlasRegion { page = page, name = "eye", splits = new[] { 1, 2, 3, 4 } };
        region.rotated = true;
        region.firstCornerV = 0.25f;
        AtlasRegion first = region.Copy(), second = region.Copy();
        Check.That(!ReferenceEquals(first, second) && first.page == page && first.rotated);
        Check.That(ReferenceEquals(first.splits, region.splits) && second.pads == null);
        first.splits[0] = 9;
        Check.Equal(region.splits[0], 9);

        // An atlas keeps the lists that it was made with.
        var pages = new List_AtlasPage();
        var regions = new List_AtlasRegion();
        var atlas = new Atlas(pages, regions);
        Check.Equal(atlas.FindRegion("eye"), null);
        regions.Add(region);
        Check.Equal(atlas.FindRegion("eye"), region);
        atlas.FlipVertically();
        Check.Equal(region.firstCornerV, 0.75f);
        Check.Fails("NullReferenceException", () => new Atlas(pages, null).FlipVertically());

        // The asset's material is an engine object, the page's renderer object any object.
        AtlasAsset loaded = asset.atlasAssets[0];
        AtlasPage loadedPage = loaded.GetAtlas().FindRegion("arm").page;
        Check.That(loaded.IsLoaded && loaded.MaterialCount == 1);
        Material primary = loaded.PrimaryMaterial;
        EngineObject.DestroyImmediate(primary);
        Check.Equal(loaded.PrimaryMaterial, null);
        Check.That((object)loadedPage.rendererObject != null);
    }
}
