/*
 * Holds a request's description in shared state and runs its sends. The builder operations write
 * to that state, and the URL is put together from it on demand. Send, SendAsync and Resend all
 * lead to RunPipeline, which stores the body, runs the request proxies, makes the exchange with
 * its retries, lets the response proxy replace the answer and only then judges the status. Because
 * copies of a request share one state, a change made by a proxy is seen by the steps that follow,
 * and retries used in one send are missing in the next.
 */
#include "backend/web/web_request.h"

#include "backend/web/request_log.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace velmora::backend {
namespace {

// Decides both what PercentEncode keeps and where a placeholder name in a URL ends, so a change
// here affects both.
bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Works byte by byte, so a UTF-8 character of two bytes gives two escapes: "a b/ü" becomes
// "a%20b%2F%C3%BC". The cast to unsigned char keeps bytes above 127 from being formatted as
// negative numbers.
std::string PercentEncode(std::string_view value, std::string_view alsoKept = "") {
    std::string encoded;
    for (const char c : value) {
        const bool isKept = IsWordCharacter(c) || text::Contains("-.~", {&c, 1}) || text::Contains(alsoKept, {&c, 1});
        encoded += isKept ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

auto Find(auto& texts, std::string_view name) { return std::ranges::find(texts, name, &NamedTexts::value_type::first); }

// Keeps names unique under exact comparison. A known name gets its new value in its old place, so
// the order is that of first insertion.
void PutNamed(NamedTexts& texts, std::string_view name, std::string value) {
    if (const auto known = Find(texts, name); known != texts.end()) {
        known->second = std::move(value);
    } else {
        texts.emplace_back(name, std::move(value));
    }
}

/// A stream that ends without a value fails the task.
template <class T>
Task<T> AwaitLast(Observable<T> stream) {
    co_return co_await stream;
}

Task<> AwaitLast(Observable<Unit> stream) {
    // The optional makes an empty stream visible: any value ends as a filled optional, no value as
    // nullopt.
    const auto last = co_await stream.Select([] { return std::optional(Unit()); }).DefaultIfEmpty(std::nullopt);
    if (!last) throw InvalidOperationException("The request proxy ended without a value");
}

}  // namespace

// Not a coroutine itself: the wrapped proxy is called as soon as this is, and only its stream is
// waited for in the task.
Task<> RequestProxyWrapper::Proxy(const IHttpWebRequest& request) {
    return AwaitLast(observableProxy ? observableProxy->Proxy(request) : rx::Return());
}

Task<HttpWebResponse> ResponseProxyWrapper::Proxy(const IHttpWebRequest& request, HttpWebResponse response) {
    return AwaitLast(observableProxy ? observableProxy->Proxy(request, response) : rx::Return(std::move(response)));
}

// Adds to the public description what users of operator-> do not get to see: the pipeline and the
// retry bookkeeping.
struct HttpWebRequest::State : Description {
    WebPipeline pipeline;
    int maxRetries = 0;
    // Never reset, neither by a send nor by SetRetries. With maxRetries 3 and two retries used in
    // the first send, a Resend has one left.
    int retryCount = 0;
    std::chrono::milliseconds retryInterval{};
    HttpStatusCode retryOnCode = HttpStatusCode::Unknown;
};

HttpWebRequest::HttpWebRequest(HttpMethod method, std::string url, WebPipeline pipeline)
    : state_(std::make_shared<State>(State{{method, std::move(url)}, std::move(pipeline)})) {
    // The logger is filled in here, but the request service is not; it has to be in the pipeline
    // before the request is sent.
    if (!state_->pipeline.logger) state_->pipeline.logger = std::make_shared<EmptyLogger>();
}

HttpWebRequest HttpWebRequest::Get(std::string url, WebPipeline pipeline) {
    return {HttpMethod::Get, std::move(url), std::move(pipeline)};
}
HttpWebRequest HttpWebRequest::Put(std::string url, WebPipeline pipeline) {
    return {HttpMethod::Put, std::move(url), std::move(pipeline)};
}
HttpWebRequest HttpWebRequest::Delete(std::string url, WebPipeline pipeline) {
    return {HttpMethod::Delete, std::move(url), std::move(pipeline)};
}
HttpWebRequest HttpWebRequest::Post(std::string url, WebPipeline pipeline) {
    return {HttpMethod::Post, std::move(url), std::move(pipeline)};
}

const HttpWebRequest::Description* HttpWebRequest::operator->() const { return state_.get(); }

// One pass over the template, so that a value is never mistaken for a placeholder.
std::string HttpWebRequest::GetUrl() const {
    std::string url;
    std::string_view rest = state_->rawUrl;
    for (std::size_t colon; (colon = rest.find(':')) != rest.npos;) {
        url += rest.substr(0, colon);
        rest.remove_prefix(colon + 1);
        const std::string name(rest.begin(), std::ranges::find_if_not(rest, IsWordCharacter));
        // A name that is no known parameter goes back with its colon. That keeps the colons of a
        // scheme, a port or a time: with id = "a/b", "/users/:id/at/12:30" gives
        // "/users/a%2Fb/at/12:30".
        const auto parameter = Find(state_->pathParams, name);
        url += parameter == state_->pathParams.end() ? ":" + name : PercentEncode(parameter->second);
        rest.remove_prefix(name.size());
    }
    return url += rest;
}

std::string HttpWebRequest::GetAbsUrl() const {
    constexpr std::string_view ListSeparators = ":,";
    auto url = GetUrl();
    // A query already in the raw URL is continued: "/items?sort=up" with page = 2 gives
    // "/items?sort=up&page=2". A "?" from a path value cannot mislead the test, since it was
    // encoded as %3F. In values, colons and commas stay readable, so "1,2 3" becomes "1,2%203".
    for (const auto& [name, value] : state_->queryParams) {
        url +=
            (text::Contains(url, "?") ? "&" : "?") + PercentEncode(name) + "=" + PercentEncode(value, ListSeparators);
    }
    return url;
}

// Const because only the shared state changes, not the handle; the new value shows in every copy
// of the request.
template <class T, class Value>
const HttpWebRequest& HttpWebRequest::With(T Description::* field, Value value) const {
    (*state_).*field = std::move(value);
    return *this;
}

const HttpWebRequest& HttpWebRequest::Url(std::string url) const { return With(&Description::rawUrl, std::move(url)); }
const HttpWebRequest& HttpWebRequest::Method(HttpMethod method) const { return With(&Description::method, method); }
const HttpWebRequest& HttpWebRequest::Timeout(std::chrono::seconds timeout) const {
    return With(&Description::timeout, timeout);
}
const HttpWebRequest& HttpWebRequest::UseHttpContinue() const { return With(&Description::useHttpContinue, true); }
const HttpWebRequest& HttpWebRequest::RequireRawData() const { return With(&Description::useRawData, true); }
const HttpWebRequest& HttpWebRequest::RequireHeaders() const { return With(&Description::useResponseHeaders, true); }
const HttpWebRequest& HttpWebRequest::SetCertificateHandler(std::shared_ptr<ICertificateHandler> handler) const {
    return With(&Description::certificateHandler, std::move(handler));
}

const HttpWebRequest& HttpWebRequest::ReplacePathParam(std::string_view key, std::string value) const {
    // Checked against the raw URL as it is now, so a template given through Url has to be set
    // first.
    if (!text::Contains(state_->rawUrl, key)) {
        throw PathParamInUrlNotFoundException(fmt::format("Param: {} is not present in the url", key));
    }
    // Stored without the colon, as GetUrl looks it up, so ":id" and "id" name the same parameter.
    PutNamed(state_->pathParams, key.substr(key.starts_with(':') ? 1 : 0), std::move(value));
    return *this;
}

const HttpWebRequest& HttpWebRequest::AddQueryParam(std::string_view name, std::string value) const {
    PutNamed(state_->queryParams, name, std::move(value));
    return *this;
}

const HttpWebRequest& HttpWebRequest::PutHeaders(std::string_view name, std::string value) const {
    PutNamed(state_->headers, name, std::move(value));
    return *this;
}

const HttpWebRequest& HttpWebRequest::PutHeaders(const NamedTexts& headers) const {
    for (const auto& [name, value] : headers) PutHeaders(name, value);
    return *this;
}

// A second call replaces the earlier token, since PutHeaders keeps one value per name.
const HttpWebRequest& HttpWebRequest::AddBearerAuthentication(const std::string& token) const {
    return PutHeaders("Authorization", "Bearer " + token);
}

const HttpWebRequest& HttpWebRequest::SetRetries(int maxRetries, std::chrono::seconds interval,
                                                 HttpStatusCode retryOnCode) const {
    state_->maxRetries = maxRetries;
    state_->retryInterval = interval;
    state_->retryOnCode = retryOnCode;
    return *this;
}

const HttpWebRequest& HttpWebRequest::SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) const {
    return SetRequestProxy(std::make_shared<RequestProxyWrapper>(std::move(proxy)));
}

const HttpWebRequest& HttpWebRequest::SetRequestProxy(std::shared_ptr<IRequestProxyAsync> proxy) const {
    // The pipeline is this request's own copy, so the web client and its other requests do not get
    // the proxy.
    state_->pipeline.requestProxies.push_back(std::move(proxy));
    return *this;
}

const HttpWebRequest& HttpWebRequest::SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) const {
    return SetResponseProxy(std::make_shared<ResponseProxyWrapper>(std::move(proxy)));
}

