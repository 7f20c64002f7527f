using Host;
using Host_Engine;
using Host_Engine.Events;
using Host_Engine.UI;
using Host_System.Collections.Generic;
using System;
using System.Linq;
using System.Runtime.InteropServices;

static class UIComponentTests
{
    static string heard = "";
    static RectTransform canvas;
    static Image panel;

    static T Add<T>(Component beside = null) where T : Component
    {
        return (T)(beside ?? RectTransform.Create("Part", canvas)).gameObject.AddComponent(typeof(T));
    }

    static void BuildScreen()
    {
        Add<EventSystem>();
        canvas = (RectTransform)Add<GraphicRaycaster>().transform;
        panel = Add<Image>();
    }

    static string TakeHeard()
    {
        string taken = heard;
        heard = "";
        return taken;
    }

    static void OnPress(GameObject go, bool state)
    {
        heard += $"press {state};";
    }

    static void ListenToEverything()
    {
        GameObject go = panel.gameObject;
        UIEventListener.OnPress(go).AddListener(OnPress);
        UIEventListener.OnClick(go).AddListener(from => heard += from == go ? "click;" : "?");
        UIEventListener.OnLongClick(go).AddListener(from => heard += "long click;");
        UIEventListener.OnLongPress(go).AddListener((from, state) => heard += $"long press {state};");
        UIEventListener.OnDragBegin(go).AddListener((from, data) => heard += "begin;");
        UIEventListener.OnDrag(go).AddListener((from, data) => heard += $"drag {data.position.x};");
        UIEventListener.OnDragEnd(go).AddListener((from, data) => heard += "end;");
    }

    static void StopHearingPresses()
    {
        ((PressEventTrigger)PressEventTrigger.Get(panel.gameObject)).RemoveListener(OnPress);
    }

    static void AddButton()
    {
        Add<OGUIButtonEx>(panel).onClick.AddListener(() => heard += "button;");
    }

    static void CheckLook(float scale, float brightness)
    {
        Check.Near(panel.transform.localScale.x, scale);
        Check.Near(panel.color.r, brightness);
    }

    static void Loading()
    {
        var loading = Add<LoadingComponent>();
        loading.progress = panel;
        loading.percentLabel = Add<Text>();
        panel.kind = Image.Kind.Filled;
        loading.SetCurrentProgress(0.05f);
        Check.Equal(loading.percentLabel.text, "05.0%");

        loading.TweenProgressTo(0.35f);
        Check.Step(64);
        Check.That(panel.fillAmount > 0.1f && panel.fillAmount < 0.35f);
        Check.Step(65);
        Check.Equal(loading.percentLabel.text, "35.0%");
        loading.TweenProgressTo(0.5f);
        Check.Step(65);
        Check.Near(panel.fillAmount, 0.5);
        loading.TweenProgressTo(0.25f);
        Check.Step();
        Check.Near(panel.fillAmount, 0.25);

        loading.TweenProgressTo(1);
        EngineObject.DestroyImmediate(loading);
        Check.Step(8);
        Check.Near(panel.fillAmount, 0.25);
    }

    static void Labels()
    {
        var tab = Add<TabComponent>();
        tab.toggle = Add<Toggle>();
        tab.label = Add<Text>();
        tab.redLabel = Add<Text>();
        Check.Step();
        tab.toggle.isOn = true;
        Check.Equal(tab.label.color, tab.selectedColor);
        tab.toggle.isOn = false;
        Check.Equal(tab.label.color, tab.unselectedColor);
        tab.SetNewNum(250);
        Check.Equal(tab.redLabel.text, "99");
        tab.SetNewNum(0);
        Check.That(!tab.redLabel.gameObject.activeSelf);

        var label = Add<Property2ValLabel>();
        label.nameLbl = tab.label;
        Check.Fails("NullReference", () => label.SetContent("Speed", "1", "2"));
        Check.Equal(tab.label.text, "Speed");
    }

    /// <summary>Hands a call an object of another kind than its parameter declares.</summary>
    [StructLayout(LayoutKind.Explicit)]
    class Disguise
    {
        [FieldOffset(0)] public object real;
        [FieldOffset(0)] public Sprite sprite;
        [FieldOffset(0)] public Text text;
    }

