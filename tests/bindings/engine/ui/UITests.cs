using Host_Engine;
using Host_Engine.Events;
using Host_Engine.UI;
using Host_Engine.Video;
using Host_System.Collections.Generic;

static class UITests
{
    static string heard = "";
    static RectTransform column;
    static Button button;
    static Text label;

    static T Add<T>(Component beside) where T : Component
    {
        return (T)beside.gameObject.AddComponent(typeof(T));
    }

    static RectTransform Fill(Component parent)
    {
        RectTransform rect = RectTransform.Create("Part", parent.transform);
        rect.FillParent();
        return rect;
    }

    static T AddRow<T>() where T : Component
    {
        RectTransform row = RectTransform.Create(typeof(T).Name, column);
        Add<Image>(row);
        Add<LayoutElement>(row).preferredHeight = 50;
        return Add<T>(row);
    }

    static void OnClick()
    {
        heard += "click;";
    }

    // Four rows of 200 by 50 pixels, down from the top left corner.
    static void BuildScreen()
    {
        Add<EventSystem>(RectTransform.Create("Events", null));
        column = Fill(Add<GraphicRaycaster>(RectTransform.Create("Canvas", null)));
        column.anchorMax = new Vector2(0.5f, 1);
        Add<VerticalLayoutGroup>(column).expandsWidth = true;

        button = AddRow<Button>();
        button.onClick.AddListener(OnClick);
        label = Add<Text>(Fill(button));
        label.text = "Play";

        AddRow<Toggle>().onValueChanged.AddListener(on => heard += $"toggle {on};");

        Slider slider = AddRow<Slider>();
        slider.fillRect = Fill(slider);
        slider.onValueChanged.AddListener(value => heard += $"slider {value};");

        InputField field = AddRow<InputField>();
        field.label = Add<Text>(Fill(field));
        field.validator = (text, position, typed) => char.IsLetter(typed) ? char.ToUpper(typed) : '\0';
        field.onEndEdit.AddListener(text => heard += $"field {text};");
    }

    static string TakeHeard()
    {
        string taken = heard;
        heard = "";
        return taken;
    }

    static void RemoveTheClickListener()
    {
        button.onClick.RemoveListener(OnClick);
    }

    static void ReadTheTouch()
    {
        Check.Step();
        Touch touch = Input.GetTouch(0);
        Check.Equal(touch.fingerId, 3);
        Check.Equal(touch.position, new Vector2(300, 20));
        Check.Equal(touch.pressure, 0.5f);
        Check.Equal(Input.touches[0].phase, TouchPhase.Began);
        Check.That(!EventSystem.current.IsPointerOverObject(3));
    }

    static void RecordsCrossAsCopies()
    {
        Navigation navigation = button.navigation;
        navigation.down = button;
        Check.That(button.navigation.down == null);
        button.navigation = navigation;
        Check.That(button.navigation.down == button);

        ColorBlock colors = ColorBlock.standard;
        colors.normal = new Color(1, 0, 0, 1);
        button.colors = colors;
        Check.That(button.colors == colors && colors != ColorBlock.standard);
        Check.Equal(button.targetGraphic.canvasRenderer.tint, colors.normal);

        var generator = new TextGenerator();
        var vertices = new List_UIVertex();
        generator.Generate("a b", label.GetGenerationSettings(new Vector2(100, 100)));
        generator.GetVertices(vertices);
        Check.Equal(vertices.Count, 8);

        CharacterInfo info;
        Check.That(label.font.GetCharacterInfo('b', out info));
        Check.Equal(vertices[4].uv, new Vector2(info.uv.x, info.uv.y));
        Check.Equal(vertices[5].position.y - vertices[4].position.y, info.metrics.height);
    }

