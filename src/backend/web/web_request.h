#pragma once

#include "backend/web/web_response.h"
#include "engine/reactive/task.h"

namespace velmora::backend {

using PathParamInUrlNotFoundException = NamedException<"Velmora.Web.Client.Error.PathParamInUrlNotFoundException">;
using HttpMethodNotSupportedException = NamedException<"Velmora.Web.Client.Error.HttpMethodNotSupportedException">;

enum class HttpMethod { Get, Delete, Post, Put, Patch };

class IHttpWebRequest;

/// Makes one exchange. An error status is an answer like any other.
class IRequestService {
public:
    virtual ~IRequestService() = default;
    virtual Observable<HttpWebResponse> Execute(const IHttpWebRequest& request) = 0;
};

/// Works on a request before each send (adds headers and the like); the send waits for the stream to end.
class IRequestProxy {
public:
    virtual ~IRequestProxy() = default;
    virtual Observable<Unit> Proxy(const IHttpWebRequest& request) = 0;
};

/// The same as a task, which is the form a request holds.
class IRequestProxyAsync {
public:
    virtual ~IRequestProxyAsync() = default;
    virtual Task<> Proxy(const IHttpWebRequest& request) = 0;
};

/// Sees each answer first. What it emits takes the answer's place.
class IResponseProxy {
public:
    virtual ~IResponseProxy() = default;
    virtual Observable<HttpWebResponse> Proxy(const IHttpWebRequest& request, HttpWebResponse response) = 0;
};

class IResponseProxyAsync {
public:
    virtual ~IResponseProxyAsync() = default;
    virtual Task<HttpWebResponse> Proxy(const IHttpWebRequest& request, HttpWebResponse response) = 0;
};

/// A stream proxy as a task: it waits for the stream to end, and fails when the stream fails or ends empty.
class RequestProxyWrapper final : public IRequestProxyAsync {
public:
    /// Without a proxy the request passes at once.
    explicit RequestProxyWrapper(std::shared_ptr<IRequestProxy> proxy) : observableProxy(std::move(proxy)) {}
    Task<> Proxy(const IHttpWebRequest& request) override;

    std::shared_ptr<IRequestProxy> observableProxy;
};

/// The answer is the stream's last value.
class ResponseProxyWrapper final : public IResponseProxyAsync {
public:
    /// Without a proxy the answer passes unchanged.
    explicit ResponseProxyWrapper(std::shared_ptr<IResponseProxy> proxy) : observableProxy(std::move(proxy)) {}
    Task<HttpWebResponse> Proxy(const IHttpWebRequest& request, HttpWebResponse response) override;

    std::shared_ptr<IResponseProxy> observableProxy;
};

/// Judges a server's certificate in place of the system's trust store.
class ICertificateHandler {
public:
    virtual ~ICertificateHandler() = default;
    /// The certificate as PEM text. True accepts it.
    virtual bool ValidateCertificate(std::string_view certificateData) = 0;
};

/// Takes the request log, with its secrets already masked.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Write(std::string_view tag, std::string_view message) = 0;
};

/// A request whose logger is one of these, or derives from one, does not even build its log text.
class EmptyLogger : public ILogger {
public:
    void Write(std::string_view, std::string_view) override {}
};

/// What a request passes through. Without a logger it gets an EmptyLogger.
struct WebPipeline {
    std::shared_ptr<IRequestService> requestService;
    std::shared_ptr<ILogger> logger;
    std::vector<std::shared_ptr<IRequestProxyAsync>> requestProxies;
    std::shared_ptr<IResponseProxyAsync> responseProxy;
};

/// One call to the back-end as proxies, transports and feature services see it. The builder's operations change
/// the request and return it.
class IHttpWebRequest {
public:
    virtual ~IHttpWebRequest() = default;

    virtual bool HasCertificateHandler() const = 0;
    virtual bool UseRawData() const = 0;
    virtual bool UseResponseHeaders() const = 0;
    virtual const std::string& GetRawUrl() const = 0;
    /// With the path parameters filled in.
    virtual std::string GetUrl() const = 0;
    /// And with the query.
    virtual std::string GetAbsUrl() const = 0;
    virtual const NamedTexts& GetPathParams() const = 0;
    virtual const std::string& GetBody() const = 0;
    virtual HttpMethod GetMethod() const = 0;
    virtual std::chrono::seconds GetTimeout() const = 0;
    virtual const NamedTexts& GetHeaders() const = 0;
    virtual const NamedTexts& GetQueryParams() const = 0;
    virtual bool GetUseHttpContinue() const = 0;
    virtual std::shared_ptr<ICertificateHandler> GetCertificateHandler() const = 0;

