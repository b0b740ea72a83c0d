#pragma once

#include "backend/web/web_request.h"
#include "engine/net/http_transport.h"

namespace velmora::backend {

/// Answers the engine's certificate check by asking a request's handler.
class EngineCertificateHandler {
public:
    explicit EngineCertificateHandler(std::shared_ptr<ICertificateHandler> handler)
        : certificateHandler_(std::move(handler)) {}

    bool operator()(std::string_view certificate) const {
        return certificateHandler_->ValidateCertificate(certificate);
    }

private:
    std::shared_ptr<ICertificateHandler> certificateHandler_;
};

/// Makes exchanges with the engine's HTTP transport, and tells a missing network from a missing server. What fails in
/// another way goes to the error log before it is passed on.
class EngineWebRequestService final : public IRequestService {
public:
    using Transport = std::function<Observable<net::HttpResponse>(net::HttpRequest request)>;

    /// The engine's transport unless another is given.
    explicit EngineWebRequestService(Transport transport = {});

    /// The request is read at once; the exchange is made at each subscription.
    Observable<HttpWebResponse> Execute(const IHttpWebRequest& request) override;

private:
    Transport transport_;
};

/// The factory of requests. Each gets the pipeline as it stands then; later changes do not reach it.
class ReactiveWebClient {
public:
    /// A pipeline without a request service gets the engine's.
    explicit ReactiveWebClient(WebPipeline pipeline = {});

    /// Writes no log, has no proxies and makes its exchanges with the engine.
    static std::shared_ptr<ReactiveWebClient> Create() { return std::make_shared<ReactiveWebClient>(); }

    /// Request proxies run in the order they were set.
    void SetRequestProxy(std::shared_ptr<IRequestProxy> proxy);
    void SetRequestProxy(std::shared_ptr<IRequestProxyAsync> proxy) {
        pipeline_.requestProxies.push_back(std::move(proxy));
    }
    void SetResponseProxy(std::shared_ptr<IResponseProxy> proxy);
    void SetResponseProxy(std::shared_ptr<IResponseProxyAsync> proxy) { pipeline_.responseProxy = std::move(proxy); }
    void SetRequestService(std::shared_ptr<IRequestService> service) { pipeline_.requestService = std::move(service); }
    void SetLogger(std::shared_ptr<ILogger> logger) { pipeline_.logger = std::move(logger); }

    HttpWebRequest Request(HttpMethod method, std::string url) const { return {method, std::move(url), pipeline_}; }
    HttpWebRequest Get(std::string url) const { return HttpWebRequest::Get(std::move(url), pipeline_); }
    HttpWebRequest Post(std::string url) const { return HttpWebRequest::Post(std::move(url), pipeline_); }
    HttpWebRequest Put(std::string url) const { return HttpWebRequest::Put(std::move(url), pipeline_); }
    HttpWebRequest Delete(std::string url) const { return HttpWebRequest::Delete(std::move(url), pipeline_); }

private:
    WebPipeline pipeline_;
};

/// Gathers a web client's logger, proxies and transport, and makes the client.
class ReactiveWebClientBuilder {
public:
    virtual ~ReactiveWebClientBuilder() = default;

    static ReactiveWebClientBuilder New() { return {}; }

    ReactiveWebClientBuilder& AddRequestProxy(std::shared_ptr<IRequestProxy> proxy);
    ReactiveWebClientBuilder& AddRequestProxy(std::shared_ptr<IRequestProxyAsync> proxy);
    ReactiveWebClientBuilder& WithResponseProxy(std::shared_ptr<IResponseProxy> proxy);
    ReactiveWebClientBuilder& WithResponseProxy(std::shared_ptr<IResponseProxyAsync> proxy);
    ReactiveWebClientBuilder& WithLogger(std::shared_ptr<ILogger> logger);
    ReactiveWebClientBuilder& WithRequestService(std::shared_ptr<IRequestService> service);

    /// Without a request service the client gets the default one.
    std::shared_ptr<ReactiveWebClient> Build() const;

protected:
    virtual std::shared_ptr<IRequestService> DefaultRequestService() const {
        return std::make_shared<EngineWebRequestService>();
    }

private:
    WebPipeline pipeline_;
};

}  // namespace velmora::backend