const HttpWebRequest& HttpWebRequest::SetResponseProxy(std::shared_ptr<IResponseProxyAsync> proxy) const {
    state_->pipeline.responseProxy = std::move(proxy);
    return *this;
}

Observable<HttpWebResponse> HttpWebRequest::Send(std::string body) const {
    // Capturing *this copies the handle, which keeps the state alive until a subscription comes,
    // even if the caller's request is gone.
    return rx::FromTask([*this, body] { return SendAsync(body); });
}

Task<HttpWebResponse> HttpWebRequest::SendAsync(std::string body) const {
    return RunPipeline(*this, std::move(body), state_->pipeline.responseProxy);
}

Observable<HttpWebResponse> HttpWebRequest::Resend() const {
    // The null response proxy is what stops a proxy that resends from being called again for its
    // own resend. The request proxies do run again, so headers they renew are up to date.
    return rx::FromTask([*this] { return RunPipeline(*this, state_->body, nullptr); });
}

Task<HttpWebResponse> HttpWebRequest::RunPipeline(HttpWebRequest request, std::string body,
                                                  std::shared_ptr<IResponseProxyAsync> responseProxy) {
    // A copy, because a request proxy may add another proxy to the request, which would invalidate
    // the loop over the original vector. Such an addition takes part from the next send on.
    const WebPipeline pipeline = request.state_->pipeline;
    const RequestLog log(pipeline.logger, request);

    // Set before the proxies run, so that they can read it through GetBody, and kept for Resend.
    request.state_->body = std::move(body);
    for (const auto& proxy : pipeline.requestProxies) co_await proxy->Proxy(request);
    // Logged after the proxies so that the headers they add appear too.
    log.Sent();

    auto response = co_await ExecuteWithRetries(request);
    // Comes before the status check, so the proxy sees error answers as well and can put a good
    // one in their place, for instance the result of a Resend.
    if (responseProxy) response = co_await responseProxy->Proxy(request, response);
    log.Answered(response);

    if (response.StatusCodeIs(HttpStatusCode::AnyError)) throw HttpWebResponseError(response, request.GetUrl());
    co_return response;
}