    /// <summary>A label's content setter, with the parts that it writes in their order, the text
    /// that it writes into each ("-" for the sprite of an image or the value 0.5 of a bar), and those
    /// it may find missing.</summary>
    class LabelSetter
    {
        public Type type;
        public string[] parts, texts, mayMiss;
        public Action<Component, Sprite> set;

        public LabelSetter(Type type, string parts, string texts, string mayMiss,
                           Action<Component, Sprite> set)
        {
            this.type = type;
            this.parts = parts.Split(' ');
            this.texts = texts.Split(' ');
            this.mayMiss = mayMiss.Split(' ');
            this.set = set;
        }
    }

    static readonly Type[] PartKinds = { typeof(Text), typeof(Image), typeof(Scrollbar) };

    static void LabelsAndProgressBars()
    {
        var sprite = Sprite.Create(new Texture2D(2, 2), new Rect(0, 0, 2, 2), Vector2.zero, 1);
        var setters = new[]
        {
            new LabelSetter(typeof(PropertyLabel), "nameLbl valueLbl", "N V", "nameLbl valueLbl",
                            (c, sp) => ((PropertyLabel)c).SetContent("N", "V")),
            new LabelSetter(typeof(Property2ValLabel), "nameLbl valueLbl1 valueLbl2", "N V1 V2", "",
                            (c, sp) => ((Property2ValLabel)c).SetContent("N", "V1", "V2")),
            new LabelSetter(typeof(PropertyProgressLabel), "icon valueLbl", "- V", "icon valueLbl",
                            (c, sp) => ((PropertyProgressLabel)c).SetContent(sp, "V")),
            new LabelSetter(typeof(IconPropertyLabel), "img nameLbl valueLbl originalValueLbl",
                            "- N V O", "originalValueLbl",
                            (c, sp) => ((IconPropertyLabel)c).SetContent(sp, "N", "V", "O")),
            new LabelSetter(typeof(IconProperty2ValLabel), "img nameLbl valueLbl1 valueLbl2",
                            "- N V1 V2", "",
                            (c, sp) => ((IconProperty2ValLabel)c).SetContent(sp, "N", "V1", "V2")),
            new LabelSetter(typeof(IconProperty2ValLabel), "valueLbl1 valueLbl2", "V1 V2", "",
                            (c, sp) => ((IconProperty2ValLabel)c).SetContent("V1", "V2")),
            new LabelSetter(typeof(IconProperty2ValLabel), "nameLbl", "N", "",
                            (c, sp) => ((IconProperty2ValLabel)c).SetName("N")),
            new LabelSetter(typeof(ProgressComponent), "progressBar progressLabel", "- L", "",
                            (c, sp) => ((ProgressComponent)c).SetVaule(0.5f, "L")),
            new LabelSetter(typeof(IconProgressComponent),
                            "progressIcon progressBar progressLabel", "- - L", "",
                            (c, sp) => ((IconProgressComponent)c).SetVaule(sp, 0.5f, "L")),
            new LabelSetter(typeof(LabelSpriteComponent), "label", "T", "",
                            (c, sp) => ((LabelSpriteComponent)c).text = "T"),
        };
        // Each setter with all its parts, and with each missing in turn, empty or destroyed: it
        // skips a part that it may miss, and fails at one that it may not, keeping what it wrote
        // before.
        foreach (LabelSetter setter in setters)
        {
            foreach (string missing in new string[] { null }.Concat(setter.parts))
            foreach (bool destroyed in new[] { false, true })
            {
                if (missing == null && destroyed)
                    continue;
                var owner = RectTransform.Create("Label", canvas).gameObject;
                var label = (Component)owner.AddComponent(setter.type);
                var fields = setter.type.GetProperties()
                    .Where(field => PartKinds.Contains(field.PropertyType)).ToArray();
                foreach (var field in fields)
                {
                    var part = RectTransform.Create("Part", canvas).gameObject
                        .AddComponent(field.PropertyType);
                    bool gone = field.Name == missing;
                    field.SetValue(label, gone && !destroyed ? null : part);
                    // Held by the label, as a template's part that something else destroyed.
                    if (gone && destroyed)
                        EngineObject.DestroyImmediate(part);
                }
                int stop = Array.IndexOf(setter.parts, missing);
                if (missing != null && !setter.mayMiss.Contains(missing))
                    Check.Fails("NullReference", () => setter.set(label, sprite));
                else
                {
                    setter.set(label, sprite);
                    stop = setter.parts.Length;
                }
                string how = destroyed ? "with a destroyed" : "without";
                string where = $"{setter.type.Name} {how} {missing ?? "nothing"}: ";
                foreach (var field in fields)
                {
                    int index = Array.IndexOf(setter.parts, field.Name);
                    object part = field.GetValue(label);
                    if (field.Name == missing || part == null)
                        continue;
                    bool written = index >= 0 && index < stop;
                    string expected = written ? setter.texts[index] : "";
                    if (part is Text text)
                        Check.Equal(where + text.text, where + expected);
                    else if (part is Image image)
                        Check.Equal(where + (image.sprite == sprite), where + written);
                    else if (part is Scrollbar bar)
                        Check.Equal(where + (bar.value == 0.5f), where + written);
                }
            }
        }

        // What reads a part fails at an empty or destroyed one too.
        foreach (bool destroyed in new[] { false, true })
        {
            var bar = Add<ProgressComponent>();
            bar.progressBar = Add<Scrollbar>();
            bar.progressBar.value = 0.25f;
            var labelled = Add<LabelSpriteComponent>();
            labelled.label = Add<Text>();
            labelled.label.text = "T";
            Check.Equal(bar.GetVaule(), 0.25f);
            Check.Equal(labelled.text, "T");
            if (destroyed)
            {
                EngineObject.DestroyImmediate(bar.progressBar);
                EngineObject.DestroyImmediate(labelled.label);
            }
            else
            {
                bar.progressBar = null;
                labelled.label = null;
            }
            Check.Fails("NullReference", () => Check.Equal(bar.GetVaule(), 0f));
            Check.Fails("NullReference", () => Check.Equal(labelled.text, null));
        }

        // A sprite or a part of another kind counts as none.
        var progress = Add<PropertyProgressLabel>();
        progress.icon = Add<Image>();
        progress.icon.sprite = sprite;
        var texture = new Disguise { real = new Texture2D(1, 1) };
        Check.That((object)texture.sprite == texture.real);
        progress.SetContent(texture.sprite, "V");
        Check.Equal(progress.icon.sprite, null);
        var iconBar = Add<IconProgressComponent>();
        iconBar.progressIcon = progress.icon;
        iconBar.progressIcon.sprite = sprite;
        iconBar.progressBar = Add<Scrollbar>();
        iconBar.progressLabel = Add<Text>();
        iconBar.SetVaule(texture.sprite, 0.5f, "L");
        Check.That(iconBar.progressIcon.sprite == null && iconBar.progressBar.value == 0.5f);
        Check.Equal(iconBar.progressLabel.text, "L");
        var named = Add<PropertyLabel>();
        named.nameLbl = Add<Text>();
        named.nameLbl = new Disguise { real = Add<Image>() }.text;
        Check.Equal(named.nameLbl, null);
    }

