/*
 * Carries a request from its description to the HTTP transport and back, and sets up the clients
 * that create such requests. EngineWebRequestService copies what it needs out of the request, runs
 * the exchange as a task and sorts its failures into types that the retry loop in HttpWebRequest
 * tells apart. ReactiveWebClient and its builder both fill a WebPipeline, which is copied into
 * each request the client makes. Stream proxies are wrapped on the way in, so that the pipeline
 * holds the task form alone.
 */
#include "backend/web/web_client.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace velmora::backend {
namespace {

// Throws for Patch before anything is sent; Execute turns that into a failed stream.
net::HttpRequest ToTransfer(const IHttpWebRequest& request) {
    const HttpMethod method = request.GetMethod();
    if (method == HttpMethod::Patch) {
        throw HttpMethodNotSupportedException(
            fmt::format("HttpMethod: {} is not supported by the client.", EnumName(method)));
    }
    net::HttpRequest transfer{.url = request.GetAbsUrl(),
                              .method = MethodName(method),
                              .headers = request.GetHeaders(),
                              .timeout = request.GetTimeout()};
    if (request.HasCertificateHandler()) {
        transfer.acceptCertificate = EngineCertificateHandler(request.GetCertificateHandler());
    }

    // Only these two methods carry a body here, so the continue flag and the default content type
    // matter only to them.
    if (method == HttpMethod::Post || method == HttpMethod::Put) {
        transfer.body = request.GetBody();
        transfer.expectContinue = request.GetUseHttpContinue();
        const auto isContentType = [](const auto& header) { return text::ToLower(header.first) == "content-type"; };
        // Header names are case-insensitive in HTTP, so a caller's "content-type" also keeps the
        // default from being added as a second one.
        if (std::ranges::none_of(transfer.headers, isContentType)) {
            transfer.headers.emplace_back("Content-Type", "application/json;charset=UTF-8");
        }
    }
    return transfer;
}

/// The failure as the log shows it, so that it can be told apart from the ones the request knows.
std::string Described(const Error& failure) {
    constexpr int Indent = 2;
    return Json(Json::Object{{"type", failure.TypeName()}, {"message", failure.Message()}}).Dump(Indent);
}

/// What the answer is made of, besides the exchange itself.
struct Wanted {
    // Without the query; it serves only the reachability check after a failed transfer.
    std::string url;
    bool rawData = false;
    bool headers = false;
};

// The parameters are taken by value because the coroutine can outlive its caller; its frame then
// owns them across the wait.
Task<HttpWebResponse> Exchange(net::HttpRequest transfer, Wanted wanted, EngineWebRequestService::Transport transport) {
    std::optional<net::HttpResponse> answer;
    try {
        // Wrapping the answer in an optional lets a stream that ends empty arrive as nullopt,
        // which is handled below with its own log entry and error.
        answer = co_await transport(transfer)
                     .Select([](const net::HttpResponse& answered) { return std::optional(answered); })
                     .DefaultIfEmpty(std::nullopt);
    } catch (const net::HttpTransferException& failure) {
        // The distinction decides about retries: ExecuteWithRetries gives up at once on
        // NetworkNotReachable, but may try again after a NetworkException.
        if (!net::IsNetworkReachable(wanted.url)) throw NetworkNotReachable();
        throw NetworkException(failure.what());
    } catch (...) {
        Log::Error("Unknown error: {}", Described(Error::Current()));
        // A bare throw passes on the same exception with its type intact.
        throw;
    }
    if (!answer) {
        Log::Error("Unknown Request error");
        // Thrown outside the try, so the handler above does not turn it into a NetworkException.
        throw net::HttpTransferException("The exchange ended without an answer");
    }

    // The payload goes to one place only: rawData is filled when raw data was asked for, and body
    // is then left as constructed.
    HttpWebResponse response{answer->status};
    (wanted.rawData ? response.rawData.emplace() : response.body) = std::move(answer->body);
    if (wanted.headers) response.headers = std::move(answer->headers);
    co_return response;
}

}  // namespace

EngineWebRequestService::EngineWebRequestService(Transport transport)
    : transport_(transport ? std::move(transport) : Transport(net::HttpTransport::Send)) {}

Observable<HttpWebResponse> EngineWebRequestService::Execute(const IHttpWebRequest& request) {
    try {
        const Wanted wanted{request.GetUrl(), request.UseRawData(), request.UseResponseHeaders()};
        // ToTransfer runs here, while the capture is built, not at subscription. Later changes to
        // the request therefore miss this stream, and each subscription starts its own Exchange
        // from the same copies.
        return rx::FromTask([transfer = ToTransfer(request), wanted, transport = transport_] {
            return Exchange(transfer, wanted, transport);
        });
    } catch (const Exception&) {
        // Callers get a failure in reading the request the same way as a failed exchange: through
        // the stream.
        return rx::Throw<HttpWebResponse>(Error::Current());
    }
}

ReactiveWebClient::ReactiveWebClient(WebPipeline pipeline) : pipeline_(std::move(pipeline)) {
    if (!pipeline_.requestService) pipeline_.requestService = std::make_shared<EngineWebRequestService>();
}

void ReactiveWebClient::SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) {
    // The wrapper is an IRequestProxyAsync, so this picks the other overload and does not call
    // itself.
    SetRequestProxy(std::make_shared<RequestProxyWrapper>(std::move(proxy)));
}

void ReactiveWebClient::SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) {
    SetResponseProxy(std::make_shared<ResponseProxyWrapper>(std::move(proxy)));
}

ReactiveWebClientBuilder& ReactiveWebClientBuilder::AddRequestProxy(std::shared_ptr<IRequestProxy> proxy) {
    return AddRequestProxy(std::make_shared<RequestProxyWrapper>(std::move(proxy)));
}

ReactiveWebClientBuilder& ReactiveWebClientBuilder::AddRequestProxy(std::shared_ptr<IRequestProxyAsync> proxy) {
    pipeline_.requestProxies.push_back(std::move(proxy));
    return *this;
}

ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithResponseProxy(std::shared_ptr<IResponseProxy> proxy) {
    return WithResponseProxy(std::make_shared<ResponseProxyWrapper>(std::move(proxy)));
}

// There is one response proxy, so a second call replaces the first, whereas request proxies add
// up.
ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithResponseProxy(std::shared_ptr<IResponseProxyAsync> proxy) {
    pipeline_.responseProxy = std::move(proxy);
    return *this;
}

ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithLogger(std::shared_ptr<ILogger> logger) {
    pipeline_.logger = std::move(logger);
    return *this;
}

ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithRequestService(std::shared_ptr<IRequestService> service) {
    pipeline_.requestService = std::move(service);
    return *this;
}

// Works on a copy, so the builder keeps its own state and can build again. A default service made
// here belongs to that one client, while the proxies and logger that were set are shared by all
// clients built from them.
std::shared_ptr<ReactiveWebClient> ReactiveWebClientBuilder::Build() const {
    WebPipeline pipeline = pipeline_;
    if (!pipeline.requestService) pipeline.requestService = DefaultRequestService();
    return std::make_shared<ReactiveWebClient>(std::move(pipeline));
}

}  // namespace velmora::backend
