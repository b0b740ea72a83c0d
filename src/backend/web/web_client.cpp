#include "backend/web/web_client.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace velmora::backend {
namespace {

net::HttpRequest ToTransfer(const HttpWebRequest& request) {
    if (request->method == HttpMethod::Patch) {
        throw HttpMethodNotSupportedException(
            fmt::format("HttpMethod: {} is not supported by the client.", EnumName(request->method)));
    }
    net::HttpRequest transfer{.url = request.GetAbsUrl(),
                              .method = MethodName(request->method),
                              .headers = request->headers,
                              .timeout = request->timeout,
                              .acceptCertificate = request->certificateHandler};

    if (request->method == HttpMethod::Post || request->method == HttpMethod::Put) {
        transfer.body = request->body;
        transfer.expectContinue = request->useHttpContinue;
        const auto isContentType = [](const auto& header) { return text::ToLower(header.first) == "content-type"; };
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

Task<HttpWebResponse> Exchange(HttpWebRequest request, EngineWebRequestService::Transport transport) {
    const net::HttpRequest transfer = ToTransfer(request);
    std::optional<net::HttpResponse> answer;
    try {
        answer = co_await transport(transfer)
                     .Select([](const net::HttpResponse& answered) { return std::optional(answered); })
                     .DefaultIfEmpty(std::nullopt);
    } catch (const net::HttpTransferException& failure) {
        if (!net::IsNetworkReachable(request.GetUrl())) throw NetworkNotReachable();
        throw NetworkException(failure.what());
    } catch (...) {
        Log::Error("Unknown error: {}", Described(Error::Current()));
        throw;
    }
    if (!answer) {
        Log::Error("Unknown Request error");
        throw net::HttpTransferException("The exchange ended without an answer");
    }

    HttpWebResponse response{answer->status};
    (request->useRawData ? response.rawData.emplace() : response.body) = std::move(answer->body);
    if (request->useResponseHeaders) response.headers = std::move(answer->headers);
    co_return response;
}

}  // namespace

EngineWebRequestService::EngineWebRequestService(Transport transport)
    : transport_(transport ? std::move(transport) : Transport(net::HttpTransport::Send)) {}

Observable<HttpWebResponse> EngineWebRequestService::Execute(HttpWebRequest request) {
    return rx::FromTask([request, transport = transport_] { return Exchange(request, transport); });
}

ReactiveWebClient::ReactiveWebClient(WebPipeline pipeline) : pipeline_(std::move(pipeline)) {
    if (!pipeline_.requestService) pipeline_.requestService = std::make_shared<EngineWebRequestService>();
}

}  // namespace velmora::backend
