using System.Collections.Generic;
using Host_Engine;
using Host_Engine.Scenes;

static class SceneTests
{
    static readonly List<string> heard = new List<string>();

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

    static void Listen()
    {
        Application.loggedOnAnyThread += null;
        Application.loggedOnAnyThread += (message, stack, type) => heard.Add(message);
        Log.Assert(false, "nothing");
        Log.WarningFormat("{0,-4}|{1:F1}|{2:X4}|{3:#,##0.0#}", "a", 2.25, 255, 1234.5f);
    }

    static string Heard() => string.Join(";", heard);
}
