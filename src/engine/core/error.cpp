/*
 * Keeps a caught exception as a value that can be named, printed and thrown again, by rethrowing
 * it once to find its address and holding thrown_ so that the address stays good.
 */
#include "engine/core/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace velmora {

Error::Error(std::exception_ptr thrown) : thrown_(std::move(thrown)) {
    try {
        Throw();
    } catch (const std::exception& exception) {
        exception_ = &exception;
    } catch (...) {
        // A thrown int, for example, has no what(), so the null here leads to the fallback name
        // and an empty message.
        exception_ = nullptr;
    }
}

std::string Error::TypeName() const {
    // Asked first because the C++ name of a NamedException would be a template spelling, not the
    // dotted name.
    if (const auto* ours = As<Exception>()) return ours->TypeName();
    return exception_ ? velmora::TypeName(typeid(*exception_)) : "Velmora.UnknownException";
}

std::string Error::Message() const { return exception_ ? exception_->what() : ""; }

std::string Error::ToString() const {
    const std::string message = Message();
    return message.empty() ? TypeName() : TypeName() + ": " + message;
}

std::string TypeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence the free; it returns null when it fails, and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace velmora
