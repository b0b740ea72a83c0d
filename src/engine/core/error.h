#pragma once

#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace velmora {

/// The base of our exceptions. The dotted type name is what the log shows first and what error handling matches.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : Exception("Velmora.Exception", message) {}
    Exception(const char* typeName, const std::string& message) : runtime_error(message), typeName_(typeName) {}

    const char* TypeName() const { return typeName_; }

private:
    const char* typeName_;
};

template <std::size_t Size>
struct Literal {
    char text[Size];

    constexpr Literal(const char (&literal)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) text[i] = literal[i];
    }
};

/// An exception type in one line: `using GateClosed = NamedException<"Velmora.Gates.GateClosed">;`
template <Literal Name>
struct NamedException : Exception {
    explicit NamedException(const std::string& message = "") : Exception(Name.text, message) {}
};

using InvalidOperationException = NamedException<"Velmora.InvalidOperationException">;
using InvalidCastException = NamedException<"Velmora.InvalidCastException">;
using ArgumentException = NamedException<"Velmora.ArgumentException">;
using OutOfRangeException = NamedException<"Velmora.OutOfRangeException">;
using KeyNotFoundException = NamedException<"Velmora.KeyNotFoundException">;
using FormatException = NamedException<"Velmora.FormatException">;
using TimeoutException = NamedException<"Velmora.TimeoutException">;
using FileException = NamedException<"Velmora.FileException">;

/// A thrown thing as a value: what travels down a stream's error channel.
class Error {
public:
    template <std::derived_from<std::exception> E>
    Error(E exception) : Error(std::make_exception_ptr(std::move(exception))) {}

    /// The exception being handled.
    static Error Current() { return Error(std::current_exception()); }

    /// Null when the error is of another type. Valid while the Error lives.
    template <class E>
    const E* As() const {
        return dynamic_cast<const E*>(exception_);
    }
    template <class E>
    bool Is() const {
        return As<E>() != nullptr;
    }

    std::string TypeName() const;
    std::string Message() const;
    /// "Dotted.Type.Name: message"
    std::string ToString() const;
    [[noreturn]] void Throw() const { std::rethrow_exception(thrown_); }

private:
    explicit Error(std::exception_ptr thrown);

    std::exception_ptr thrown_;
    const std::exception* exception_ = nullptr;
};

/// A type's name as it is written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace velmora