// Makes one exchange plus up to maxRetries more. With maxRetries 2 on an unused request, that is
// at most three calls to Execute, with (1/2) and (2/2) logged between them. The request is taken
// by value, so its handle keeps the state reference valid across the waits.
Task<HttpWebResponse> HttpWebRequest::ExecuteWithRetries(HttpWebRequest request) {
    State& state = *request.state_;
    const RequestLog log(state.pipeline.logger, request);
    const auto mayRetry = [&] { return state.retryCount < state.maxRetries; };

    while (true) {
        try {
            auto response = co_await state.pipeline.requestService->Execute(request);
            // Once the retries are spent, an answer with the retry code is returned like any
            // other; RunPipeline decides whether it is an error.
            if (!mayRetry() || !response.StatusCodeIs(state.retryOnCode)) co_return response;
        } catch (const NetworkNotReachable&) {
            log.Unanswered();
            // Without a network the send fails at once, even with retries left.
            throw;
        } catch (const NetworkException&) {
            log.Unanswered();
            if (!mayRetry()) throw;
        }
        log.Retrying(state.retryInterval, ++state.retryCount, state.maxRetries);
        // Both ways to a retry, the status code and the NetworkException, meet here after the try
        // block, as C++ does not allow co_await inside a catch handler.
        co_await rx::Timer(state.retryInterval, Clock::Real);
    }
}

// Derived from the enumerator's name, and ToTransfer sends the result as the HTTP method, so
// renaming an enumerator changes what goes out.
std::string MethodName(HttpMethod method) { return text::ToUpper(EnumName(method)); }

}  // namespace velmora::backend