    static void RecordMembersActFromScripts()
    {
        Check.Step();
        Touch touch = Input.GetTouch(0);
        Check.Equal(touch.rawPosition, touch.position);
        Check.Equal(touch.maximumPossiblePressure, 1f);
        Check.Equal(touch.type, TouchType.Direct);

        new TextGenerator().Generate("b", label.GetGenerationSettings(new Vector2(100, 100)));
        CharacterInfo edited, earlier;
        Check.That(label.font.GetCharacterInfo('b', out earlier));
        Check.That(label.font.GetCharacterInfo('b', out edited));
        int bottom = edited.minY, top = edited.maxY;
        edited.maxY = top + 3;
        Check.Equal(edited.maxY, top + 3);
        Check.Equal(edited.minY, bottom);
        Check.Equal(edited.glyphHeight, top + 3 - bottom);
        Check.Equal(earlier.maxY, top);
        edited.uvTopRight = new Vector2(1, 1);
        Check.Equal(edited.uv.xMax, 1f);
        Check.Equal(earlier.uvBottomLeft, edited.uvBottomLeft);

        ColorBlock colors = ColorBlock.standard;
        colors.normal = new Color(0.25f, 0.5f, 0.125f, 0.5f);
        colors.colorMultiplier = 2;
        button.colors = colors;
        Check.Equal(button.colors.colorMultiplier, 2f);
        Check.Equal(button.targetGraphic.canvasRenderer.tint, new Color(0.5f, 1, 0.25f, 1));

        var pointer = new PointerEventData(EventSystem.current) { position = new Vector2(10, 290) };
        var hits = new List_RaycastResult();
        EventSystem.current.RaycastAll(pointer, hits);
        RaycastResult second = hits[1];
        Check.Equal(second.index, 1);
        second.index = 7;
        Check.Equal(second.index, 7);
        Check.Equal(hits[1].index, 1);
        Check.Equal(Navigation.defaultNavigation.mode, Navigation.Mode.Nearest);

        TextSettings settings = label.GetGenerationSettings(new Vector2(100, 50));
        settings.pivot = new Vector2(0.5f, 1);
        Check.Equal(settings.area, new Rect(-50, -50, 100, 50));
        settings.generationExtents = new Vector2(10, 20);
        Check.Equal(settings.area, new Rect(-5, -20, 10, 20));
        settings.verticalOverflow = VerticalWrapMode.Truncate;
        Check.That(settings.truncate);
    }

    static void CallRaycastsAndHandlers()
    {
        var pointer = new PointerEventData(EventSystem.current) { position = new Vector2(10, 290) };
        var hits = new List_RaycastResult();
        EventSystem.current.RaycastAll(pointer, hits);
        Check.Equal(hits.Count, 2);
        Check.That(hits[0].gameObject == label.gameObject);

        hits[0].raycaster.Raycast(pointer, hits);
        Check.Equal(hits.Count, 4);
        button.OnPointerClick(pointer);
        Check.Step();
        EventSystem.current.inputModule.Process();
    }

    static void Misuse()
    {
        Check.Fails("no scene object", () => Check.Equal(new CanvasGroup().transform, null));
        Check.Fails("Null", () => button.OnPointerClick(null));
        Check.Fails("Range", () => column.SetSizeOnAxis(2, 10));

        var builder = new VertexBuilder();
        builder.AddTriangle(0, 1, 2);
        Check.Fails("Range", () => label.canvasRenderer.SetGeometry(builder));

        button.onClick.AddListener(null);
        button.onClick = null;
        button.OnSubmit(null);
        Canvas.willRender += Canvas.UpdateAll;
        label.AddVerticesDirtyCallback(() => EngineObject.DestroyImmediate(column.gameObject));
        label.text = "Gone";
        Check.Step();
        Check.That(label.IsDestroyed());
    }
    static void RepairAndSnap()
    {
        RectTransform screen = Fill(Add<GraphicRaycaster>(RectTransform.Create("Other", null)));
        Scrollbar bar = Add<Scrollbar>(RectTransform.Create("Bar", screen));
        bar.numberOfSteps = 3;
        bar.value = 0.4f;
        Check.Equal(bar.value, 0.5f);
        Check.That(Selectable.allSelectableCount == Selectable.allSelectables.Length);

        ToggleGroup group = Add<ToggleGroup>(screen);
        Toggle toggle = Add<Toggle>(RectTransform.Create("Toggle", screen));
        toggle.group = group;
        toggle.SetIsOnWithoutNotify(false);
        Check.That(!group.AnyTogglesOn());
        group.EnsureValidState();
        Check.That(toggle.isOn && group.ActiveToggles()[0] == toggle);

        EventSystem events = EventSystem.current;
        events.Select(null);
        events.firstSelectedObject = toggle.gameObject;
        events.enabled = false;
        events.enabled = true;
        Check.That(events.selectedObject == toggle.gameObject && !events.alreadySelecting);
    }

