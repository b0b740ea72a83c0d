/*
 * Matches numeric statuses against a code or a class of codes, and turns them into names for
 * display.
 */
#include "backend/web/http_status.h"

#include "engine/core/enum_names.h"

namespace velmora::backend {
namespace {

constexpr int FirstClientError = 400;
constexpr int FirstServerError = 500;
// A named status above this one would need the limit raised, or StatusName would give its digits.
constexpr int LastNamedStatus = static_cast<int>(HttpStatusCode::HttpVersionNotSupported);

template <int... Statuses>
constexpr auto NamesOf(std::integer_sequence<int, Statuses...>) {
    return std::array<std::string_view, sizeof...(Statuses)>{detail::MemberName<HttpStatusCode(Statuses)>()...};
}

}  // namespace

bool StatusIs(int status, HttpStatusCode wanted) {
    switch (wanted) {
        case HttpStatusCode::Any400: return status >= FirstClientError && status < FirstServerError;
        // There is no upper bound, so 602 matches too, while Any400 stops at 499.
        case HttpStatusCode::Any500: return status >= FirstServerError;
        case HttpStatusCode::AnyError: return status >= FirstClientError;
        default: return status == static_cast<int>(wanted);
    }
}

std::string StatusName(int status) {
    static constexpr auto Names = NamesOf(std::make_integer_sequence<int, LastNamedStatus + 1>());
    // The range is tested before the index. 404 gives its name; 418 has an empty entry and 602
    // lies outside the table, so both give digits.
    const bool isNamed = status >= 0 && status <= LastNamedStatus && !Names[status].empty();
    return isNamed ? std::string(Names[status]) : std::to_string(status);
}

}  // namespace velmora::backend
