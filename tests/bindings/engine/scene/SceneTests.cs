using System.Collections.Generic;
using Host_Engine;
using Host_Engine.Rendering;
using Host_Engine.Scenes;

static class SceneTests
{
    static readonly List<string> heard = new List<string>();

    static void StartRoutinesByName(ScriptedBehaviour ticker)
    {
        Check.That(ticker.StartRoutine("Tick", "a") != null);
        ticker.StartRoutine("Tick", 7);
        Check.Step(2);
        ticker.StopRoutine("Tick");
        Check.Step();
        Check.Fails("no routine method 'Missing'", () => Check.Equal(ticker.StartRoutine("Missing"), null));
        Check.Fails("no routine method 'Tick'", () => ticker.StartRoutine("Tick"));
    }

    static void MakeStockShapes()
    {
        GameObject ball = GameObject.CreatePrimitive(PrimitiveShape.Sphere);
        Check.Equal(ball.name, "Sphere");
        Mesh mesh = ((MeshFilter)ball.GetComponent(typeof(MeshFilter))).sharedMesh;
        Check.Near(mesh.bounds.size.y, 1);
        Check.Equal(mesh.normals.Length, mesh.vertexCount);
        var renderer = (MeshRenderer)ball.GetComponent(typeof(MeshRenderer));
        Check.Equal(renderer.sharedMaterial.shader.name, "Lit");
        Check.Equal(((MeshFilter)GameObject.CreatePrimitive(PrimitiveShape.Quad)
                         .GetComponent(typeof(MeshFilter))).sharedMesh.vertexCount, 4);
        Check.Fails("no primitive shape", () => GameObject.CreatePrimitive((PrimitiveShape)9));

        // The shape is drawn where it stands, and nowhere else.
        EngineObject.Destroy(ball);
        Screen.SetResolution(64, 64);
        var camera = (Camera)GameObject.Create("Camera").AddComponent(typeof(Camera));
        camera.transform.position = new Vector3(0, 0, -10);
        camera.orthographic = true;
        camera.orthographicSize = 4;
        camera.backgroundColor = Color.blue;
        GameObject.CreatePrimitive(PrimitiveShape.Cube).transform.localScale = new Vector3(2, 2, 2);
        Check.Step();
        Texture2D picture = Drawing.CaptureScreen();
        Check.That(picture.GetPixel(26, 38) != Color.blue);
        Check.Equal(picture.GetPixel(4, 4), Color.blue);
    }

    static void KeepLoadOptionsApart()
    {
        var options = new SceneLoadOptions();
        options.localPhysicsMode = LocalPhysicsMode.Physics3D;
        options.mode = SceneLoadMode.Additive;
        Check.Equal(options.localPhysicsMode, LocalPhysicsMode.Physics3D);
        Check.Equal(options.mode, SceneLoadMode.Additive);
        Check.Equal(new SceneLoadOptions().localPhysicsMode, LocalPhysicsMode.None);
    }

    static void BuildAndMoveAHierarchy()
    {
        Transform body = GameObject.Create("Body").transform;
        Transform hand = GameObject.Create("Hand").transform;
        hand.SetParent(body);
        hand.localPosition = new Vector3(0, 0, 2);
        body.Rotate(new Vector3(0, 90, 0), Space.Self);
        body.position = new Vector3(1, 0, 0);
        Check.Near(hand.position.x, 3);

        var copy = (GameObject)EngineObject.Instantiate(body.gameObject);
        Check.Near(copy.transform.Find("Hand").position.x, 3);
        Check.Equal(copy.GetComponentsInChildren(typeof(Transform)).Length, 2);
        Check.Equal(SceneManager.activeScene.rootCount, 2);

        EngineObject.Destroy(body.gameObject);
        Check.That(hand != null);
        Check.Step();
        Check.That(hand == null);
        Check.Fails("destroyed", () => hand.position = new Vector3());
        Check.Fails("no scene object", () => Check.Equal(new Behaviour().transform, null));
    }

    static void MarkMoveAndCompare()
    {
        Transform body = GameObject.Create("Body").transform;
        Transform hand = GameObject.Create("Hand").transform;
        hand.SetParent(body);
        body.hasChanged = false;
        hand.hasChanged = false;
        body.Translate(1, 0, 0, (Transform)null);
        Check.That(hand.hasChanged);
        Check.Equal(hand.hierarchyCount, 2);
        Check.Near(body.InverseTransformPoint(1, 0, 2).z, 2);
        var points = new KR_Mono.HostArray<Vector3>(2);
        points[0] = new Vector3(1, 0, 2);
        points[1] = new Vector3(1, 0, 0);
        body.InverseTransformPoints(points);
        Check.Near(points[0].z, 2);
        Check.Near(points[1].x, 0);
        var found = new Host_System.Collections.Generic.List_Component();
        body.GetComponentsInChildren(typeof(Transform), true, found);
        Check.Equal(found.Count, 2);
        body.up = new Vector3(1, 0, 0);
        Check.Near(body.up.x, 1);

        hand.tag = "Finger";
        Check.That(hand.gameObject.CompareTag("Finger"));
        Check.That(!hand.CompareTag("finger"));
        Check.That(!body.gameObject.SendMessage("Nothing", null, false));
    }

