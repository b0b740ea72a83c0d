#pragma once

#include "backend/web/web_request.h"
#include "engine/net/http_transport.h"

namespace velmora::backend {

/// Makes exchanges with the engine's HTTP transport, and tells a missing network from a missing server. What fails in
/// another way goes to the error log before it is passed on.
class EngineWebRequestService final : public IRequestService {
public:
    using Transport = std::function<Observable<net::HttpResponse>(net::HttpRequest request)>;

    /// The engine's transport unless another is given.
    explicit EngineWebRequestService(Transport transport = {});

    Observable<HttpWebResponse> Execute(HttpWebRequest request) override;

private:
    Transport transport_;
};

/// The factory of requests. Each gets the pipeline as it stands then; later changes do not reach it.
class ReactiveWebClient {
public:
    /// A pipeline without a request service gets the engine's.
    explicit ReactiveWebClient(WebPipeline pipeline = {});

    /// Request proxies run in the order they were set.
    void SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) { pipeline_.requestProxies.push_back(std::move(proxy)); }
    void SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) { pipeline_.responseProxy = std::move(proxy); }
    void SetRequestService(std::shared_ptr<IRequestService> service) { pipeline_.requestService = std::move(service); }
    void SetLogger(std::shared_ptr<ILogger> logger) { pipeline_.logger = std::move(logger); }

    HttpWebRequest Request(HttpMethod method, std::string url) const { return {method, std::move(url), pipeline_}; }
    HttpWebRequest Get(std::string url) const { return Request(HttpMethod::Get, std::move(url)); }
    HttpWebRequest Post(std::string url) const { return Request(HttpMethod::Post, std::move(url)); }
    HttpWebRequest Put(std::string url) const { return Request(HttpMethod::Put, std::move(url)); }
    HttpWebRequest Delete(std::string url) const { return Request(HttpMethod::Delete, std::move(url)); }

private:
    WebPipeline pipeline_;
};

}  // namespace velmora::backend