    virtual const IHttpWebRequest& Url(std::string url) const = 0;
    virtual const IHttpWebRequest& Method(HttpMethod method) const = 0;
    virtual const IHttpWebRequest& AddBearerAuthentication(const std::string& token) const = 0;
    virtual const IHttpWebRequest& AddQueryParam(std::string_view name, std::string value) const = 0;
    /// Fills each ":key" of the URL. Values are given as they are: the request percent-encodes them.
    virtual const IHttpWebRequest& ReplacePathParam(std::string_view key, std::string value) const = 0;
    virtual const IHttpWebRequest& Timeout(std::chrono::seconds timeout) const = 0;
    /// Also covers a server that does not answer. The retries are spent once, however often the request is sent.
    virtual const IHttpWebRequest& SetRetries(int maxRetries, std::chrono::seconds interval,
                                              HttpStatusCode retryOnCode) const = 0;
    virtual const IHttpWebRequest& PutHeaders(std::string_view name, std::string value) const = 0;
    virtual const IHttpWebRequest& PutHeaders(const NamedTexts& headers) const = 0;
    virtual const IHttpWebRequest& UseHttpContinue() const = 0;
    /// Request proxies run in the order they were set, after those the web client gave.
    virtual const IHttpWebRequest& SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) const = 0;
    virtual const IHttpWebRequest& SetRequestProxy(std::shared_ptr<IRequestProxyAsync> proxy) const = 0;
    virtual const IHttpWebRequest& SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) const = 0;
    /// None takes the response proxy away.
    virtual const IHttpWebRequest& SetResponseProxy(std::shared_ptr<IResponseProxyAsync> proxy) const = 0;
    virtual const IHttpWebRequest& SetCertificateHandler(std::shared_ptr<ICertificateHandler> handler) const = 0;
    virtual const IHttpWebRequest& RequireRawData() const = 0;
    virtual const IHttpWebRequest& RequireHeaders() const = 0;

    /// Each subscription sends, and emits the answer. A status of 400 or more fails with HttpWebResponseError.
    virtual Observable<HttpWebResponse> Send(std::string body = "") const = 0;
    Observable<HttpWebResponse> Send(const JsonView& body) const { return Send(body.ToString()); }
    /// The same exchange as a task, made when the task is started or awaited.
    virtual Task<HttpWebResponse> SendAsync(std::string body = "") const = 0;
    Task<HttpWebResponse> SendAsync(const JsonView& body) const { return SendAsync(body.ToString()); }
    /// For a response proxy: the same body once more, and this time the answer does not come back to the proxy.
    virtual Observable<HttpWebResponse> Resend() const = 0;
};

/// The request that the web client makes. A shared handle: copies are the same request.
class HttpWebRequest final : public IHttpWebRequest {
public:
    /// All that has been said about the request.
    struct Description {
        HttpMethod method;
        std::string rawUrl;
        NamedTexts pathParams;
        NamedTexts queryParams;
        NamedTexts headers;
        std::string body;
        std::chrono::seconds timeout = 10s;
        bool useHttpContinue = false;
        bool useRawData = false;
        bool useResponseHeaders = false;
        std::shared_ptr<ICertificateHandler> certificateHandler;
    };

    HttpWebRequest(HttpMethod method, std::string url, WebPipeline pipeline);

    static HttpWebRequest Get(std::string url, WebPipeline pipeline);
    static HttpWebRequest Put(std::string url, WebPipeline pipeline);
    static HttpWebRequest Delete(std::string url, WebPipeline pipeline);
    static HttpWebRequest Post(std::string url, WebPipeline pipeline);

    const Description* operator->() const;

    bool HasCertificateHandler() const override { return (*this)->certificateHandler != nullptr; }
    bool UseRawData() const override { return (*this)->useRawData; }
    bool UseResponseHeaders() const override { return (*this)->useResponseHeaders; }
    const std::string& GetRawUrl() const override { return (*this)->rawUrl; }
    std::string GetUrl() const override;
    std::string GetAbsUrl() const override;
    const NamedTexts& GetPathParams() const override { return (*this)->pathParams; }
    const std::string& GetBody() const override { return (*this)->body; }
    HttpMethod GetMethod() const override { return (*this)->method; }
    std::chrono::seconds GetTimeout() const override { return (*this)->timeout; }
    const NamedTexts& GetHeaders() const override { return (*this)->headers; }
    const NamedTexts& GetQueryParams() const override { return (*this)->queryParams; }
    bool GetUseHttpContinue() const override { return (*this)->useHttpContinue; }
    std::shared_ptr<ICertificateHandler> GetCertificateHandler() const override { return (*this)->certificateHandler; }

    const HttpWebRequest& Url(std::string url) const override;
    const HttpWebRequest& Method(HttpMethod method) const override;
    const HttpWebRequest& ReplacePathParam(std::string_view key, std::string value) const override;
    const HttpWebRequest& AddQueryParam(std::string_view name, std::string value) const override;
    const HttpWebRequest& PutHeaders(std::string_view name, std::string value) const override;
    const HttpWebRequest& PutHeaders(const NamedTexts& headers) const override;
    const HttpWebRequest& AddBearerAuthentication(const std::string& token) const override;
    const HttpWebRequest& Timeout(std::chrono::seconds timeout) const override;
    const HttpWebRequest& SetRetries(int maxRetries, std::chrono::seconds interval,
                                     HttpStatusCode retryOnCode) const override;
    const HttpWebRequest& UseHttpContinue() const override;
    const HttpWebRequest& RequireRawData() const override;
    const HttpWebRequest& RequireHeaders() const override;
    const HttpWebRequest& SetCertificateHandler(std::shared_ptr<ICertificateHandler> handler) const override;
    const HttpWebRequest& SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) const override;
    const HttpWebRequest& SetRequestProxy(std::shared_ptr<IRequestProxyAsync> proxy) const override;
    const HttpWebRequest& SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) const override;
    const HttpWebRequest& SetResponseProxy(std::shared_ptr<IResponseProxyAsync> proxy) const override;

    using IHttpWebRequest::Send;
    using IHttpWebRequest::SendAsync;
    Observable<HttpWebResponse> Send(std::string body = "") const override;
    Task<HttpWebResponse> SendAsync(std::string body = "") const override;
    Observable<HttpWebResponse> Resend() const override;

private:
    struct State;

    static Task<HttpWebResponse> RunPipeline(HttpWebRequest request, std::string body,
                                             std::shared_ptr<IResponseProxyAsync> responseProxy);
    static Task<HttpWebResponse> ExecuteWithRetries(HttpWebRequest request);

    template <class T, class Value>
    const HttpWebRequest& With(T Description::* field, Value value) const;

    std::shared_ptr<State> state_;
};

/// "GET", "POST" and so on.
std::string MethodName(HttpMethod method);

}  // namespace velmora::backend
