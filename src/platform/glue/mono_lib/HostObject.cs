namespace KR_Mono
{
    /// <summary>Selects the constructor that leaves a proxy without a host object.</summary>
    public struct Unbound
    {
    }

    /// <summary>
    /// The root of all proxies. The host keeps the object behind the handle for as long as its
    /// proxy is reachable. Proxies of objects that the host hands over run no constructor.
    /// </summary>
    public class HostObject
    {
        // The glue reads and writes these two by name.
        internal int handle;
        internal HostObject viewed;

        /// <summary>For constructors that go on to create the host object.</summary>
        protected HostObject(Unbound _)
        {
        }

        /// <summary>A second view of the object behind <paramref name="other"/>.</summary>
        protected HostObject(HostObject other)
        {
            View(other);
        }

        public int HostHandle => handle;

        /// <summary>Views of one host object are equal.</summary>
        public override bool Equals(object other)
        {
            var proxy = other as HostObject;
            return ReferenceEquals(this, other) ||
                   (!ReferenceEquals(proxy, null) && handle != 0 && handle == proxy.handle);
        }

        public override int GetHashCode() => handle;

        internal void View(HostObject other)
        {
            handle = other.handle;
            viewed = other;
        }
    }

    /// <summary>Stands for a host object whose class has no mirror.</summary>
    public class UnknownType : HostObject
    {
        UnknownType() : base(default(Unbound))
        {
        }
    }
}
