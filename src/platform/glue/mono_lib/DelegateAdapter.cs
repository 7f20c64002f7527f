namespace KR_Mono
{
    /// <summary>
    /// Stands for a host delegate. Each subclass has an Invoke method, and scripts hold ordinary
    /// delegates bound to it; such a delegate returns to the host as the host's own.
    /// </summary>
    public class DelegateAdapter : HostObject
    {
        public DelegateAdapter() : base(default(Unbound))
        {
        }

        protected DelegateAdapter(Unbound unbound) : base(unbound)
        {
        }

        protected DelegateAdapter(HostObject other) : base(other)
        {
        }

        // Called by the glue.
        static void SetHandleId(DelegateAdapter adapter, int handle)
        {
            adapter.handle = handle;
        }
    }
}
