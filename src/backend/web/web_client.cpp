#include "backend/web/web_client.h"

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/net/http_transport.h"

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

Task<HttpWebResponse> Exchange(HttpWebRequest request) {
    try {
        auto answer = co_await net::HttpTransport::Send(ToTransfer(request));
        HttpWebResponse response{answer.status};
        (request->useRawData ? response.rawData.emplace() : response.body) = std::move(answer.body);
        if (request->useResponseHeaders) response.headers = std::move(answer.headers);
        co_return response;
    } catch (const net::HttpTransferException& failure) {
        if (!net::IsNetworkReachable(request.GetUrl())) throw NetworkNotReachable();
        throw NetworkException(failure.what());
    }
}

}  // namespace

Observable<HttpWebResponse> EngineWebRequestService::Execute(HttpWebRequest request) {
    return rx::FromTask([request] { return Exchange(request); });
}

ReactiveWebClient::ReactiveWebClient(WebPipeline pipeline) : pipeline_(std::move(pipeline)) {
    if (!pipeline_.requestService) pipeline_.requestService = std::make_shared<EngineWebRequestService>();
}

}  // namespace velmora::backend
