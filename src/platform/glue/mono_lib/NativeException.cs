using System;

namespace KR_Mono
{
    /// <summary>A copy of a host exception.</summary>
    public class NativeException : Exception
    {
        readonly string hostStack;

        public NativeException(string message, string stack) : base(message)
        {
            hostStack = stack;
        }

        public override string StackTrace =>
            string.IsNullOrEmpty(hostStack) ? base.StackTrace : hostStack;
    }
}