    static void Lookups()
    {
        var skin = Add<AdvancedScriptViewSkin>();
        Check.That(skin.GetMultipleProperty("a", out int length, 0) == null && length == 0);
        Check.That(float.IsNaN(skin.GetSingleFloatProperty("a")));
        skin.singlePropList = new List_ScriptViewSkin_SkinSingleProperty();
        skin.singlePropList.Add(new ScriptViewSkin.SkinSingleProperty { propName = "a", propVal = panel });
        skin.singlePropList.Add(new ScriptViewSkin.SkinSingleProperty { propName = "a", propVal = canvas });
        Check.Equal(skin.GetSingleProperty("a", 1), canvas);
        Check.Equal(skin.GetSingleProperty("a", 2), panel);

        var first = new AdvancedOrrerySpritePack.SingleSpriteInfo { path = "x" };
        var again = new AdvancedOrrerySpritePack.SingleSpriteInfo { path = "x" };
        var last = new AdvancedOrrerySpritePack.SingleSpriteInfo { path = "y" };
        var pack = Add<AdvancedOrrerySpritePack>();
        pack.groups = new[] { new AdvancedOrrerySpritePack.OrrerySpriteGroup { mat = panel.material, sprites = new[] { first, again, last } } };
        Check.Fails("more than once", () => pack.HasSprite("x"));
        Check.Equal(pack.GetSprite("x"), first);
        Check.Equal(pack.GetSpriteMat("y"), panel.material);
    }