    static void SoundAndFilmKeepTime()
    {
        GameObject holder = RectTransform.Create("Media", null).gameObject;
        AudioSource source = (AudioSource)holder.AddComponent(typeof(AudioSource));
        source.clip = AudioClip.Create("Beep", 100, 1, 100);
        Check.Equal(source.clip.loadState, AudioDataLoadState.Loaded);
        source.timeSamples = 50;
        Check.Equal(source.time, 0.5f);
        source.PlayDelayed(0.1f);
        Check.That(!source.isPlaying);
        Check.Step(10);
        Check.That(source.isPlaying);
        source.Pause();
        source.UnPause();
        Check.That(source.isPlaying);
        source.spatialBlend = 3;
        Check.Equal(source.spatialBlend, 1f);

        VideoPlayer player = (VideoPlayer)holder.AddComponent(typeof(VideoPlayer));
        string error = null;
        player.errorReceived += (p, message) => error = message;
        player.source = VideoSource.Url;
        player.url = "file:///film";
        player.Prepare();
        Check.Step();
        Check.Equal(error, "The video player cannot decode a film from an address.");
    }

    static void CanvasesAnswerFromScripts()
    {
        Check.Step();
        Canvas canvas = column.GetComponentInParent(typeof(Canvas)) as Canvas;
        Check.Equal(canvas.renderOrder, 0);
        Check.That(Canvas.defaultMaterial != null && Canvas.splitAlphaMaterial == Canvas.defaultMaterial);
        canvas.targetDisplay = 2;
        Check.Equal(canvas.targetDisplay, 2);

        CanvasRenderer renderer = button.targetGraphic.canvasRenderer;
        Check.Step(2);
        Check.That(renderer.absoluteDepth >= 0 && !renderer.hasMoved);
        renderer.alpha = 0.5f;
        Check.Equal(renderer.tint.a, 0.5f);
        renderer.ClipToRect(new Rect(0, 0, 1, 1));
        Check.That(renderer.isClipped);
        renderer.StopClipping();
        Check.That(!renderer.isClipped);
        renderer.SetMaterial(0, Canvas.defaultMaterial);
        Check.That(renderer.GetMaterial(0) == Canvas.defaultMaterial);
        Check.Fails("Range", () => renderer.partCount = -1);

        Check.That(RectUtility.ContainsScreenPoint(button.transform as RectTransform, new Vector2(10, 290)));
        Ray ray = RectUtility.ScreenPointToRay(null, new Vector2(3, 4));
        Check.Equal(ray.origin, new Vector3(3, 4, 0));
        column.anchoredPosition3D = new Vector3(1, 2, 3);
        Check.Equal(column.anchoredPosition, new Vector2(1, 2));
        Check.Equal(column.localPosition.z, 3f);
    }

    static void EventsAnswerFromScripts()
    {
        EventSystem events = EventSystem.current;
        Check.Step();
        var pointer = new PointerEventData(events) { position = new Vector2(10, 290) };
        var hits = new List_RaycastResult();
        events.RaycastAll(pointer, hits);
        Raycaster raycaster = hits[0].raycaster;
        Check.That(raycaster.rootRaycaster == raycaster);
        Check.Equal(raycaster.renderOrderPriority, 0);
        Check.Equal(raycaster.sortOrderPriority, 0);
        ((GraphicRaycaster)raycaster).ignoreReversedGraphics = false;
        Check.That(!((GraphicRaycaster)raycaster).ignoreReversedGraphics);

        Check.That(pointer.currentInputModule == events.inputModule);
        Check.That(events.inputModule.IsModuleSupported() && events.inputModule.ShouldActivateModule());
        Check.That(!events.IsPointerOverObject());
        Check.That(events.ToString().Contains("Input module"));
        EventSystem.current = events;
        Check.That(EventSystem.current == events);

        var axis = new AxisEventData(events);
        axis.moveVector = new Vector2(-0.9f, 0.2f);
        Check.Equal(axis.direction, MoveDirection.Left);
        axis.moveVector = new Vector2(0.1f, 0.1f);
        Check.Equal(axis.direction, MoveDirection.None);
        Check.That(pointer.ToString().StartsWith("Pointer -1"));
        Check.That(pointer.enterObject == null && !pointer.eligibleForClick);
        Check.That(pointer.tilt.magnitude < 1e-6f);
        Check.That(raycaster.ToString().Contains("renderOrderPriority: 0"));
        events.UpdateModules();
        Check.That(EventSystem.isFocused);
        Check.That(events.inputModule.inputOverride == null);
        var module = (PointerInputModule)events.inputModule;
        Check.That(module.ToString().Split('\n').Length == module.pointerCount + 1);
    }

