#pragma once

#include <exception>

#include "base/type_of.h"

namespace kr {

/// The root of the host's exceptions: thrown by value, and an object where one must be handed on.
class Exception : public Extends<Exception>, public std::exception {
 public:
  static constexpr TypeDecl kType = DeclareClass("System.Exception", Module::Core);

  explicit Exception(std::string_view message = "An error occurred.");

  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

  /// Where the exception was made, one frame to a line.
  virtual std::string stackTrace() const;

  /// "NullReferenceException: " and the message.
  String ToString() const override;

 private:
  std::string message_;
  std::vector<void*> frames_;
};

/// A string literal as a template argument.
template <size_t Size>
struct FixedName {
  constexpr FixedName(const char (&literal)[Size]) {
    for (size_t i = 0; i < Size; ++i) text[i] = literal[i];
  }
  constexpr operator std::string_view() const { return {text, Size - 1}; }

  char text[Size] = {};
};

/// A kind of exception that adds nothing but its name.
template <FixedName Name, class Base = Exception>
class ExceptionKind : public Extends<ExceptionKind<Name, Base>, Base> {
 public:
  static constexpr TypeDecl kType = DeclareClass(Name, Module::Core);

  explicit ExceptionKind(std::string_view message = "An error occurred.")
      : ExceptionKind::Extends(message) {}
};

using NullReferenceException = ExceptionKind<"System.NullReferenceException">;
using InvalidCastException = ExceptionKind<"System.InvalidCastException">;
using InvalidOperationException = ExceptionKind<"System.InvalidOperationException">;
using NotSupportedException = ExceptionKind<"System.NotSupportedException">;
using IndexOutOfRangeException = ExceptionKind<"System.IndexOutOfRangeException">;
using ArrayTypeMismatchException = ExceptionKind<"System.ArrayTypeMismatchException">;
using KeyNotFoundException = ExceptionKind<"System.Collections.Generic.KeyNotFoundException">;
using FormatException = ExceptionKind<"System.FormatException">;
using OverflowException = ExceptionKind<"System.OverflowException">;
using DivideByZeroException = ExceptionKind<"System.DivideByZeroException">;
using OutOfMemoryException = ExceptionKind<"System.OutOfMemoryException">;
using MissingMethodException = ExceptionKind<"System.MissingMethodException">;
using ArgumentException = ExceptionKind<"System.ArgumentException">;
using ArgumentNullException = ExceptionKind<"System.ArgumentNullException", ArgumentException>;
using ArgumentOutOfRangeException =
    ExceptionKind<"System.ArgumentOutOfRangeException", ArgumentException>;
using IOException = ExceptionKind<"System.IO.IOException">;
using FileNotFoundException = ExceptionKind<"System.IO.FileNotFoundException", IOException>;
using EndOfStreamException = ExceptionKind<"System.IO.EndOfStreamException", IOException>;
using InvalidDataException = ExceptionKind<"System.IO.InvalidDataException">;

/// The calling thread's stack, one frame to a line.
std::string CurrentStackTrace();

}  // namespace kr