    static void Sums()
    {
        Check.Equal(UIMath.WrapAngle(540), 180f);
        Check.That(System.Math.Abs(UIMath.WrapAngle(1e30f)) <= 180);
        Check.Equal(UIMath.RotateTowards(350, 20, 10), 360f);
        Check.Equal(UIMath.RepeatIndex(int.MinValue, 3), 1);
        Check.Equal(UIMath.IntToBinary(5, 9), "0 00000101");
        Check.Equal(UIMath.DecimalToHex32(UIMath.ColorToInt(new Color(1, 0.5f, 0, 1))), "FF8000FF");
        Check.Equal(UIMath.ConstrainRect(new Vector2(-2, 9), new Vector2(0, 11), Vector2.zero, new Vector2(10, 10)), new Vector2(2, -1));

        var square = new[] { new Vector2(0, 0), new Vector2(0, 2), new Vector2(2, 2), new Vector2(2, 0) };
        Check.Equal(UIMath.DistanceToRectangle(square, new Vector2(1, 1)), 0f);
        Check.Equal(UIMath.DistanceToRectangle(square, new Vector2(5, 6)), 5f);

        var velocity = new Vector2(1, 0);
        Check.Near(UIMath.SpringDampen(ref velocity, 0, 0.1f).x, 6);
        Check.Near(UIMath.SpringDampen(ref velocity, 2000, 0.1f).x, 0);
        Check.Equal(velocity.x, 0f);

        Check.Equal(UIMath.HexToDecimal('b') + UIMath.HexToDecimal('g'), 11 + 15);
        Check.Fails("Index", () => Check.Equal(UIMath.DistanceToRectangle(new Vector2[3], Vector2.zero), 0f));
        Check.Equal(UIMath.ScreenToPixels(new Vector2(3, 4), panel.transform, null), new Vector2(3, 4));
    }

    static void OnPointDown(GameObject go, PointerEventData data)
    {
        heard += data == null ? "down;" : "down with data;";
    }

    static void FeedTriggers()
    {
        GameObject go = panel.gameObject;
        var down = (PointDownEventTrigger)PointDownEventTrigger.Get(go);
        Check.Equal(UIEventListener.OnPointerDown(go), (IEventTrigger_UIEventListener_PointerEventDataDelegate)down);
        down.AddListener(OnPointDown);
        down.AddListener((from, data) => { throw new System.Exception("broken listener"); });
        down.AddListener(OnPointDown);
        Check.Fails("broken listener", () => down.OnPointerDown(null));
        Check.Equal(TakeHeard(), "down;down;");
        down.RemoveListener((from, data) => heard += "never added;");
        down.onPointDown = OnPointDown;
        down.OnPointerDown(null);
        Check.Equal(TakeHeard(), "down;");
        down.RemoveListener();
        Check.Equal(down.onPointDown, null);

        var longPress = (LongPressEventTrigger)UIEventListener.OnLongPress(go);
        Check.That((object)longPress != (object)UIEventListener.OnPress(go));
        longPress.onPressStateChange = OnPress;
        longPress.TriggerPress(true);
        longPress.OnPointerDown(null);
        Check.Step(5);
        longPress.OnPointerUp(null);
        Check.Step(20);
        Check.Equal(TakeHeard(), "press True;");

        // A hold of exactly half a second counts, and a listener may start the next hold itself.
        var hold = (LongClickEventTrigger)LongClickEventTrigger.Get(go);
        int holds = 0;
        hold.onLongClick = from => { heard += "long click;"; if (++holds == 1) hold.OnPointerDown(null); };
        hold.OnPointerDown(null);
        Check.Step(31);
        Check.Equal(TakeHeard(), "");
        Check.Step(1);
        Check.Equal(TakeHeard(), "long click;");
        Check.Step(32);
        Check.Equal(TakeHeard(), "long click;");
        Check.Step(64);
        Check.Equal(TakeHeard(), "");

        var click = (ClickEventTrigger)ClickEventTrigger.Get(go);
        click.onClick = from => heard += "click;";
        click.OnPointerClick(null);
        click.OnPointerClick(null);
        click.messageDisabled = true;
        Check.Step(10);
        click.OnPointerClick(null);
        Check.Equal(TakeHeard(), "click;");
    }

