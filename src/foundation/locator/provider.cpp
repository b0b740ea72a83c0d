#include "foundation/locator/provider.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "engine/core/error.h"

namespace velmora {
namespace {

struct Entry {
    const std::type_info* type;
    std::shared_ptr<void> object;
};

std::map<std::string, Entry, std::less<>> instances;

}  // namespace

std::shared_ptr<void> Provider::Find(const std::type_info& type, Id id) {
    const auto found = instances.find(KeyOf(type, id));
    if (found == instances.end() || !found->second.object) return nullptr;
    const auto& [key, entry] = *found;
    if (*entry.type != type) {
        throw InvalidCastException(
            fmt::format("\"{}\" holds a {}, not a {}", key, TypeName(*entry.type), TypeName(type)));
    }
    return entry.object;
}

// In both of these the old objects die only once the map is sound again: their destructors may come back to it.
void Provider::Store(const std::type_info& type, Id id, std::shared_ptr<void> object) {
    std::exchange(instances[std::string(KeyOf(type, id))], Entry{&type, std::move(object)});
}

void Provider::Flush() {
    while (!instances.empty()) std::exchange(instances, {});
}

}  // namespace velmora