    static void GraphicsAnswerFromScripts()
    {
        Check.Step();
        var pointer = new PointerEventData(EventSystem.current) { position = new Vector2(10, 290) };
        var hits = new List_RaycastResult();
        EventSystem.current.RaycastAll(pointer, hits);
        Check.Equal(hits.Count, 2);
        label.raycastPadding = new Vector4(20, 0, 0, 0);
        EventSystem.current.RaycastAll(pointer, hits);
        Check.Equal(hits.Count, 1);
        Check.That(label.depth > button.targetGraphic.depth);

        label.FadeTo(new Color(0, 0, 0, 0.25f), 0, false, true);
        Check.Equal(label.canvasRenderer.tint, new Color(1, 1, 1, 0.25f));
        Check.Equal(Text.GetTextAnchorPivot(Alignment.BottomRight), new Vector2(1, 0));

        label.text = "A rather long label that cannot fit";
        label.horizontalOverflow = HorizontalWrapMode.Overflow;
        Check.That(!label.wrap);
        float width = label.rectTransform.rect.width;
        Check.That(label.generator.rectExtents.width > width);
        label.bestFit = true;
        label.bestFitMinSize = 2;
        Check.That(label.generator.rectExtents.width <= width + 1);

        var builder = new VertexBuilder();
        var vertices = new List_UIVertex();
        var indices = new List_int();
        vertices.Add(new UIVertex());
        vertices.Add(new UIVertex());
        vertices.Add(new UIVertex());
        indices.Add(0); indices.Add(2); indices.Add(1);
        builder.AddStreams(vertices, indices);
        builder.AddStreams(vertices, indices);
        builder.GetStreams(vertices, indices);
        Check.Equal(vertices.Count, 6);
        Check.Equal(indices[3], 3);
        indices[0] = 9;
        Check.Fails("Range", () => builder.AddStreams(vertices, indices));
        Check.Equal(builder.vertexCount, 6);
        builder.AddVertex(new Vector3(1, 2, 3), new Color32(1, 2, 3, 4), new Vector2(), new Vector4(5, 6, 7, 8));
        Check.Equal(builder.GetVertex(6).extra, new Vector4(5, 6, 7, 8));
        builder.Dispose();
        Check.Equal(builder.vertexCount, 0);
        label.canvasRenderer.GetVertices(vertices);
        Check.That(vertices.Count > 0 && vertices.Count % 4 == 0);

        Image image = (Image)button.targetGraphic;
        image.kind = Image.Kind.Filled;
        image.fill = Image.Fill.Clockwise;
        image.fillClockwise = false;
        Check.Equal(image.fill, Image.Fill.CounterClockwise);
        image.fillOrigin = 2;
        Check.Fails("Range", () => image.fillOrigin = 7);
        Check.Equal(image.fillOrigin, 2);
        Check.That(!image.hasBorder);
    }

    static void WidgetsAnswerFromScripts()
    {
        RectTransform screen = Fill(Add<GraphicRaycaster>(RectTransform.Create("Other", null)));
        ToggleGroup group = Add<ToggleGroup>(screen);
        Toggle toggle = Add<Toggle>(RectTransform.Create("Toggle", screen));
        group.RegisterToggle(toggle);
        Check.That(toggle.group == group);
        group.UnregisterToggle(toggle);
        Check.That(toggle.group == null);

        Check.Step();
        Slider slider = column.GetComponentInChildren(typeof(Slider)) as Slider;
        Check.That(slider.FindOnRight() == null && slider.FindOnUp() != null);
        Check.Equal(slider.currentState, SelectionState.Normal);
        var all = new Selectable[10];
        Check.Equal(Selectable.CopyAllSelectables(all), Selectable.allSelectableCount);

        InputField field = column.GetComponentInChildren(typeof(InputField)) as InputField;
        field.lineType = InputField.LineType.MultiLineSubmit;
        Check.That(field.multiline && field.enterEnds);
        field.caretWidth = 99;
        Check.Equal(field.caretWidth, 5);
        field.caretColor = new Color(1, 0, 0, 1);
        Check.That(field.customCaretColor);
        Check.That(field.keyboard == null);
        field.onSubmit.AddListener(text => heard += $"sent {text};");
        field.Activate();
        field.ProcessEvent(GuiEvent.KeyboardEvent("z"));
        field.ProcessEvent(GuiEvent.KeyboardEvent("7"));
        Check.Equal(field.text, "Z");
        field.ProcessEvent(GuiEvent.KeyboardEvent("backspace"));
        field.Deactivate();
        Check.Equal(TakeHeard(), "field ;");

        ScrollRect scroll = Add<ScrollRect>(screen);
        scroll.verticalScrollbarVisibility = ScrollRect.ScrollbarVisibility.AutoHide;
        Check.Equal(scroll.viewRect, screen.rect);
    }