    static void FeedButtons()
    {
        var loose = new OGUIButtonEx();
        loose.onClick.AddListener(() => heard += "loose;");
        loose.OnPointerClick(null);
        Check.Equal(TakeHeard(), "");

        var button = Add<OGUIButtonEx>(panel);
        button.animMode = (ButtonAnimMode)5;
        Check.Equal((int)button.animMode, 5);
        button.OnPointerDown(null);
        Check.Step(10);
        Check.Near(panel.transform.localScale.x, 0.7);
        Check.Near(panel.color.r, 1);
        button.enabled = false;
        Check.Near(panel.transform.localScale.x, 1);
    }

    // A loading screen and a UI layer that their template left without a fill image or a rect.
    static void WithoutTheirParts()
    {
        var loading = Add<LoadingComponent>();
        loading.percentLabel = Add<Text>();
        loading.TweenProgressTo(0.3f);
        Check.Step(130);
        Check.Equal(loading.percentLabel.text, "30.0%");
        var loose = new LoadingComponent();
        loose.percentLabel = Add<Text>();
        loose.SetCurrentProgress(0.5f);
        Check.Equal(loose.percentLabel.text, "50.0%");

        var layer = Add<OGUILayerComponent>();
        layer.interactive = true;
        Check.That(!layer.interactive);
    }

    static void LoadingByHand()
    {
        var loading = Add<LoadingComponent>();
        loading.progress = panel;
        loading.percentLabel = Add<Text>();
        loading.bgTex = Add<Image>();
        loading.SetCurrentProgress(0.5f);
        Check.Equal(loading.percentLabel.text, "50.0%");
        Check.Near(panel.fillAmount, 1);
        loading.percentLabel.text = "same";
        loading.SetCurrentProgress(0.5004f);
        Check.Equal(loading.percentLabel.text, "same");
        loading.SetCurrentProgress(0.5011f);
        Check.Equal(loading.percentLabel.text, "50.1%");
        loading.TweenProgressTo(1);
        Check.Step(8);
        loading.ResetProgress();
        Check.Step(8);
        Check.Equal(loading.GetCurrentProgress(), 0f);
        Check.Equal(loading.percentLabel.text, "00.0%");
        loading.SetActive(false);
        Check.That(!loading.bgTex.gameObject.activeSelf);

        var scaled = Add<ScaledLabelSpriteComponent>();
        scaled.label = loading.percentLabel;
        scaled.text = "scaled";
        Check.Equal(loading.percentLabel.text, "scaled");
        scaled.enableCollider = true;
        Check.That(!scaled.enableCollider);
    }

    static void SlicedImage()
    {
        var image = Add<SlicedFilledImage>();
        image.alphaHitTestMinimumThreshold = 1.5f;
        Check.That(image.IsRaycastLocationValid(new Vector2(200, 150), null));
        image.fillAmount = 1.5f;
        Check.Equal(image.fillAmount, 1f);
        image.pixelsPerUnitMultiplier = 0;
        Check.Equal(image.pixelsPerUnitMultiplier, 0.01f);
        image.pixelsPerUnitMultiplier = 1;

        var texture = new Texture2D(8, 8);
        var plain = Sprite.Create(texture, new Rect(0, 0, 8, 8), new Vector2(0.5f, 0.5f), 10);
        var framed = Sprite.Create(texture, new Rect(0, 0, 8, 8), new Vector2(0.5f, 0.5f), 10, new Vector4(1, 2, 3, 4));
        image.sprite = plain;
        Check.Equal(image.overrideSprite, plain);
        Check.That(!image.IsRaycastLocationValid(new Vector2(200, 150), null));
        Check.Equal(image.preferredWidth, 0f);
        image.overrideSprite = framed;
        Check.Equal(image.mainTexture, texture);
        Check.Near(image.preferredWidth, 40);
        Check.Near(image.preferredHeight, 60);
    }

