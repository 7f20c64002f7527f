using System;
using KR_Mono;

namespace Host_Zoo
{
    [NativeName("Zoo.Animal")]
    public class Animal : HostObject
    {
        static readonly ReflectedField ageField = new ReflectedField(typeof(Animal), "age");

        public Animal(params object[] arguments) : base(default(Unbound))
        {
            NativeUtility.Construct(this, typeof(Animal), arguments);
        }

        public int age
        {
            get { return (int)ageField.Get(this); }
            set { ageField.Set(this, value); }
        }

        [NativeName("Zoo.Animal+Mood")]
        public enum Mood : short { Calm, Cross }
    }

    [NativeName("Zoo.Spot")]
    public struct Spot
    {
        public float x, y;
    }

    [NativeName("Zoo.Stamp")]
    public struct Stamp
    {
        public int day, month;
    }

    [NativeName("Zoo.Tag")]
    public class Tag : HostObject
    {
        public static readonly ReflectedField Text = new ReflectedField(typeof(Tag), "text");

        public Tag() : base(default(Unbound))
        {
            NativeUtility.Construct(this, typeof(Tag));
        }
    }

    [NativeName("Zoo.ITame")]
    public interface ITame
    {
    }

    [NativeName("Zoo.ITame")]
    public class ITame_Adapter : HostObject, ITame
    {
        public ITame_Adapter(HostObject other) : base(other)
        {
        }
    }

    [NativeName("Zoo.Keeper")]
    public static class Keeper
    {
        public static readonly ReflectedField Kept = new ReflectedField(typeof(Keeper), "kept");

        static readonly ReflectedMethod echo = Method("Echo", typeof(object));

        public static ReflectedMethod Method(string name, params Type[] parameters) =>
            new ReflectedMethod(typeof(Keeper), name, parameters);

        public static object Echo(object value) => echo.Invoke(null, new[] { value });

        public static object Describe(object value) =>
            Method("Describe", typeof(object)).Invoke(null, new[] { value });

        /// <summary>
        /// A new host object, which crosses as the element of an array of objects.
        /// </summary>
        public static object Make(string typeName) =>
            ((HostArray<object>)Method("Make", typeof(string)).Invoke(null, typeName))[0];
    }
}

namespace Host_System
{
    [NativeName("System.Action`1[[System.String, " + Core.Module + "]]")]
    public class Action_String_Adapter : DelegateAdapter
    {
        public void Invoke(string text)
        {
        }
    }

    [NativeName("System.Func`2[[System.Int32, " + Core.Module +
                "],[System.Int32, " + Core.Module + "]]")]
    public class Func_Int32_Int32_Adapter : DelegateAdapter
    {
        public int Invoke(int number) => 0;

        public int Other(int number) => 0;
    }

    static class Core
    {
        public const string Module =
            "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    }
}