    static void ReadTheKeysAsGuiEvents()
    {
        Check.Equal(GuiEvent.GetEventCount(), 2);
        var into = new GuiEvent();
        Check.That(GuiEvent.PopEvent(into));
        Check.Equal(into.kind, GuiEventKind.KeyDown);
        Check.Equal(into.character, 'q');
        Check.That(GuiEvent.PopEvent(into));
        Check.Equal(into.keyCode, KeyCode.Enter);
        Check.That(!GuiEvent.PopEvent(into));
        Check.Equal(GuiEvent.GetEventCount(), 0);
        Check.Fails("Null", () => GuiEvent.PopEvent(null));
    }

    static void GuiAnswersScripts()
    {
        GuiEvent key = GuiEvent.KeyboardEvent("#^f3");
        Check.That(key.isKey && key.shift && key.control && key.functionKey && !key.alt);
        Check.Equal(key.keyCode, KeyCode.F3);
        Check.Equal(GuiEvent.KeyboardEvent("&a").character, 'a');
        Check.Equal(GuiEvent.KeyboardEvent("page down").keyCode, KeyCode.PageDown);
        Check.Equal(GuiEvent.KeyboardEvent("nonsense").keyCode, KeyCode.None);

        GuiUtility.keyboardControl = 0;
        int first = GuiUtility.GetControlId(GuiFocus.Keyboard);
        int second = GuiUtility.GetControlId(GuiFocus.Keyboard);
        Check.Equal(second, first + 1);
        Check.Equal(key.GetTypeForControl(first), GuiEventKind.Ignore);
        GuiUtility.keyboardControl = first;
        Check.That(GuiUtility.HasKeyFocus(first) && !GuiUtility.HasKeyFocus(second));
        Check.Equal(key.GetTypeForControl(first), GuiEventKind.KeyDown);
        var copy = new GuiEvent(key);
        key.Use();
        Check.Equal(key.kind, GuiEventKind.Used);
        Check.Equal(key.rawKind, GuiEventKind.KeyDown);
        Check.Equal(copy.kind, GuiEventKind.KeyDown);

        var held = new GuiEvent { kind = GuiEventKind.PointerHeld };
        GuiUtility.hotControl = second;
        Check.Equal(held.GetTypeForControl(first), GuiEventKind.Ignore);
        Check.Equal(held.GetTypeForControl(second), GuiEventKind.PointerHeld);
        GuiUtility.hotControl = 0;
        GuiEvent.current = held;
        Check.That(GuiEvent.current == held);
        Check.Step();
        Check.That(GuiEvent.current != held);

        Check.Equal(GuiUtility.ScreenToGuiRect(new Rect(10, 20, 30, 40)), new Rect(10, 240, 30, 40));
        Check.Equal(GuiUtility.AlignRectToDevice(new Rect(0.5f, 1.25f, 2, 2)), new Rect(0, 1, 3, 3));
        GuiUtility.systemCopyBuffer = "copied";
        Check.Equal(GuiUtility.systemCopyBuffer, "copied");

        var content = new GuiContent("text", "tip");
        var other = new GuiContent(content);
        other.text = "changed";
        Check.Equal(content.text, "text");
        Check.Equal(other.tooltip, "tip");
        Check.Equal(GuiContent.none.text, "");
    }

    static void ReadTheHeldArrow()
    {
        InputSource source = EventSystem.current.inputModule.source;
        Check.Equal(source.GetAxisRaw("Horizontal"), 1f);
        Check.Equal(source.GetAxisRaw("Vertical"), 0f);
        Check.Equal(source.GetAxisRaw("Nonsense"), 0f);
        Check.That(!source.GetButtonDown("Cancel") && source.touchSupported);
        Check.That(EventSystem.current.inputModule.eventSystem == EventSystem.current);

        Canvas canvas = column.GetComponentInParent(typeof(Canvas)) as Canvas;
        Check.Equal(canvas.renderingDisplaySize, new Vector2(400, 300));
        var quads = new List_UIVertex();
        for (int i = 0; i < 6; ++i) quads.Add(new UIVertex());
        CanvasRenderer renderer = label.canvasRenderer;
        renderer.SetVertices(quads);
        renderer.GetVertices(quads);
        Check.Equal(quads.Count, 4);
    }
}