    static void LookupRules()
    {
        var skin = Add<AdvancedScriptViewSkin>();
        skin.multiplePropList = new List_ScriptViewSkin_SkinMultipleProperty();
        skin.multiplePropList.Add(new ScriptViewSkin.SkinMultipleProperty { propName = "m" });
        skin.multiplePropList.Add(new ScriptViewSkin.SkinMultipleProperty { propName = "m", propVal = new EngineObject[] { panel, canvas } });
        int length;
        Check.That(skin.GetMultipleProperty("m", out length, 1).Length == 2 && length == 2);
        Check.That(skin.GetMultipleProperty("m", out length, 0) == null && length == 0);
        skin.singleIntPropList = new List_AdvancedScriptViewSkin_SkinSingleIntProperty();
        skin.singleIntPropList.Add(new AdvancedScriptViewSkin.SkinSingleIntProperty { propName = "i", propVal = 4 });
        skin.singleIntPropList.Add(new AdvancedScriptViewSkin.SkinSingleIntProperty { propName = "i", propVal = 5 });
        Check.Equal(skin.GetSingleIntProperty("i"), 4);
        Check.Equal(skin.GetSingleIntProperty("I"), -1);
        Check.Equal(skin.GetSingleColorProperty("c"), new Color(0, 0, 0, 1));

        var pack = Add<AdvancedOrrerySpritePack>();
        var entry = new AdvancedOrrerySpritePack.SingleSpriteInfo { path = "a" };
        var own = new Material(panel.material);
        entry.mat = own;
        Check.That(!pack.HasSprite(""));
        var nameless = new AdvancedOrrerySpritePack.SingleSpriteInfo();
        pack.groups = new[] { new AdvancedOrrerySpritePack.OrrerySpriteGroup { mat = panel.material, sprites = new[] { nameless, entry } } };
        Check.Fails("without a name", () => Check.Equal(pack.GetSpriteMat("a"), panel.material));
        pack.groups = null;
        Check.Equal(pack.GetSprite("a"), entry);
        entry.mat = own;
        Check.Equal(pack.GetSpriteMat("a"), own);

        var simple = Add<OrrerySpritePack>();
        var sprite = Sprite.Create(new Texture2D(4, 4), new Rect(0, 0, 2, 2), Vector2.zero);
        sprite.name = "s";
        simple.groups = new[] { null, new OrrerySpritePack.OrrerySpriteGroup { sprites = new[] { sprite } } };
        Check.Fails("empty group", () => Check.Equal(simple.GetSprite("s"), sprite));
        Check.Equal(simple.GetSpriteMat("s"), null);
    }

    static void Switches()
    {
        var box = Add<CheckBox>();
        Check.That(!box.selected);
        box.fg = Add<Image>();
        box.fg.gameObject.SetActive(false);
        box.selected = true;
        Check.That(box.fg.gameObject.activeSelf);
        box.fg.gameObject.SetActive(false);
        box.selected = true;
        Check.That(!box.fg.gameObject.activeSelf);

        var assistant = Add<ToggleVisibilityAssistant>();
        var toggle = Add<Toggle>();
        assistant.target = box.fg.gameObject;
        assistant.invert = true;
        toggle.isOn = false;
        assistant.OnStateChange(toggle);
        Check.That(assistant.target.activeSelf);
        assistant.target = null;
        assistant.OnStateChange(null);

        var layer = new OGUILayerComponent();
        layer.interactive = true;
        Check.That(!layer.interactive);
        layer.rect = canvas;
        layer.layer = 5;
        Check.Equal(canvas.gameObject.layer, 5);
    }

    static UIEventListener.KeyCodeDelegate HearKey()
    {
        return (go, key) => heard += $"{go.name} key {(int)key};";
    }

    static UIEventListener.VectorDelegate HearVector()
    {
        return (go, delta) => heard += $"{go.name} vector {delta.x} {delta.y};";
    }

    static UIEventListener.ObjectDelegate HearObject()
    {
        return (go, obj) => heard += $"{go.name} object {obj.name};";
    }

    static void AWebViewOffTheScene()
    {
        var view = new WebViewComponent();
        Check.Fails("belongs to no scene object", () => view.CreateView("http://localhost/page"));
        Check.Equal(view.Url, "");
    }
}
