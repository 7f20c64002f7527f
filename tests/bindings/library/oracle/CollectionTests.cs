using System;
using System.Collections;
using System.Collections.Generic;
using Host_System.Collections.Generic;

static class CollectionTests
{
    static readonly string[] Keys = { null, "", "a", "b", "c", "d", "e", "ü" };

    static void Lists()
    {
        var random = new Random(1);
        var host = new List_int();
        var own = new List<int>();
        using (var o = new Oracle())
        {
            for (int step = 0; step < 3000; ++step)
            {
                int v = random.Next(6), i = random.Next(-1, own.Count + 2), n = random.Next(-1, 4);
                o.Case = $"step {step}: {v} {i} {n}";
                switch (random.Next(15))
                {
                    case 0: o.Alike(() => host.Insert(i, v), () => own.Insert(i, v)); break;
                    case 1: o.Alike(() => host.RemoveAt(i), () => own.RemoveAt(i)); break;
                    case 2: o.Alike(() => host.RemoveRange(i, n), () => own.RemoveRange(i, n)); break;
                    case 3: o.Alike(() => host.Reverse(i, n), () => own.Reverse(i, n)); break;
                    case 4: o.Same(() => host.Remove(v), () => own.Remove(v)); break;
                    case 5: o.Same(() => host[i] = host.Count, () => own[i] = own.Count); break;
                    case 6: o.Same(() => host.IndexOf(v, i, n), () => own.IndexOf(v, i, n)); break;
                    case 7: o.Same(() => host.LastIndexOf(v, i, n), () => own.LastIndexOf(v, i, n)); break;
                    case 8: o.Same(() => host.FindLastIndex(i, x => x > v), () => own.FindLastIndex(i, x => x > v)); break;
                    case 9: o.Same(() => host.GetRange(i, n)?.ToArray(), () => own.GetRange(i, n)); break;
                    case 10: o.Alike(() => host.Sort((a, b) => b - a), () => own.Sort((a, b) => b - a)); break;
                    default: o.Alike(() => host.Add(v), () => own.Add(v)); break;
                }
                if (own.Count > 20)
                    o.Same(() => host.RemoveAll(x => x != v), () => own.RemoveAll(x => x != v));
                o.Same(host.ToArray, () => own);
            }
        }
    }

    static void Dictionaries()
    {
        var random = new Random(2);
        var host = new Dictionary_string_int();
        var own = new Dictionary<string, int>();
        using (var o = new Oracle())
        {
            o.Alike(() => new Dictionary_string_int(-1), () => new Dictionary<string, int>(-1));
            for (int step = 0; step < 2000; ++step)
            {
                string key = Keys[random.Next(Keys.Length)];
                int v = random.Next(6), found;
                o.Case = $"step {step}: {key} {v}";
                switch (random.Next(7))
                {
                    case 0: o.Alike(() => host.Add(key, v), () => own.Add(key, v)); break;
                    case 1: o.Same(() => host[key] = v, () => own[key] = v); break;
                    case 2: o.Same(() => host[key], () => own[key]); break;
                    case 3: o.Same(() => host.Remove(key), () => own.Remove(key)); break;
                    case 4: o.Same(() => host.ContainsKey(key), () => own.ContainsKey(key)); break;
                    case 5: o.Same(() => host.ContainsValue(v), () => own.ContainsValue(v)); break;
                    case 6: o.Same(() => $"{host.TryGetValue(key, out found)}{found}", () => $"{own.TryGetValue(key, out found)}{found}"); break;
                }
                o.Same(() => host.Count, () => own.Count);
            }
        }
    }

    static void Sets()
    {
        var host = new HashSet_string();
        var own = new HashSet<string>();
        using (var o = new Oracle())
        {
            foreach (string key in Keys)
            {
                o.Case = key;
                o.Same(() => host.Contains(key), () => own.Contains(key));
                o.Same(() => host.Add(key), () => own.Add(key));
                o.Same(() => host.Add("a"), () => own.Add("a"));
            }
            o.Same(() => host.RemoveWhere(string.IsNullOrEmpty), () => own.RemoveWhere(string.IsNullOrEmpty));
            o.Same(() => host.RemoveWhere(null), () => own.RemoveWhere(null));
            o.Alike(() => host.CopyTo(new string[6], 1), () => own.CopyTo(new string[6], 1));
            o.Same(() => host.Count, () => own.Count);
        }
    }

    static void Tables()
    {
        var host = new Host_System.Collections.Hashtable();
        var own = new Hashtable();
        var hostView = Host_System.Collections.Hashtable.Synchronized(host);
        var ownView = Hashtable.Synchronized(own);
        using (var o = new Oracle())
        {
            o.Alike(() => new Host_System.Collections.Hashtable(4, 2), () => new Hashtable(4, 2));
            foreach (object key in new object[] { 1, 1L, "1", 1, null, 1.5f })
            {
                o.Case = key;
                o.Same(() => host[key], () => own[key]);
                o.Alike(() => hostView.Add(key, key), () => ownView.Add(key, key));
                o.Same(() => host.ContainsValue(key), () => own.ContainsValue(key));
            }
            var copy = (Host_System.Collections.Hashtable)host.Clone();
            o.Alike(() => host.Remove("1"), () => own.Remove("1"));
            o.Same(() => $"{hostView.Count}{hostView.IsSynchronized}", () => $"{ownView.Count}{ownView.IsSynchronized}");
            Check.Equal(copy["1"], "1");
        }
    }
}