    static void DriveAnAnimator()
    {
        var controller = new AnimatorController();
        controller.AddParameter("Speed", AnimatorParameterType.Float);
        controller.AddState("Idle", null);
        controller.AddState("Run", null);
        var animator = (Animator)GameObject.Create("Runner").AddComponent(typeof(Animator));
        animator.controller = controller;
        animator.CrossFadeNormalized("Run", 0.5f);
        Check.Near(animator.GetTransitionInfo(0).duration, 0.5f);
        Check.That(animator.IsInTransition(0));
        Check.Fails("no layer 1", () => animator.GetCurrentStateInfo(1));
        Check.Equal(animator.GetParameter(0).name, "Speed");

        animator.keepStateOnDisable = true;
        animator.Play("Run", -1, 0.5f);
        animator.SetFloat("Speed", 2);
        animator.enabled = false;
        animator.enabled = true;
        Check.That(animator.GetCurrentStateInfo(0).IsName("Run"));
        Check.Near(animator.GetFloat("Speed"), 2);

        var player = (ClipPlayer)animator.gameObject.AddComponent(typeof(ClipPlayer));
        var clip = new AnimationClip();
        clip.minimumLength = 1;
        player.AddClip(clip, "wave");
        Check.That(player.Blend("wave", 0.5f, 0));
        Check.Near(player["wave"].weight, 0.5f);
        Check.That(player.IsPlaying("wave"));
        player.Stop("wave");
        Check.That(!player.isPlaying);

        Time.captureFramerate = 50;
        Check.Step();
        Check.Near(Time.deltaTime, 0.02f);
        Time.captureFramerate = 0;
    }

    static void AskTheServices()
    {
        Check.Equal(Application.productName, "Korvalith");
        Check.Equal(Application.buildGUID.Length, 32);
        Application.SetStackTraceLogType(LogType.Warning, StackTraceLogType.None);
        Check.Equal(Application.GetStackTraceLogType(LogType.Warning), StackTraceLogType.None);
        Check.That(!Application.CanStreamedLevelBeLoaded("Nowhere"));

        Screen.SetResolution(1280, 720, FullScreenMode.Windowed, 30);
        Screen.orientation = ScreenOrientation.Portrait;
        Check.Equal(Screen.width, 720);
        Check.That(!Screen.fullScreen);
        Check.Equal(Screen.resolutions[0].width, 360);

        Check.Equal(Input.GetAxisRaw("Vertical"), 0f);
        Check.Fails("No axis", () => Input.GetAxis("Nothing"));
        Check.Fails("No key", () => Input.IsKeyHeld("hyper"));
        Check.Equal(SystemInfo.SupportsRenderTextureFormat(RenderTextureFormat.Depth),
                    SystemInfo.supportsComputeShaders);
        Check.That(!SystemInfo.SupportsRenderTextureFormat((RenderTextureFormat)40));
        bool device = SystemInfo.supportsComputeShaders;
        Check.Equal(SystemInfo.IsFormatSupported(PixelFormat.RGBAHalf, FormatUsage.Render), device);
        Check.Equal(SystemInfo.IsFormatSupported(PixelFormat.RFloat, FormatUsage.Blend), false);
        Check.Equal(SystemInfo.IsFormatSupported(PixelFormat.RGB8, FormatUsage.Render), false);
        Check.Equal(SystemInfo.IsFormatSupported(PixelFormat.RGB8, FormatUsage.SetPixels), true);
        Check.Equal(SystemInfo.IsFormatSupported((PixelFormat)40, FormatUsage.GetPixels), false);
        Check.Equal(SystemInfo.GetGraphicsFormat(DefaultFormat.HDR), PixelFormat.RGBAHalf);
        Check.Fails("No such", () => SystemInfo.GetGraphicsFormat((DefaultFormat)9));
        Check.Equal(Random.ColorHSV(0, 0, 1, 1, 1, 1, 1, 1).g, 0f);

        var keyboard = OnScreenKeyboard.Open("12", OnScreenKeyboard.Kind.NumberPad);
        Check.Equal(keyboard.selection.start, 2);
        Check.Equal(keyboard.type, OnScreenKeyboard.Kind.NumberPad);

        var body = GameObject.Create("Body");
        body.SetActive(false);
        Check.Equal(EngineObject.FindObjectsOfType(typeof(GameObject), true).Length, 1);
        Check.Equal(body.GetComponentCount(), 1);
        Check.Equal(body.GetComponent("Engine.Transform"), body.transform);
        Check.Equal(body.GetComponent("Nothing"), null);

        Scene side = SceneManager.CreateScene("Side");
        body.SetActive(true);
        var copy = (GameObject)EngineObject.Instantiate(body, side);
        Check.Equal(copy.scene, side);
        Check.Equal(side.rootCount, 1);
        Check.Fails("loaded scene", () => EngineObject.Instantiate(body, new Scene()));
    }

    static void Listen()
    {
        Application.loggedOnAnyThread += null;
        Application.loggedOnAnyThread += (message, stack, type) => heard.Add(message);
        Log.Assert(false, "nothing");
        Log.WarningFormat("{0,-4}|{1:F1}|{2:X4}|{3:#,##0.0#}", "a", 2.25, 255, 1234.5f);
    }

    static string Heard() => string.Join(";", heard);
}
