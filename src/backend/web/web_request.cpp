#include "backend/web/web_request.h"

#include "backend/web/request_log.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace velmora::backend {
namespace {

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string PercentEncode(std::string_view value, std::string_view alsoKept = "") {
    std::string encoded;
    for (const char c : value) {
        const bool isKept = IsWordCharacter(c) || text::Contains("-.~", {&c, 1}) || text::Contains(alsoKept, {&c, 1});
        encoded += isKept ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

auto Find(auto& texts, std::string_view name) { return std::ranges::find(texts, name, &NamedTexts::value_type::first); }

void Put(NamedTexts& texts, std::string_view name, std::string value) {
    if (const auto known = Find(texts, name); known != texts.end()) {
        known->second = std::move(value);
    } else {
        texts.emplace_back(name, std::move(value));
    }
}

}  // namespace

struct HttpWebRequest::State : Description {
    WebPipeline pipeline;
    int maxRetries = 0;
    int retryCount = 0;
    std::chrono::milliseconds retryInterval{};
    HttpStatusCode retryOnCode = HttpStatusCode::Unknown;
};

HttpWebRequest::HttpWebRequest(HttpMethod method, std::string url, WebPipeline pipeline)
    : state_(std::make_shared<State>(State{{method, std::move(url)}, std::move(pipeline)})) {}

const HttpWebRequest::Description* HttpWebRequest::operator->() const { return state_.get(); }

// One pass over the template, so that a value is never mistaken for a placeholder.
std::string HttpWebRequest::GetUrl() const {
    std::string url;
    std::string_view rest = state_->rawUrl;
    for (std::size_t colon; (colon = rest.find(':')) != rest.npos;) {
        url += rest.substr(0, colon);
        rest.remove_prefix(colon + 1);
        const std::string name(rest.begin(), std::ranges::find_if_not(rest, IsWordCharacter));
        const auto parameter = Find(state_->pathParams, name);
        url += parameter == state_->pathParams.end() ? ":" + name : PercentEncode(parameter->second);
        rest.remove_prefix(name.size());
    }
    return url += rest;
}

std::string HttpWebRequest::GetAbsUrl() const {
    constexpr std::string_view ListSeparators = ":,";
    auto url = GetUrl();
    for (const auto& [name, value] : state_->queryParams) {
        url +=
            (text::Contains(url, "?") ? "&" : "?") + PercentEncode(name) + "=" + PercentEncode(value, ListSeparators);
    }
    return url;
}

template <class T, class Value>
HttpWebRequest HttpWebRequest::With(T Description::* field, Value value) const {
    (*state_).*field = std::move(value);
    return *this;
}

HttpWebRequest HttpWebRequest::Url(std::string url) const { return With(&Description::rawUrl, std::move(url)); }
HttpWebRequest HttpWebRequest::Method(HttpMethod method) const { return With(&Description::method, method); }
HttpWebRequest HttpWebRequest::Timeout(std::chrono::seconds timeout) const {
    return With(&Description::timeout, timeout);
}
HttpWebRequest HttpWebRequest::UseHttpContinue() const { return With(&Description::useHttpContinue, true); }
HttpWebRequest HttpWebRequest::RequireRawData() const { return With(&Description::useRawData, true); }
HttpWebRequest HttpWebRequest::RequireHeaders() const { return With(&Description::useResponseHeaders, true); }
HttpWebRequest HttpWebRequest::SetCertificateHandler(CertificateHandler handler) const {
    return With(&Description::certificateHandler, std::move(handler));
}

HttpWebRequest HttpWebRequest::ReplacePathParam(std::string_view key, std::string value) const {
    if (!text::Contains(state_->rawUrl, key)) {
        throw PathParamInUrlNotFoundException(fmt::format("Param: {} is not present in the url", key));
    }
    Put(state_->pathParams, key.substr(key.starts_with(':') ? 1 : 0), std::move(value));
    return *this;
}

HttpWebRequest HttpWebRequest::AddQueryParam(std::string_view name, std::string value) const {
    Put(state_->queryParams, name, std::move(value));
    return *this;
}

HttpWebRequest HttpWebRequest::PutHeaders(std::string_view name, std::string value) const {
    Put(state_->headers, name, std::move(value));
    return *this;
}

HttpWebRequest HttpWebRequest::PutHeaders(const NamedTexts& headers) const {
    for (const auto& [name, value] : headers) PutHeaders(name, value);
    return *this;
}

HttpWebRequest HttpWebRequest::AddBearerAuthentication(const std::string& token) const {
    return PutHeaders("Authorization", "Bearer " + token);
}

HttpWebRequest HttpWebRequest::SetRetries(int maxRetries, std::chrono::seconds interval,
                                          HttpStatusCode retryOnCode) const {
    state_->maxRetries = maxRetries;
    state_->retryInterval = interval;
    state_->retryOnCode = retryOnCode;
    return *this;
}

HttpWebRequest HttpWebRequest::SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) const {
    state_->pipeline.requestProxies.push_back(std::move(proxy));
    return *this;
}

HttpWebRequest HttpWebRequest::SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) const {
    state_->pipeline.responseProxy = std::move(proxy);
    return *this;
}

Observable<HttpWebResponse> HttpWebRequest::Send(std::string body) const {
    return rx::FromTask([*this, body] { return RunPipeline(*this, body, state_->pipeline.responseProxy); });
}

Observable<HttpWebResponse> HttpWebRequest::Resend() const {
    return rx::FromTask([*this] { return RunPipeline(*this, state_->body, nullptr); });
}

Task<HttpWebResponse> HttpWebRequest::RunPipeline(HttpWebRequest request, std::string body,
                                                  std::shared_ptr<IResponseProxy> responseProxy) {
    const WebPipeline pipeline = request.state_->pipeline;
    const RequestLog log(pipeline.logger, request);

    request.state_->body = std::move(body);
    for (const auto& proxy : pipeline.requestProxies) co_await proxy->Proxy(request);
    log.Sent();

    auto response = co_await ExecuteWithRetries(request);
    if (responseProxy) response = co_await responseProxy->Proxy(request, response);
    log.Answered(response);

    if (response.StatusCodeIs(HttpStatusCode::AnyError)) throw HttpWebResponseError(response, request.GetUrl());
    co_return response;
}

Task<HttpWebResponse> HttpWebRequest::ExecuteWithRetries(HttpWebRequest request) {
    State& state = *request.state_;
    const RequestLog log(state.pipeline.logger, request);
    const auto mayRetry = [&] { return state.retryCount < state.maxRetries; };

    while (true) {
        try {
            auto response = co_await state.pipeline.requestService->Execute(request);
            if (!mayRetry() || !response.StatusCodeIs(state.retryOnCode)) co_return response;
        } catch (const NetworkNotReachable&) {
            log.Unanswered();
            throw;
        } catch (const NetworkException&) {
            log.Unanswered();
            if (!mayRetry()) throw;
        }
        log.Retrying(state.retryInterval, ++state.retryCount, state.maxRetries);
        co_await rx::Timer(state.retryInterval, Clock::Real);
    }
}

std::string MethodName(HttpMethod method) { return text::ToUpper(EnumName(method)); }

}  // namespace velmora::backend
